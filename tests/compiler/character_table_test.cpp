#include "compiler/expressions/expression.h"
#include "compiler/text/character_table.h"
#include "compiler/text/instruction_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CharacterTable, CodesOfCharacters) {
    struct Case {
        char character;
        std::optional<int> code;
    };
    for (const Case& c : {Case{'A', 13}, Case{' ', 0}, Case{'}', 77}, Case{'0', 1}, Case{'Z', 46}, Case{'-', 20},
                          Case{'|', 62}, Case{'\\', 60}, Case{'\xB2', 70}, Case{'\xB6', 74}, Case{'x', 50},
                          Case{'a', std::nullopt}, Case{'&', std::nullopt}, Case{'\0', std::nullopt}}) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.character)));
        EXPECT_EQ(CodeOf(c.character), c.code);
    }
}

// The last two codes of every row are unused, and "x" is found at 50, never at 66.
TEST(CharacterTable, UnusedCodesAreNeverFound) {
    for (int code = 0; code < 80; ++code) {
        if (code % 10 < 8 && code < kCharacterCodeCount) continue;
        EXPECT_EQ(CharacterOf(code), "") << code;
    }
    EXPECT_EQ(CharacterOf(66), "x");
    for (int c = 0; c < 256; ++c) {
        std::optional<int> code = CodeOf(static_cast<char>(c));
        if (!code) continue;
        EXPECT_LT(*code % 10, 8) << c;
        EXPECT_NE(*code, 66);
        EXPECT_EQ(CharacterOf(*code), std::string(1, static_cast<char>(c)));
    }
}

// PRINT and SOUND append the codes that the translator gives for string literals: the same keys
// for every byte, small letters and accents as capitals, one quote dropped at each end.
TEST(CharacterTable, AppendedCodesAreTheTranslatorsCodes) {
    std::vector<std::string> texts = {"", "\"", "\"\"", "\"AB\"", "AB\"", "\"\xC9t\xE9\"", " }", "~", "a b  c"};
    for (int c = 0; c < 256; ++c) texts.emplace_back(1, static_cast<char>(c));
    for (const std::string& text : texts) {
        std::string out = "x";
        AppendEncodedText(out, text);
        EXPECT_EQ(out, "x" + EncodeText(text)) << text;
        if (text.size() == 1 && text != "\"") {
            EXPECT_EQ(PrintedCodeOf(text[0]) < 0, EncodeText(text).empty()) << text;
        }
    }
}

TEST(StringSubroutines, CommentLineThenFourSubroutinesOf91Steps) {
    std::string text = StringSubroutines();
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(lines[0], "// ===== for alphanumeric strings =====");
    std::vector<int> steps;
    for (std::size_t i = 1; i < lines.size(); ++i) steps.push_back(CountSteps(lines[i]));
    EXPECT_EQ(steps, (std::vector<int>{24, 12, 31, 24}));
    EXPECT_EQ(CountSteps(text), 91);
}

}  // namespace
