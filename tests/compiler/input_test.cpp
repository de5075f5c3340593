#include "compiler/driver/labels.h"
#include "compiler/statements/input.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>


namespace {

struct Case {
    const char* statement;
    std::string keys;
    const char* message = "";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.statement; }

class InputTest : public ::testing::TestWithParam<Case> {};

TEST_P(InputTest, GivesTheKeys) {
    SessionFixture f;
    EXPECT_EQ(CompileInput(f.session, GetParam().statement), GetParam().keys);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, InputTest,
    ::testing::Values(
        Case{"INPUT X ", Keys({"R/S", "STO 03"})},
        Case{"INPUT \"X=\"; X ", Keys({"OP 00 4 4 6 4 0 0 0 0 0 0 OP 03", "OP 55 R/S", "STO 03"})},
        Case{"INPUT \"X=\", X ", Keys({"OP 00 4 4 6 4 0 0 0 0 0 0 OP 03", "OP 55 R/S", "STO 03"})},
        Case{"input \"X=\";X ", Keys({"OP 00 4 4 6 4 0 0 0 0 0 0 OP 03", "OP 55 R/S", "STO 03"})},
        // Ten characters are still short: fields 3 and 4.
        Case{"INPUT \"0123456789\"; X ",
             Keys({"OP 00 0 1 0 2 0 3 0 4 0 5 OP 03", "0 6 0 7 1 0 1 1 1 2 OP 04", "OP 55 R/S", "STO 03"})},
        Case{"INPUT \"ABCDEF\"; X ", Keys({"OP 00 1 3 1 4 1 5 1 6 1 7 OP 03", "2 1 0 0 0 0 0 0 0 0 OP 04", "OP 55 R/S", "STO 03"})},
        Case{"INPUT \"\"; X ", Keys({"OP 00", "OP 55 R/S", "STO 03"})},
        // Eleven characters make a long prompt: every piece is loaded, blanks included.
        Case{"INPUT \"0123456789A\"; X ",
             Keys({"// 0123456789A", "HIR 00 OP 00 ", "0 1 0 2 0 3 0 4 0 5 OP 01", "0 6 0 7 1 0 1 1 1 2 OP 02",
                   "1 3 0 0 0 0 0 0 0 0 OP 03", "OP 05 HIR 10 R/S", "STO 03"})},
        Case{"INPUT \"ENTER A NUMBER\"; X ",
             Keys({"// ENTER A NUMBER", "HIR 00 OP 00 ", "1 7 3 1 3 7 1 7 3 5 OP 01", "0 0 1 3 0 0 3 1 4 1 OP 02",
                   "3 0 1 4 1 7 3 5 0 0 OP 03", "OP 05 HIR 10 R/S", "STO 03"})},
        Case{"INPUT \"AAAAABBBBBCCCCCDDDDD\"; X ",
             Keys({"// AAAAABBBBBCCCCCDDDDD", "HIR 00 OP 00 ", "1 3 1 3 1 3 1 3 1 3 OP 01", "1 4 1 4 1 4 1 4 1 4 OP 02",
                   "1 5 1 5 1 5 1 5 1 5 OP 03", "1 6 1 6 1 6 1 6 1 6 OP 04", "OP 05 HIR 10 R/S", "STO 03"})},
        Case{"INPUT \"AAAAABBBBBCCCCCDDDDDE\"; X ",
             Keys({"// AAAAABBBBBCCCCCDDDDDE", "HIR 00 OP 00 ", "1 3 1 3 1 3 1 3 1 3 OP 01", "1 4 1 4 1 4 1 4 1 4 OP 02",
                   "1 5 1 5 1 5 1 5 1 5 OP 03", "1 6 1 6 1 6 1 6 1 6 OP 04", "OP 05 HIR 10 HIR 00 OP 00 ",
                   "1 7 0 0 0 0 0 0 0 0 OP 01", "OP 05 HIR 10 R/S", "STO 03"})},
        // Separators inside the prompt belong to its text.
        Case{"INPUT \"A, B, C\"; X ", Keys({"OP 00 1 3 5 7 0 0 1 4 5 7 OP 03", "0 0 1 5 0 0 0 0 0 0 OP 04", "OP 55 R/S", "STO 03"})},
        // One comma: the first name is a variable prompt.
        Case{"INPUT A, B ", Keys({"OP 00 OP 00 RCL 03 OP 03 OP 55 R/S", "STO 04"})},
        Case{"INPUT 5; X ", Keys({"OP 00 OP 00 5 OP 03 OP 55 R/S", "STO 03"})}));

INSTANTIATE_TEST_SUITE_P(
    KeyLabels, InputTest,
    ::testing::Values(Case{"INPUT A:X ", Keys({"R/S LBL A", "STO 03"})}, Case{"INPUT B':X ", Keys({"R/S LBL B'", "STO 03"})},
                      Case{"INPUT \"X=\"; A:X ", Keys({"OP 00 4 4 6 4 0 0 0 0 0 0 OP 03", "OP 55 R/S LBL A", "STO 03"})},
                      Case{"INPUT \"X=\";A:X ", Keys({"OP 00 4 4 6 4 0 0 0 0 0 0 OP 03", "OP 55 R/S LBL A", "STO 03"})},
                      Case{"INPUT F:X ", "", "       P61 F"}, Case{"INPUT AB:X ", "", "       P61 AB"},
                      Case{"INPUT F':X ", "", "       P61 F'"}, Case{"INPUT a:X ", "", "       P61 a"},
                      Case{"INPUT \"X=\"; X: ", "", "       P61 X"}));

INSTANTIATE_TEST_SUITE_P(
    Lists, InputTest,
    ::testing::Values(Case{"INPUT A, B, C ", Keys({"OP 00 0 2 0 0 7 1 OP 03 OP 55 R/S STO 03", "OP 00 0 3 0 0 7 1 OP 03 OP 55 R/S STO 04",
                                                   "OP 00 0 4 0 0 7 1 OP 03 OP 55 R/S STO 05"})},
                      // Parts after the first empty one are ignored.
                      Case{"INPUT A, , C ", "OP 00 0 2 0 0 7 1 OP 03 OP 55 R/S STO 03"},
                      Case{"INPUT , A, B ", "", "       P30"}, Case{"INPUT A, \"B\", C ", "", "       P30"}));

INSTANTIATE_TEST_SUITE_P(
    Errors, InputTest,
    ::testing::Values(Case{"INPUT ", "", "       P30"}, Case{"INPUT    ", "", "       P30"},
                      Case{"INPUT \"X\" ", "", "       P30"}, Case{"INPUT \"X\"; \"Y\" ", "", "       P30"},
                      Case{"INPUT \"Q\"; ", "", "         P27"}, Case{"INPUT (A; X ", "", "         P33"},
                      // Only a variable can take what is keyed in; the message names the target.
                      Case{"INPUT \"X=\"; A+1 ", "", "       P19 A+1"}, Case{"INPUT 5 ", "", "       P19 5"},
                      Case{"INPUT X(I) ", "", "         P57 X"}));

TEST(InputKeyLabels, ASecondUseIsRefused) {
    SessionFixture f;
    EXPECT_EQ(CompileInput(f.session, "INPUT A:X "), Keys({"R/S LBL A", "STO 03"}));
    EXPECT_EQ(f.session.KeyLabelSlots[0], "A");
    EXPECT_EQ(CompileInput(f.session, "INPUT A:Y "), "");
    EXPECT_EQ(f.session.PendingMessage, "       P42");
    EXPECT_EQ(f.session.errorCount, 1);
}

TEST(InputStrings, ADeclaredStringPromptFillsTwoFields) {
    SessionFixture f;
    for (int i = 0; i < 4; ++i) f.session.Regs.Append("N$");
    EXPECT_EQ(CompileInput(f.session, "INPUT N$; X "), Keys({"OP 00 OP 00 RCL 03 OP 03 RCL 04 OP 04 OP 55 R/S", "STO 07"}));
}

// The element's address is worked out before the stop, since doing it after would clear the input.
TEST(InputArrays, ElementsWithAVariableIndex) {
    SessionFixture f;
    for (int i = 1; i <= 3; ++i) f.session.Regs.Append("X(" + std::to_string(i) + ")");
    LabelSlotOf(f.session, "X(n)");
    EXPECT_EQ(CompileInput(f.session, "INPUT \"X=\"; X(I) "),
              Keys({"RCL 06 SBR COS", "OP 00 4 4 6 4 0 0 0 0 0 0 OP 03", "OP 55 R/S", "ST* 00"}));
    EXPECT_EQ(CompileInput(f.session, "INPUT X(2) "), Keys({"R/S", "STO 04"}));
    EXPECT_EQ(CompileInput(f.session, "INPUT X(I), X(3), Y "),
              Keys({"RCL 06 SBR COS OP 00 0 2 0 0 7 1 OP 03 OP 55 R/S ST* 00", "OP 00 0 3 0 0 7 1 OP 03 OP 55 R/S STO 05",
                    "OP 00 0 4 0 0 7 1 OP 03 OP 55 R/S STO 07"}));
    // A prompt read through register 00 comes before the target's address, which it would move.
    EXPECT_EQ(CompileInput(f.session, "INPUT X(J); X(I) "),
              Keys({"OP 00 OP 00 RCL 08 SBR COS RC* 00 OP 03 X/T RCL 06 SBR COS X/T OP 55 R/S", "ST* 00"}));
    EXPECT_EQ(CompileInput(f.session, "INPUT X(2); X(I) "),
              Keys({"RCL 06 SBR COS", "OP 00 OP 00 RCL 04 OP 03 OP 55 R/S", "ST* 00"}));
    EXPECT_EQ(f.session.errorCount, 0);
}

// An index expression is worked out as LET A(J + 1) = ... works it out, before the stop.
TEST(InputArrays, ElementsWithAnIndexExpression) {
    SessionFixture f;
    for (int i = 1; i <= 3; ++i) f.session.Regs.Append("X(" + std::to_string(i) + ")");
    LabelSlotOf(f.session, "X(n)");
    struct Row {
        const char* statement;
        std::string keys;
    };
    const Row rows[] = {
        {"INPUT X(J + 1) ", Keys({"( RCL 06 + 1 ) SBR COS", "R/S", "ST* 00"})},
        {"INPUT \"X=\"; X(J*2) ", Keys({"( RCL 06 * 2 ) SBR COS", "OP 00 4 4 6 4 0 0 0 0 0 0 OP 03", "OP 55 R/S", "ST* 00"})},
        {"INPUT X(INT(J / 2)) ", Keys({"( RCL 06 / 2 ) INT SBR COS", "R/S", "ST* 00"})},
        {"INPUT Y, X(J - 1), Z ", Keys({"OP 00 0 2 0 0 7 1 OP 03 OP 55 R/S STO 07",
                                        "( RCL 06 - 1 ) SBR COS OP 00 0 3 0 0 7 1 OP 03 OP 55 R/S ST* 00",
                                        "OP 00 0 4 0 0 7 1 OP 03 OP 55 R/S STO 08"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.statement);
        EXPECT_EQ(CompileInput(f.session, row.statement), row.keys);
        EXPECT_EQ(f.session.PendingMessage, "");
    }
    // A refused index leaves the translator's message.
    EXPECT_EQ(CompileInput(f.session, "INPUT X(J +) "), "");
    EXPECT_EQ(f.session.PendingMessage, "         P19 +");
}

TEST(InputRegisters, PromptBeforeTarget) {
    SessionFixture f;
    CompileInput(f.session, "INPUT P$, V ");
    EXPECT_EQ(f.session.Regs.Find("P$"), 3);
    EXPECT_EQ(f.session.Regs.Find("V"), 4);
}

TEST(InputRobustness, OddStatements) {
    const std::vector<std::string> words = {"INPUT", "\"", "\"X=\"", "\"A VERY LONG PROMPT, REALLY\"", "A", "B'", "X",
                                            ":", ";", ",", " ", "(", ")", "X(I)", "A$", "+", "1E300", "\xE9", "F"};
    for (const std::string& statement : RandomStatements("INPUT", words, 5, 7, 3000)) {
        SessionFixture f;
        SCOPED_TRACE(statement);
        std::string keys = CompileInput(f.session, statement + " ");
        if (f.session.errorCount > 0) EXPECT_EQ(keys, "");
        else EXPECT_NE(keys, "");
    }
}

}  // namespace
