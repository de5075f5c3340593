#include "compiler/driver/labels.h"
#include "compiler/expressions/expression.h"
#include "compiler/expressions/functions.h"
#include "compiler/text/basic_text.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>

namespace {

using Case = ExpressionCase;

class ExpressionTest : public ::testing::TestWithParam<Case> {};

TEST_P(ExpressionTest, TranslatesInAFreshCompilation) {
    SessionFixture f;
    EXPECT_EQ(TranslateExpression(f.session, GetParam().expression), GetParam().keys);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, ExpressionTest,
    ::testing::Values(Case{"A+B*C", " RCL 03 + RCL 04 * RCL 05 ="}, Case{"(A+B)*C", " ( RCL 03 + RCL 04 ) * RCL 05 ="},
                      Case{"A^2+B", " RCL 03 X2 + RCL 04 ="}, Case{"A^B", " RCL 03 YX RCL 04 ="},
                      Case{"12.5", "1 2 . 5"}, Case{"1.5E-3", "( 1 . 5 EE 3 +/- INV EE )"}, Case{"SIN(A)+B", " RCL 03 SIN + RCL 04 ="},
                      Case{"A", "RCL 03"}, Case{"A^2", "RCL 03 X2"}, Case{"(A^2)+B", " ( RCL 03 X2 ) + RCL 04 ="},
                      Case{"pi", "PI"}, Case{"PI", "PI"}, Case{"PI*R^2", " PI * RCL 03 X2 ="}, Case{"2E5", "( 2 EE 5 INV EE )"},
                      // Signed numbers keyed as the calculator needs them.
                      Case{"-5", "5 +/-"}, Case{"-1.5E-3", "( 1 . 5 +/- EE 3 +/- INV EE )"}, Case{"1E+5", "( 1 EE 5 INV EE )"},
                      Case{"A*1.5E-3", " RCL 03 * ( 1 . 5 EE 3 +/- INV EE ) ="},
                      // Every closing parenthesis is keyed, so what follows applies to the whole group.
                      Case{"(A+(B+C))*2", " ( RCL 03 + ( RCL 04 + RCL 05 ) ) * 2 ="},
                      Case{"(A+B^2)*C", " ( RCL 03 + RCL 04 X2 ) * RCL 05 ="},
                      Case{"(A*(B+C))", " ( RCL 03 * ( RCL 04 + RCL 05 ) ) ="},
                      // Also after an element or a call: «X(3))» is the element X(3), then ")".
                      Case{"(A+X(I))*2", "", "         P57 X"},
                      Case{"(A*X(3))*2", " ( RCL 03 * RCL 04 ) * 2 =", "         P39 X(3)"},
                      Case{"(A+TIME())*2", " ( RCL 03 + 2 5 NOW ) * 2 ="},
                      Case{"(A^X(3))", " ( RCL 03 YX RCL 04 ) =", "         P39 X(3)"}));

INSTANTIATE_TEST_SUITE_P(
    Errors, ExpressionTest,
    ::testing::Values(Case{"A+-B", "", "         P19 -"}, Case{"-A", "", "         P19 -"},
                      Case{"(A+B", "", "         P33"}, Case{"   ", "", "         P27"}, Case{"A^", "", "         P20 ^"},
                      Case{"2 3", "", "         P19 3"},
                      // Words that cannot be names are not made into registers.
                      Case{"A = B", "", "         P19 ="}, Case{"\"AB\"", "", "         P19 \"AB\""},
                      Case{"A+#", "", "         P19 #"}, Case{"A+", "", "         P19 +"}, Case{"(A*B)/", "", "         P19 /"}));

INSTANTIATE_TEST_SUITE_P(
    Functions, ExpressionTest,
    ::testing::Values(Case{"DATE()", "1 3 NOW"}, Case{"TIME()", "2 5 NOW"}, Case{"DATE(\"YYYY\")", "1 0 NOW"},
                      Case{"DATE('yyyymm')", "1 1 NOW"}, Case{"DATE(\"yyyy-mm\")", "1 2 NOW"},
                      Case{"TIME(\"hh-mm\")", "2 4 NOW"}, Case{"DATE(\"dd\")", "", "         P19 \"dd\""},
                      Case{"SGN(X)", "RCL 03 OP 10"}, Case{"6*RND()", " 6 * ( LIB 01 PGM 15 SBR DMS ) ="},
                      Case{"ASC(\"A\")", "1 3"}, Case{"CHR(13)", "1 3"}, Case{"INT()", "INT"},
                      Case{"SIN(-30)", "3 0 +/- SIN"}, Case{"EXP(1)", "1 INV LNX"}, Case{"INT(A/2)", "RCL 03 / 2 = INT"},
                      Case{"RND(1,6)", "1 X/T 6 RND"},
                      // After other keys an argument with an operator is grouped: its "=" would also
                      // complete the pending addition.
                      Case{"B+INT(A/2)", " RCL 03 + ( RCL 04 / 2 ) INT ="},
                      Case{"INT(A/2)*B", " RCL 03 / 2 = INT * RCL 04 ="},
                      Case{"B*RND(1,A+1)", " RCL 03 * 1 X/T ( RCL 04 + 1 ) RND ="},
                      Case{"B+CHR(A+1)", " RCL 03 + ( RCL 04 + 1 ) ="}, Case{"RND(6)", "0 X/T 6 RND"},
                      // The bounds get their registers in the order they are written.
                      Case{"RND(A,B)", "RCL 03 X/T RCL 04 RND"}, Case{"sin(A)", "", "         P57 sin"},
                      Case{"DATE$(\"ddmmyyyy\")", "1 8 NOW"}, Case{"CHR$(65)", "6 5"},
                      // A numeric argument is keyed as a number.
                      Case{"SIN(1E5)", "( 1 EE 5 INV EE ) SIN"}, Case{"SIN(+5)", "5 SIN"}));

TEST(ExpressionArrays, ElementsAfterDim) {
    SessionFixture f;
    for (int i = 1; i <= 5; ++i) f.session.Regs.Append("X(" + std::to_string(i) + ")");
    LabelSlotOf(f.session, "X(n)");
    EXPECT_EQ(TranslateExpression(f.session, "X(3)+1"), " RCL 05 + 1 =");
    EXPECT_EQ(TranslateExpression(f.session, "X(I)*2"), " RCL 08 SBR COS RC* 00 * 2 =");
    EXPECT_EQ(f.session.LastOperandKind, 1);
    EXPECT_EQ(TranslateExpression(f.session, "X(7)"), "RCL 09");
    EXPECT_EQ(f.session.PendingMessage, "         P39 X(7)");
    EXPECT_EQ(f.session.warningCount, 1);
    // The parenthesis after an element closes the group it stands in.
    EXPECT_EQ(TranslateExpression(f.session, "(A+X(I))*2"), " ( RCL 10 + RCL 08 SBR COS RC* 00 ) * 2 =");
}

TEST(ExpressionErrors, UnclosedParenthesisAllocatesNothing) {
    SessionFixture f;
    std::size_t before = f.session.Regs.size();
    EXPECT_EQ(TranslateExpression(f.session, "(A+B"), "");
    EXPECT_EQ(f.session.Regs.size(), before);
}

TEST(ExpressionOperandKinds, RecordTheLastOperand) {
    SessionFixture f;
    LabelSlotOf(f.session, "Y(n)");
    TranslateExpression(f.session, "A+2");
    EXPECT_EQ(f.session.LastOperandKind, 1);
    TranslateExpression(f.session, "2+A");
    EXPECT_EQ(f.session.LastOperandKind, 3);
    TranslateExpression(f.session, "SIN(A)");
    EXPECT_EQ(f.session.LastOperandKind, 4);
    TranslateExpression(f.session, "Y(I)");
    EXPECT_EQ(f.session.LastOperandKind, 2);
    TranslateExpression(f.session, "RND(1,B)");
    EXPECT_EQ(f.session.LastOperandKind, 3);
}

TEST(EncodeText, UsesPrinterCodes) {
    EXPECT_EQ(EncodeText("AB"), " 1 3 1 4");
    EXPECT_EQ(EncodeText("\"\xC9t\xE9\""), " 1 7 3 7 1 7");  // "Été"
    EXPECT_EQ(EncodeText(" }"), " 0 0 7 7");
    EXPECT_EQ(EncodeText("~"), "");
    EXPECT_EQ(EncodeText(""), "");
}

TEST(DateTimeCode, EveryLayout) {
    struct Row {
        const char* name;
        std::vector<const char*> formats;
        const char* code;
    };
    const Row rows[] = {
        {"DATE", {"yyyy"}, " 1 0 NOW"},
        {"DATE", {"yyyymm"}, " 1 1 NOW"},
        {"DATE", {"yyyy.mm", "yyyy/mm", "yyyy-mm"}, " 1 2 NOW"},
        {"DATE", {"yyyymmdd", ""}, " 1 3 NOW"},
        {"DATE", {"yyyymm.dd", "yyyymm/dd", "yyyymm-dd"}, " 1 4 NOW"},
        {"DATE", {"yyyy.mmdd", "yyyy/mmdd", "yyyy-mmdd"}, " 1 5 NOW"},
        {"DATE", {"mmddyyyy"}, " 1 6 NOW"},
        {"DATE", {"mmdd.yyyy", "mmdd/yyyy", "mmdd-yyyy"}, " 1 7 NOW"},
        {"DATE", {"ddmmyyyy"}, " 1 8 NOW"},
        {"DATE$", {"ddmm.yyyy", "ddmm/yyyy", "ddmm-yyyy"}, " 1 9 NOW"},
        {"TIME", {"hh"}, " 2 0 NOW"},
        {"TIME", {"mm"}, " 2 1 NOW"},
        {"TIME", {"ss"}, " 2 2 NOW"},
        {"TIME", {"hhmm"}, " 2 3 NOW"},
        {"TIME", {"hh.mm", "hh:mm", "hh-mm"}, " 2 4 NOW"},
        {"TIME", {"hhmmss", ""}, " 2 5 NOW"},
        {"TIME", {"hhmm.ss", "hhmm:ss", "hhmm-ss"}, " 2 6 NOW"},
        {"TIME$", {"hh.mmss", "hh:mmss", "hh-mmss"}, " 2 7 NOW"},
    };
    for (const Row& row : rows)
        for (const char* format : row.formats) {
            EXPECT_EQ(DateTimeCode(row.name, format), row.code) << row.name << " " << format;
            EXPECT_EQ(DateTimeCode(row.name, "\"" + Upper(format) + "\""), row.code) << row.name << " " << format;
        }
}

TEST(DateTimeCode, Tables) {
    EXPECT_EQ(DateTimeCode("date", "mmdd/yyyy"), " 1 7 NOW");
    EXPECT_EQ(DateTimeCode("TIME$", "'hh:mmss'"), " 2 7 NOW");
    EXPECT_EQ(DateTimeCode("TIME", "  "), " 2 5 NOW");
    EXPECT_EQ(DateTimeCode("TIME", "xx"), "ERRDATETIME");
    EXPECT_EQ(DateTimeCode("NOW", "hh"), "");
}

}  // namespace
