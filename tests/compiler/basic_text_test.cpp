#include "compiler/text/basic_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// FindText gives what std::string_view::find gives, at every starting place and beyond the end.
TEST(FindText, FindsWhatStringViewFindFinds) {
    const std::string_view texts[] = {"", "A", "INKEY", "K = INKEY$", "--- Basic Line 10\r\n--- Basic Line 20",
                                      "AAAB", "ABABAC", std::string_view("A\0B\0C", 5)};
    const std::string_view parts[] = {"", "A", "B", "AB", "ABAC", "INKEY", "Basic Line", "\r\n",
                                      "AAAB", "C", "ABABACX", std::string_view("\0C", 2)};
    for (std::string_view text : texts)
        for (std::string_view part : parts)
            for (std::size_t from = 0; from <= text.size() + 2; ++from)
                EXPECT_EQ(FindText(text, part, from), text.find(part, from))
                    << "\"" << text << "\" \"" << part << "\" from " << from;
}

TEST(FindText, ContainsIsFindText) {
    EXPECT_TRUE(Contains("PRINT INKEY", "INKEY"));
    EXPECT_TRUE(Contains("X", ""));
    EXPECT_FALSE(Contains("INKE", "INKEY"));
    EXPECT_FALSE(Contains("", "A"));
}

// AppendPieces gives what appending each piece in turn gives, after what the text held.
TEST(AppendPieces, AppendsEachPieceInTurn) {
    struct Case {
        std::string before;
        std::string expected;
    };
    const Case cases[] = {{"", " 1 SUM 03 RCL 03 X/T 1 0 GE COS"}, {"LBL", "LBL 1 SUM 03 RCL 03 X/T 1 0 GE COS"}};
    for (const Case& c : cases) {
        std::string out = c.before;
        std::string keys = "1 0";
        AppendPieces(out, {" 1 SUM ", "03", " RCL 03 X/T ", keys, "", " GE COS"});
        EXPECT_EQ(out, c.expected);
    }
    std::string empty;
    AppendPieces(empty, {});
    EXPECT_EQ(empty, "");
}

TEST(Trimmed, TakesOffTheBlanksAtEachEnd) {
    struct Case {
        std::string_view text, both, left, right;
    };
    const Case cases[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"A", "A", "A", "A"},
        {"  A B  ", "A B", "A B  ", "  A B"},
        {" A", "A", "A", " A"},
        {"A ", "A", "A ", "A"},
        {"\tA\t", "\tA\t", "\tA\t", "\tA\t"},  // only blanks are taken off
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Trimmed(c.text), c.both) << "\"" << c.text << "\"";
        EXPECT_EQ(TrimmedLeft(c.text), c.left) << "\"" << c.text << "\"";
        EXPECT_EQ(TrimmedRight(c.text), c.right) << "\"" << c.text << "\"";
        EXPECT_EQ(Trim(c.text), std::string(c.both));
    }
}

}  // namespace
