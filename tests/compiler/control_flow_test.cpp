#include "compiler/driver/labels.h"
#include "compiler/statements/control_flow.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>

namespace {

// X stands in register 05 as in the worked examples; further new names get 06, 07, ...
void PlaceXInRegister05(CompileSession& session) {
    session.Regs.Append("#03");
    session.Regs.Append("#04");
    session.Regs.Append("X");
}

struct StatementCase {
    const char* statement;
    const char* text;
    const char* message = "";
};

void PrintTo(const StatementCase& c, std::ostream* os) { *os << c.statement; }

class IfTest : public ::testing::TestWithParam<StatementCase> {};

TEST_P(IfTest, CompilesTheCondition) {
    SessionFixture f;
    PlaceXInRegister05(f.session);
    EXPECT_EQ(CompileIf(f.session, std::string(GetParam().statement) + " "), GetParam().text);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Comparisons, IfTest,
    ::testing::Values(StatementCase{"IF X > 5 THEN 100", "RCL 05 X:T 5 INV GE COS"},
                      StatementCase{"IF NOT X > 5 THEN 100", "RCL 05 X:T 5 GE COS"},
                      StatementCase{"IF X = 1 THEN A", "RCL 05 X:T 1 EQ A"},
                      StatementCase{"IF X = 1 GOTO B'", "RCL 05 X:T 1 EQ B'"},
                      StatementCase{"IF X = Y THEN GOTO 100", "RCL 05 X:T RCL 06 EQ COS"},
                      StatementCase{"IF X >= Y THEN 100", "RCL 06 X:T RCL 05 GE COS"},
                      StatementCase{"IF X <= Y THEN 100", "RCL 05 X:T RCL 06 GE COS"},
                      StatementCase{"IF X < Y THEN 100", "RCL 06 X:T RCL 05 INV GE COS"},
                      // A gets its register before B although B is keyed first.
                      StatementCase{"IF A <> B THEN 100", "RCL 07 X:T RCL 06 INV EQ COS"},
                      StatementCase{"IF NOT X <> 2 GOTO LOOP", "RCL 05 X:T 2 EQ COS"},
                      StatementCase{"IF NOT X <= 2 THEN 100", "RCL 05 X:T 2 INV GE COS"},
                      StatementCase{"IF X+1 = 2*Y THEN 100", " RCL 05 + 1 = X:T  2 * RCL 06 = EQ COS"},
                      StatementCase{"if X > 5 then 100", "RCL 05 X:T 5 INV GE COS"},
                      // Every NOT negates, in any letter case: none is left to be read as a variable.
                      StatementCase{"IF NOT NOT X > 5 THEN 100", "RCL 05 X:T 5 INV GE COS"},
                      StatementCase{"IF not X > 5 THEN 100", "RCL 05 X:T 5 GE COS"}));

INSTANTIATE_TEST_SUITE_P(
    Flags, IfTest,
    ::testing::Values(StatementCase{"IF X% THEN 100", " IFF 00 COS"}, StatementCase{"IF NOT X% THEN 100", " INV IFF 00 COS"},
                      StatementCase{"IF not X% THEN 100", " INV IFF 00 COS"},
                      StatementCase{"IF X% = FALSE GOTO 100", " INV IFF 00 COS"},
                      StatementCase{"IF X% = TRUE THEN 100", " IFF 00 COS"},
                      StatementCase{"IF X% <> FALSE THEN 100", " IFF 00 COS"},
                      StatementCase{"IF X% <> 1 THEN 100", " INV IFF 00 COS"},
                      StatementCase{"IF X% = 0 THEN 100", " INV IFF 00 COS"},
                      StatementCase{"IF NOT X% = TRUE THEN 100", " INV IFF 00 COS"},
                      StatementCase{"IF NOT X% <> TRUE THEN 100", " IFF 00 COS"}));

INSTANTIATE_TEST_SUITE_P(
    Errors, IfTest,
    ::testing::Values(StatementCase{"IF", "", "       P31"}, StatementCase{"IF X > 5 100", "", "       P31"},
                      StatementCase{"IF X > 5 THEN", "", "       P31"}, StatementCase{"IF X > 5 THEN100", "", "       P31"},
                      StatementCase{"IF X THEN 100", "", "       P31"}, StatementCase{"IF THEN 100", "", "       P31"},
                      StatementCase{"IF X% > 1 THEN 100", "", "       P31"},
                      StatementCase{"IF X% = 2 THEN 100", "", "       P31"},
                      StatementCase{"IF X% = true THEN 100", "", "       P31"},
                      // The translator reports the missing operand; the comparison is built around it.
                      StatementCase{"IF = 5 THEN 100", " X:T 5 EQ COS", "         P27"},
                      StatementCase{"IF X > (5 THEN 100", "RCL 05 X:T  INV GE COS", "         P33"}));

TEST(IfLabels, TheTargetGetsItsLabelEvenWhenTheConditionIsRefused) {
    SessionFixture f;
    EXPECT_EQ(CompileIf(f.session, "IF X THEN DONE "), "");
    EXPECT_EQ(f.session.PendingMessage, "       P31");
    EXPECT_EQ(f.session.LabelSlots[0], "DONE");
}

// A statement after THEN is refused as such, before the condition, and takes no label.
TEST(IfLabels, AStatementAfterThenTakesNoLabel) {
    SessionFixture f;
    EXPECT_EQ(CompileIf(f.session, "IF X THEN PRINT Y "), "");
    EXPECT_EQ(f.session.PendingMessage, "       P52 PRINT Y");
    EXPECT_EQ(f.session.LabelSlots[0], "");
}

TEST(IfLabels, AMissingTargetTakesNoLabel) {
    SessionFixture f;
    CompileIf(f.session, "IF X = 1 THEN ");
    EXPECT_EQ(f.session.LabelSlots[0], "");
    EXPECT_EQ(f.session.errorCount, 1);
}

class OnGotoTest : public ::testing::TestWithParam<StatementCase> {};

TEST_P(OnGotoTest, CompilesTheJumps) {
    SessionFixture f;
    EXPECT_EQ(CompileOnGoto(f.session, std::string(GetParam().statement) + " "), GetParam().text);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, OnGotoTest,
    ::testing::Values(StatementCase{"ON K GOTO 100, 200, 300", " RCL 03 X/T 1 EQ COS 2 EQ SIN 3 EQ TAN"},
                      StatementCase{"ON K GOTO 100", " RCL 03 X/T 1 EQ COS"},
                      StatementCase{"ON K GOTO 100, 100", " RCL 03 X/T 1 EQ COS 2 EQ COS"},
                      StatementCase{"ON K GOTO 100, GOTO 200", " RCL 03 X/T 1 EQ COS 2 EQ SIN"},
                      StatementCase{"ON K GOTO 1,2,3,4,5,6,7,8,9,10",
                                    " RCL 03 X/T 1 EQ COS 2 EQ SIN 3 EQ TAN 4 EQ DEG 5 EQ GRD 6 EQ RAD 7 EQ X2 "
                                    "8 EQ 1/X 9 EQ P/R 1 0 EQ YX "},
                      // A key label is jumped to as itself, where its LBL stands.
                      StatementCase{"ON K GOTO A, LOOP", " RCL 03 X/T 1 EQ A 2 EQ COS"},
                      // An empty place has no jump: its number goes on with the next line.
                      StatementCase{"ON K GOTO 100,,300", " RCL 03 X/T 1 EQ COS 3 EQ SIN"},
                      StatementCase{"ON K GOTO 100,", " RCL 03 X/T 1 EQ COS"}));

INSTANTIATE_TEST_SUITE_P(
    NothingToJumpTo, OnGotoTest,
    ::testing::Values(StatementCase{"ON", "", "       P62"}, StatementCase{"ON K GOTO", "", "       P62 K GOTO"},
                      StatementCase{"ON K GOTO ,,", "", "       P62 K GOTO ,,"},
                      StatementCase{"ON GOTO 100", "", "       P62 GOTO 100"},
                      StatementCase{"ON ( GOTO 100", "  X/T 1 EQ COS", "         P33"}));

// The value is the word after ON: what stands between it and GOTO would be left out of it.
INSTANTIATE_TEST_SUITE_P(
    ValueWithBlanks, OnGotoTest,
    ::testing::Values(StatementCase{"ON X + 1 GOTO 100", "", "       P63 + 1"},
                      StatementCase{"ON K THEN GOTO 100", "", "       P63 THEN"}));

// A loop statement in, its opening text and the closing text its NEXT or LOOP emits out.
struct LoopCase {
    const char* line;
    const char* statement;
    const char* opening;
    const char* closing;
    const char* message = "";
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.line << " " << c.statement; }

class ForTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(ForTest, CompilesTheLoop) {
    SessionFixture f;
    const LoopCase& c = GetParam();
    EXPECT_EQ(CompileFor(f.session, c.line, std::string(c.statement) + " "), c.opening);
    EXPECT_EQ(f.session.PendingMessage, c.message);
    ASSERT_EQ(f.session.ForNext.size(), 1u);
    EXPECT_EQ(CloseFor(f.session), c.closing);
    EXPECT_TRUE(f.session.ForNext.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ForTest,
    ::testing::Values(LoopCase{"100", "FOR I = 1 TO 10", " 1 STO 03 LBL COS", "  1 SUM 03 RCL 03 X/T 1 0 GE COS"},
                      LoopCase{"100", "FOR J = 5 TO 1 STEP -1", " 5 STO 03 LBL COS", "  DSZ 03 COS"},
                      LoopCase{"100", "FOR I = 10 TO 0 STEP -1", " 1 0 STO 03 LBL COS", "  1 INV SUM 03 0 X/T  RCL 03 GE COS"},
                      LoopCase{"100", "FOR I = 10 TO 1 STEP -2", " 1 0 STO 03 LBL COS", "  2 INV SUM 03 1 X/T  RCL 03 GE COS"},
                      LoopCase{"100", "FOR I = 1 TO 10 STEP +2", " 1 STO 03 LBL COS", "  2 SUM 03 RCL 03 X/T 1 0 GE COS"},
                      LoopCase{"100", "FOR I = 0 TO 1 STEP 0.25", " 0 STO 03 LBL COS", "  0 . 2 5 SUM 03 RCL 03 X/T 1 GE COS"},
                      // The variable, then start, limit and step get their registers.
                      LoopCase{"100", "FOR I = S TO L STEP E", " RCL 04 STO 03 LBL COS",
                               "  RCL 06 SUM 03 RCL 03 X/T RCL 05 GE COS"},
                      LoopCase{"100", "FOR I = A TO B STEP -C", " RCL 04 STO 03 LBL COS",
                               "  RCL 06 INV SUM 03 RCL 05 X/T  RCL 03 GE COS"},
                      LoopCase{"100", "FOR I = 1 TO N-1", " 1 STO 03 LBL COS", "  1 SUM 03 RCL 03 X/T  RCL 04 - 1 = GE COS"},
                      LoopCase{"100", "FOR X(3) = 1 TO 2", " 1 STO 03 LBL COS", "  1 SUM 03 RCL 03 X/T 2 GE COS", "         P39 X(3)"}));

INSTANTIATE_TEST_SUITE_P(
    Errors, ForTest,
    ::testing::Values(LoopCase{"100", "FOR", "", " ", "       P22"}, LoopCase{"100", "FOR I = 1 10", "", " ", "       P58 I = 1 10"},
                      LoopCase{"100", "FOR I = 1 to 10", "", " ", "       P58 I = 1 to 10"}, LoopCase{"100", "FOR I 1 10", "", " ", "       P22"},
                      LoopCase{"100", "FOR I 1 TO 10", "", " ", "       P22"},
                      LoopCase{"100", "FOR = 1 TO 10", "", " ", "       P31"},
                      LoopCase{"100", "FOR 5 = 1 TO 10", "", " ", "       P31"},
                      LoopCase{"100", "FOR PI = 1 TO 10", "", " ", "       P31"},
                      LoopCase{"100", "FOR X(I) = 1 TO 10", "", " ", "       P31"},
                      LoopCase{"100", "FOR (I = 1 TO 10", "", " ", "         P33"},
                      // The translator reports a missing operand: the FOR is not written, so its
                      // NEXT writes nothing either (no jump to the label the FOR would define).
                      LoopCase{"100", "FOR I = 1 TO", "", " ", "         P27"},
                      LoopCase{"100", "FOR I = TO 10", "", " ", "         P27"},
                      LoopCase{"100", "FOR I = 1 TO 10 STEP", "", " ", "         P27"},
                      LoopCase{"100", "FOR I = 1 TO (N", "", " ", "         P33"}));

TEST(ForLabels, TheLoopKeyIsTheNextLineNumber) {
    SessionFixture f;
    CompileFor(f.session, "100", "FOR I = 1 TO 10 ");
    CompileFor(f.session, "32767", "FOR J = 1 TO 10 ");
    EXPECT_EQ(f.session.LabelSlots[0], "101");
    EXPECT_EQ(f.session.LabelSlots[1], "32768");
}

TEST(ForLabels, NextClosesTheInnermostLoopAndIgnoresItsVariable) {
    SessionFixture f;
    CompileFor(f.session, "10", "FOR I = 1 TO 2 ");
    CompileFor(f.session, "20", "FOR J = 1 TO 3 ");
    EXPECT_EQ(CloseFor(f.session), "  1 SUM 04 RCL 04 X/T 3 GE SIN");
    EXPECT_EQ(CloseFor(f.session), "  1 SUM 03 RCL 03 X/T 2 GE COS");
    EXPECT_EQ(CloseFor(f.session), " ");
}

TEST(ForLabels, ARefusedLoopLeavesTheEnclosingLoopsClosingText) {
    SessionFixture f;
    CompileFor(f.session, "10", "FOR I = 1 TO 2 ");
    CompileFor(f.session, "20", "FOR J = 1 ");
    EXPECT_EQ(CloseFor(f.session), " ");
    EXPECT_EQ(CloseFor(f.session), "  1 SUM 03 RCL 03 X/T 2 GE COS");
}

class DoTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(DoTest, CompilesTheLoop) {
    SessionFixture f;
    PlaceXInRegister05(f.session);
    const LoopCase& c = GetParam();
    EXPECT_EQ(CompileDo(f.session, c.line, std::string(c.statement) + " "), c.opening);
    EXPECT_EQ(f.session.PendingMessage, c.message);
    ASSERT_EQ(f.session.DoLoop.size(), 1u);
    EXPECT_EQ(CloseDo(f.session), c.closing);
    EXPECT_TRUE(f.session.DoLoop.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DoTest,
    ::testing::Values(LoopCase{"200", "DO WHILE X < 5", "LBL COS", " 5 X:T RCL 05 INV GE COS"},
                      LoopCase{"300", "DO UNTIL X%", "LBL COS", "  INV IFF 00 COS"},
                      LoopCase{"300", "DO WHILE X%", "LBL COS", "  IFF 00 COS"},
                      LoopCase{"300", "DO WHILE NOT X%", "LBL COS", "  INV IFF 00 COS"},
                      LoopCase{"300", "DO UNTIL NOT X%", "LBL COS", "  IFF 00 COS"},
                      LoopCase{"300", "DO UNTIL X = 5", "LBL COS", " 5 X:T RCL 05 INV EQ COS"},
                      LoopCase{"300", "DO UNTIL NOT X = 5", "LBL COS", " RCL 05 X:T 5 EQ COS"},
                      LoopCase{"300", "DO WHILE X <= Y", "LBL COS", " RCL 05 X:T RCL 06 GE COS"},
                      LoopCase{"300", "DO UNTIL X >= Y", "LBL COS", " RCL 06 X:T RCL 05 INV GE COS"},
                      LoopCase{"300", "DO UNTIL X > Y", "LBL COS", " RCL 05 X:T RCL 06 GE COS"},
                      LoopCase{"300", "DO UNTIL X <> Y", "LBL COS", " RCL 05 X:T RCL 06 EQ COS"},
                      LoopCase{"300", "DO WHILE A <> B", "LBL COS", " RCL 07 X:T RCL 06 INV EQ COS"},
                      LoopCase{"300", "DO while X < 5", "LBL COS", " 5 X:T RCL 05 INV GE COS"},
                      LoopCase{"300", "DO WHILE X*2 < Y+1", "LBL COS", "  RCL 06 + 1 = X:T  RCL 05 * 2 = INV GE COS"}));

INSTANTIATE_TEST_SUITE_P(
    Errors, DoTest,
    ::testing::Values(LoopCase{"300", "DO", "", " ", "       P31"}, LoopCase{"300", "DO WHILE", "", " ", "       P31"},
                      LoopCase{"300", "DO UNTIL", "", " ", "       P31"}, LoopCase{"300", "DO WHILE X", "", " ", "       P31"},
                      LoopCase{"300", "DO X < 5", "", " ", "       P31"},
                      // A condition the translator refuses: the LOOP writes nothing either.
                      LoopCase{"300", "DO WHILE < 5", "", " ", "         P27"},
                      LoopCase{"300", "DO WHILE A >", "", " ", "         P27"},
                      LoopCase{"300", "DO UNTIL (A = 5", "", " ", "         P33"}));

TEST(DoLabels, TheLoopKeyIsItsOwnLineNumber) {
    SessionFixture f;
    CompileDo(f.session, "200", "DO WHILE X < 5 ");
    CompileDo(f.session, "210", "DO ");  // refused before it takes a label
    EXPECT_EQ(f.session.LabelSlots[0], "200");
    EXPECT_EQ(f.session.LabelSlots[1], "");
}

TEST(DoLabels, AForAndADoOnTheNextLineShareTheirLabel) {
    SessionFixture f;
    EXPECT_EQ(CompileFor(f.session, "100", "FOR I = 1 TO 3 "), " 1 STO 03 LBL COS");
    EXPECT_EQ(CompileDo(f.session, "101", "DO WHILE I < 2 "), "LBL COS");
}

TEST(DoLabels, ARefusedLoopLeavesTheEnclosingLoopsClosingText) {
    SessionFixture f;
    PlaceXInRegister05(f.session);
    CompileDo(f.session, "10", "DO WHILE X < 5 ");
    CompileDo(f.session, "20", "DO ");
    EXPECT_EQ(CloseDo(f.session), " ");
    EXPECT_EQ(CloseDo(f.session), " 5 X:T RCL 05 INV GE COS");
}

TEST(LoopLabels, AFullLabelPoolRefusesTheLoop) {
    SessionFixture f;
    for (int i = 0; i < kLabelPoolSize; ++i) LabelSlotOf(f.session, "K" + std::to_string(i));
    EXPECT_EQ(CompileFor(f.session, "100", "FOR I = 1 TO 3 "), "");
    EXPECT_EQ(f.session.PendingMessage, "       P43 101");
    EXPECT_EQ(CompileDo(f.session, "200", "DO WHILE I < 3 "), "");
    EXPECT_EQ(f.session.PendingMessage, "       P43 200");
    EXPECT_EQ(CompileIf(f.session, "IF I > 1 THEN 300 "), "");
    EXPECT_EQ(f.session.PendingMessage, "       P43 300");
    EXPECT_EQ(CompileOnGoto(f.session, "ON I GOTO 400, 500 "), "");
    EXPECT_EQ(f.session.errorCount, 5);
    EXPECT_EQ(CloseFor(f.session), " ");
    EXPECT_EQ(CloseDo(f.session), " ");
}

}  // namespace
