#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/expressions/expression.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>

namespace {

// Expressions with two or more directly nested parentheses, through TranslateExpression.
using Case = ExpressionCase;

// A compilation whose first statement is «DIM X(5)»: X(1) … X(5) in registers 03 … 07.
void DeclareX(CompileSession& session) {
    for (int i = 1; i <= 5; ++i) session.Regs.Append("X(" + std::to_string(i) + ")");
    LabelSlotOf(session, "X(n)");
}

class NestedExpressionTest : public ::testing::TestWithParam<Case> {};

TEST_P(NestedExpressionTest, TranslatesInAFreshCompilation) {
    SessionFixture f;
    EXPECT_EQ(TranslateExpression(f.session, GetParam().expression), GetParam().keys);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, NestedExpressionTest,
    ::testing::Values(Case{"SIN(COS(TAN(A)))", "( ( ( RCL 03 ) TAN ) COS ) SIN = "},
                      Case{"SQR(((A+B)*(C-D)))", "( ( ( RCL 03 + RCL 04 ) * ( RCL 05 - RCL 06 ) ) ) SQR = "},
                      Case{"SGN(COS(TAN(A)))", "( ( ( RCL 03 ) TAN ) COS ) OP 10 = "},
                      Case{"FRAC((A*(B)))", "( ( RCL 03 * ( RCL 04 ) ) ) INV INT = "},
                      Case{"ABS(LOG(EXP(ATN(A))))", "( ( ( ( RCL 03 ) INV TAN ) INV LNX ) LNX ) IXI = "},
                      Case{"(((A)))*B+2", "( ( ( RCL 03 ) ) ) * RCL 04 + 2 = "},
                      // Empty parentheses of a call without argument leave only the key.
                      Case{"SIN(COS(INT()))", "( ( INT ) COS ) SIN = "},
                      Case{"SQR(((A^3)))", "( ( ( RCL 03 YX 3 ) ) ) SQR = "},
                      Case{"SQR((PI*(R^2)))", "( ( PI  * ( RCL 03 X2 ) ) ) SQR = "},
                      Case{"SQR(((.5+A)))", "( ( ( . 5 + RCL 03 ) ) ) SQR = "},
                      Case{"SQR(((1.5E-3)))", "( ( ( ( 1 . 5 EE 3 +/- INV EE ) ) ) ) SQR = "},
                      Case{"SQR (((A)))", "( ( ( RCL 03 ) ) ) SQR = "}));

INSTANTIATE_TEST_SUITE_P(
    PiAsInFlatExpressions, NestedExpressionTest,
    ::testing::Values(Case{"(((A)))*pi", "( ( ( RCL 03 ) ) ) * PI  = "},
                      Case{"(((A)))*PI", "( ( ( RCL 03 ) ) ) * PI  = "},
                      Case{"(((PIE)))", "( ( ( RCL 03 ) ) ) = "}));

INSTANTIATE_TEST_SUITE_P(
    LibraryAndClock, NestedExpressionTest,
    ::testing::Values(Case{"SQR((RND()))", "( ( ( LIB 01 PGM 15 SBR DMS ) ) ) SQR = "},
                      Case{"INT((RND(6)))", "( ( 0 X/T 6 RND ) ) INT = "},
                      Case{"INT((RND(1,6)))", "( ( 1 X/T 6 RND ) ) INT = "},
                      Case{"INT((RND(A,B)))", "( ( RCL 03 X/T RCL 04 RND ) ) INT = "},
                      Case{"INT((DATE(\"yyyymm\")))", "( ( 1 1 NOW  ) ) INT = "},
                      Case{"INT((DATE$(\"YYYY\")))", "( ( 1 0 NOW  ) ) INT = "},
                      Case{"INT((TIME()))", "( ( 2 5 NOW  ) ) INT = "},
                      Case{"INT((DATE(\"dd\")))", "", "         P19 \"dd"},
                      // Names that begin like RND, DATE or TIME after the last ")" are variables.
                      Case{"(((A)))+TIMER2", "( ( ( RCL 03 ) ) ) + RCL 04 = "},
                      Case{"(((A)))+RNDX", "( ( ( RCL 03 ) ) ) + RCL 04 = "}));

INSTANTIATE_TEST_SUITE_P(
    Texts, NestedExpressionTest,
    ::testing::Values(Case{"ASC(((\"A\")))", "( ( (  1 3 ) ) ) = "},
                      Case{"SIN(COS(TAN(\"A)))", "", "                P31"}));

INSTANTIATE_TEST_SUITE_P(
    Errors, NestedExpressionTest,
    ::testing::Values(Case{"SIN(COS(TAN(2A)))", "", "                P31"},
                      Case{"SQR((SINE+(A)))", "", "                P31"},
                      Case{"SIN(COS(TAN(A)))^", "", "         P20 "},
                      Case{"SQR(((A+B))", "", "                P31"},
                      // A failing exponent leaves its message and the scan goes on.
                      Case{"SQR(((A^-B)))", "( ( ( RCL 03 YX  RCL 04 ) ) ) SQR = ", "         P19 -"},
                      Case{"SQR(((A^(B+))))", "( ( ( RCL 03 YX  ) ) ) SQR = ", "         P19 )"}));

TEST(NestedExpression, ElementsAfterDim) {
    SessionFixture f;
    DeclareX(f.session);
    EXPECT_EQ(TranslateExpression(f.session, "SQR((X(3)))"), "( ( RCL 05 ) ) SQR = ");
    EXPECT_EQ(TranslateExpression(f.session, "SQR((X(I)))"), "( ( RCL 08 SBR COS RC* 00 ) ) SQR = ");
    EXPECT_EQ(f.session.LastOperandKind, 3);
    EXPECT_EQ(f.session.PendingMessage, "");
    EXPECT_EQ(TranslateExpression(f.session, "SQR((X(7)))"), "( ( RCL 09 ) ) SQR = ");
    EXPECT_EQ(f.session.PendingMessage, "         P39 X(7)");
    EXPECT_EQ(f.session.warningCount, 1);
}

// No DIM, no subroutine to find the element: refused, as in a flat expression.
TEST(NestedExpression, ElementWithoutDimIsRefused) {
    SessionFixture f;
    EXPECT_EQ(TranslateExpression(f.session, "SQR((Q(I)))"), "");
    EXPECT_EQ(f.session.PendingMessage, "         P57 Q");
    EXPECT_EQ(f.session.errorCount, 1);
}

// An index holding parentheses runs to the one that closes the element's own, and is worked
// out as one group before the array subroutine.
TEST(NestedExpression, IndexWithParenthesesIsComputed) {
    SessionFixture f;
    for (int i = 1; i <= 3; ++i) f.session.Regs.Append("Y(" + std::to_string(i) + ")");
    LabelSlotOf(f.session, "Y(n)");
    EXPECT_EQ(TranslateExpression(f.session, "SQR((S + Y(INT(J / 2))))"),
              "( ( RCL 06 + ( RCL 07 / 2 ) INT SBR COS RC* 00 ) ) SQR = ");
    EXPECT_EQ(TranslateExpression(f.session, "SQR((S + Y(ABS(J - 2) + 1)))"),
              "( ( RCL 06 + ( ( RCL 07 - 2 ) IXI + 1 ) SBR COS RC* 00 ) ) SQR = ");
    EXPECT_EQ(f.session.PendingMessage, "");
}

TEST(NestedExpression, OperandKindAfterNames) {
    SessionFixture f;
    TranslateExpression(f.session, "SIN(COS(TAN(A)))");
    EXPECT_EQ(f.session.LastOperandKind, 3);
    TranslateExpression(f.session, "SIN(COS(TAN(2)))");
    EXPECT_EQ(f.session.LastOperandKind, 1);
    EXPECT_EQ(f.session.errorCount, 0);
}

TEST(NestedExpression, FailuresAreCountedOnce) {
    SessionFixture f;
    EXPECT_EQ(TranslateExpression(f.session, "SIN(COS(TAN(2A)))"), "");
    EXPECT_EQ(f.session.errorCount, 1);
}

// Only twenty functions wait for their key; the innermost of 21 is read but never keyed.
TEST(NestedExpression, TwentyPendingFunctions) {
    SessionFixture f;
    std::string expression = "A";
    for (int i = 0; i < 21; ++i) expression = "SIN(" + expression + ")";
    std::string keys;
    for (int i = 0; i < 21; ++i) keys += "( ";
    keys += "RCL 03 ) ";
    for (int i = 0; i < 20; ++i) keys += ") SIN ";
    EXPECT_EQ(TranslateExpression(f.session, expression), keys + "= ");
}

}  // namespace
