#include "compiler/driver/labels.h"
#include "compiler/statements/assignment.h"
#include "compiler/text/basic_text.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Statement in, keys and message out.
struct Case {
    const char* statement;
    const char* keys;
    const char* message = "";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.statement; }

// Fills the registers up to `firstFree`, so that the next new name gets that register.
void FillRegisters(CompileSession& session, long firstFree) {
    while (static_cast<long>(session.Regs.size()) < firstFree) session.Regs.Append("filler" + std::to_string(session.Regs.size()));
}

void DeclareArray(CompileSession& session, const std::string& name, int size) {
    for (int i = 1; i <= size; ++i) session.Regs.Append(name + "(" + std::to_string(i) + ")");
    LabelSlotOf(session, name + "(n)");
}

void DeclareString(CompileSession& session, const std::string& name) {
    for (int i = 0; i < 4; ++i) session.Regs.Append(name);
    session.usesStrings = true;
}

std::string Let(CompileSession& session, const std::string& statement) { return CompileLet(session, statement + " "); }

// ---- numbers, fresh compilation: new names from register 03 -----------------------------------

class NumericLet : public ::testing::TestWithParam<Case> {};

TEST_P(NumericLet, InAFreshCompilation) {
    SessionFixture f;
    EXPECT_EQ(Let(f.session, GetParam().statement), GetParam().keys);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumericLet,
    ::testing::Values(Case{"LET C = A + B", " RCL 04 + RCL 05 = STO 03"},  // the target first
                      Case{"LET X = 5", "5 STO 03"}, Case{"LET X = A", "RCL 04 STO 03"},
                      Case{"let X = 2.5", "2 . 5 STO 03"}, Case{"LET X = -7", "7 +/- STO 03"},
                      Case{"LET X = SIN( A + B ) * 2", " RCL 04 + RCL 05 = SIN * 2 = STO 03"},
                      Case{"LET X = DATE(\"yyyy\")", "1 0 NOW STO 03"},
                      Case{"LET X=X+1", " RCL 03 + 1 = STO 03"}));  // no blank after X: no shortcut

INSTANTIATE_TEST_SUITE_P(
    Rejected, NumericLet,
    ::testing::Values(Case{"LET X 5", "", "       P22"}, Case{"LET", "", "       P22"},
                      Case{"LET = 5", "", "       P31"}, Case{"LET A, B = 5", "", "       P31"},
                      Case{"LET X() = 5", "", "       P31"},
                      // A failed value still stores, as the translator's message tells.
                      Case{"LET X =", " STO 03", "         P27"}, Case{"LET X = (A + B", " STO 03", "         P33"},
                      Case{"LET X = 1, 2", " STO 03", "         P19 2"}));

// ---- register arithmetic: X in the register the case names ------------------------------------

struct ArithmeticCase {
    long reg;
    const char* statement;
    const char* keys;
};

void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.statement << " @" << c.reg; }

class RegisterArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(RegisterArithmetic, OnTheTargetsRegister) {
    SessionFixture f;
    FillRegisters(f.session, GetParam().reg);
    EXPECT_EQ(Let(f.session, GetParam().statement), GetParam().keys);
    EXPECT_EQ(f.session.PendingMessage, "");
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, RegisterArithmetic,
    ::testing::Values(ArithmeticCase{5, "LET X = X + 1", "OP 25"}, ArithmeticCase{12, "LET X = X + 1", "1 SUM 12"},
                      ArithmeticCase{7, "LET X = X - 1", "OP 37"}, ArithmeticCase{12, "LET X = X - 1", "1 INV SUM 12"},
                      ArithmeticCase{7, "LET X = X / 4", "4 INV PRD 07"}, ArithmeticCase{7, "LET X = X * 3", "3 PRD 07"},
                      ArithmeticCase{7, "LET X = X + 5", "5 SUM 07"}, ArithmeticCase{7, "LET X = X - 2.5", "2 . 5 INV SUM 07"},
                      ArithmeticCase{7, "LET X = X + -5", "5 +/- SUM 07"}, ArithmeticCase{5, "LET X = 1 + X", "OP 25"},
                      ArithmeticCase{7, "LET X = 5 + X", "5 SUM 07"}, ArithmeticCase{7, "LET X = 2 * X", "2 PRD 07"}));

INSTANTIATE_TEST_SUITE_P(
    OrdinaryAssignments, RegisterArithmetic,
    ::testing::Values(ArithmeticCase{7, "LET X = 5 - X", " 5 - RCL 07 = STO 07"},
                      ArithmeticCase{7, "LET X = 8 / X", " 8 / RCL 07 = STO 07"},
                      ArithmeticCase{7, "LET X = X + Y", " RCL 07 + RCL 08 = STO 07"},
                      ArithmeticCase{7, "LET X = X * 2 + 1", " RCL 07 * 2 + 1 = STO 07"},
                      ArithmeticCase{7, "LET X = XY + 1", " RCL 08 + 1 = STO 07"},
                      ArithmeticCase{7, "LET X = X", "RCL 07 STO 07"},
                      ArithmeticCase{7, "LET X = INT(X) + 1", " RCL 07 INT + 1 = STO 07"}));

// ---- flags --------------------------------------------------------------------------------------

class FlagLet : public ::testing::TestWithParam<Case> {};

TEST_P(FlagLet, FirstFlag) {
    SessionFixture f;
    EXPECT_EQ(Let(f.session, GetParam().statement), GetParam().keys);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Values, FlagLet,
                         ::testing::Values(Case{"LET OK% = TRUE", "STF 00"}, Case{"LET OK% = 1", "STF 00"},
                                           Case{"LET OK% = FALSE", "INV STF 00"}, Case{"LET OK% =  0 ", "INV STF 00"},
                                           Case{"LET OK% = 2", "", "       P31"}, Case{"LET OK% = true", "", "       P31"},
                                           Case{"LET OK% =", "", "       P31"}));

TEST(FlagLet, EachNameKeepsItsFlag) {
    SessionFixture f;
    EXPECT_EQ(Let(f.session, "LET A% = 1"), "STF 00");
    EXPECT_EQ(Let(f.session, "LET B% = 0"), "INV STF 01");
    EXPECT_EQ(Let(f.session, "LET A% = FALSE"), "INV STF 00");
    EXPECT_EQ(f.session.Regs.size(), 3u);  // flags take no register
}

// ---- arrays: DIM X(5) made X(1)..X(5) registers 03..07 and gave «X(n)» the label COS ------------

class ArrayLet : public ::testing::TestWithParam<Case> {};

TEST_P(ArrayLet, AfterDim) {
    SessionFixture f;
    DeclareArray(f.session, "X", 5);
    EXPECT_EQ(Let(f.session, GetParam().statement), GetParam().keys);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, ArrayLet,
    ::testing::Values(Case{"LET X(3) = 7", "7 STO 05"}, Case{"LET X(I) = 7", " RCL 08 SBR COS 7 ST* 00"},
                      Case{"LET X( I ) = A + 1", " RCL 08 SBR COS  RCL 09 + 1 = ST* 00"},
                      Case{"LET X(I) = X(I) * 2", " RCL 08 SBR COS  RCL 08 SBR COS RC* 00 * 2 = ST* 00"},
                      // Reading another element moves register 00: the value waits in t while the
                      // target's address is set up.
                      Case{"LET X(I) = X(J)", "RCL 09 SBR COS RC* 00 X/T RCL 08 SBR COS X/T ST* 00"},
                      Case{"LET X(I) = X(J) + X(I)",
                           " RCL 09 SBR COS RC* 00 + RCL 08 SBR COS RC* 00 = X/T RCL 08 SBR COS X/T ST* 00"},
                      Case{"LET X(I) = X(J) & \"\"", " RCL 09 SBR COS RC* 00 X/T RCL 08 SBR COS X/T ST* 00", "           P34"},
                      Case{"LET X(I) = X(J) & \"AB\"",
                           " RCL 09 SBR COS RC* 00 * 4 INV LOG + 1 3 1 4 = X/T RCL 08 SBR COS X/T ST* 00\r\n", "           P34"},
                      Case{"LET X(7) = 1", "1 STO 08", "         P39 X(7)"},
                      Case{"LET X(3) = X(3) + 1", " RCL 05 + 1 = STO 05"},  // an element takes no shortcut
                      // The index is the element K(1), which no DIM declared.
                      Case{"LET X(K(1)) = 1", " RCL 08 SBR COS 1 ST* 00", "         P39 K(1)"},
                      // Neither the empty string nor a literal forgets the index set-up.
                      Case{"LET X(I) = \"\"", " RCL 08 SBR COS  0 ST* 00"},
                      Case{"LET X(I) = \"AB\"", " RCL 08 SBR COS   1 3 1 4 ST* 00", "           P34"}));

// ---- strings declared by DIM: A$ in registers 03..06, B$ in 07..10 ------------------------------

class DeclaredStringLet : public ::testing::TestWithParam<Case> {};

TEST_P(DeclaredStringLet, OverFourRegisters) {
    SessionFixture f;
    DeclareString(f.session, "A$");
    DeclareString(f.session, "B$");
    EXPECT_EQ(Let(f.session, GetParam().statement), GetParam().keys);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Literals, DeclaredStringLet,
    ::testing::Values(
        Case{"LET A$ = \"HELLO!\"", " 2 3 1 7 2 7 2 7 3 2 STO 03\r\n7 3 0 0 0 0 0 0 0 0 STO 04\r\n0 STO 05\r\n0 STO 06\r\n"},
        // Short literals fill all four registers too, so that nothing of an older text survives.
        Case{"LET A$ = \"AB\"", " 1 3 1 4 0 0 0 0 0 0 STO 03\r\n0 STO 04\r\n0 STO 05\r\n0 STO 06\r\n"},
        Case{"LET A$ = \"AB\" & \"CD\"", " 1 3 1 4 1 5 1 6 0 0 STO 03\r\n0 STO 04\r\n0 STO 05\r\n0 STO 06\r\n"},
        Case{"LET A$ = \"A\" & \"B\" & \"C\"", " 1 3 1 4 1 5 0 0 0 0 STO 03\r\n0 STO 04\r\n0 STO 05\r\n0 STO 06\r\n"},
        Case{"LET A$ = \"HELLO WORLD, HOW ARE YOU\"",
             " 2 3 1 7 2 7 2 7 3 2 STO 03\r\n0 0 4 3 3 2 3 5 2 7 STO 04\r\n1 6 5 7 0 0 2 3 3 2 STO 05\r\n4 3 0 0 1 3 3 5 1 7 STO 06\r\n"},
        Case{"LET A$ = \"\xC9t\xE9\"", " 1 7 3 7 1 7 0 0 0 0 STO 03\r\n0 STO 04\r\n0 STO 05\r\n0 STO 06\r\n"},  // "Été"
        Case{"LET A$ = \"A   B\"", " 1 3 0 0 0 0 0 0 1 4 STO 03\r\n0 STO 04\r\n0 STO 05\r\n0 STO 06\r\n"},
        Case{"LET A$ = \"A~B\"", " 1 3 1 4 0 0 0 0 0 0 STO 03\r\n0 STO 04\r\n0 STO 05\r\n0 STO 06\r\n"},  // ~ has no code
        Case{"LET A$ = CHR$(13)", " 1 3 0 0 0 0 0 0 0 0 STO 03\r\n0 STO 04\r\n0 STO 05\r\n0 STO 06\r\n"},
        Case{"LET A$ = CHR( 13 ) & \"B\"", " 1 3 1 4 0 0 0 0 0 0 STO 03\r\n0 STO 04\r\n0 STO 05\r\n0 STO 06\r\n"},
        Case{"LET A$ = \"\"", " 0 STO 03 STO 04 STO 05 STO 06"},
        Case{"LET A$ = \"\" & \"\"", " 0 STO 03 STO 04 STO 05 STO 06"},
        Case{"LET A$ = CHR$(99)", " 0 STO 03 STO 04 STO 05 STO 06"}));  // no such code: the empty string

INSTANTIATE_TEST_SUITE_P(
    CopiesAndAppends, DeclaredStringLet,
    ::testing::Values(
        Case{"LET A$ = B$", " RCL 07 STO 03\r\nRCL 08 STO 04\r\nRCL 09 STO 05\r\nRCL 10 STO 06\r\n"},
        // An undeclared string has one register: the other three are cleared.
        Case{"LET A$ = C$", " RCL 11 STO 03\r\n0 STO 04\r\n0 STO 05\r\n0 STO 06\r\n"},
        Case{"LET A$ = A$ & \"B\"", "3 STO 02 6 STO 00 SBR ( 1 4 * RCL 01 = SM* 00"},
        Case{"LET B$ = B$ & \"B\"", "7 STO 02 1 0 STO 00 SBR ( 1 4 * RCL 01 = SM* 00"},
        Case{"LET A$ = A$ & \" \"", ""},  // the text does not change: no keys
        Case{"LET A$ = A$ & \"~\"", ""},
        Case{"LET A$ = A$ & \"OK\"",
             "3 STO 02 6 STO 00 SBR ( 3 2 * RCL 01 = SM* 00 6 STO 00 SBR ( 2 6 * RCL 01 = SM* 00"},
        Case{"LET A$ = A$ & \"OK  \"",  // trailing blanks are the padding the string has anyway
             "3 STO 02 6 STO 00 SBR ( 3 2 * RCL 01 = SM* 00 6 STO 00 SBR ( 2 6 * RCL 01 = SM* 00"},
        Case{"LET A$ = A$ & \"   \"", " RCL 03 STO 03\r\nRCL 04 STO 04\r\nRCL 05 STO 05\r\nRCL 06 STO 06\r\n"},
        Case{"LET A$ = B$ & \"!\"", " RCL 07 STO 03\r\nRCL 08 STO 04\r\nRCL 09 STO 05\r\nRCL 10 STO 06\r\n"
                                    "3 STO 02 6 STO 00 SBR ( 7 3 * RCL 01 = SM* 00"},
        Case{"LET A$ = X & \"A\" & \"B\"", " RCL 11 STO 03\r\n0 STO 04\r\n0 STO 05\r\n0 STO 06\r\n"
                                           "3 STO 02 6 STO 00 SBR ( 1 3 * RCL 01 = SM* 00 6 STO 00 SBR ( 1 4 * RCL 01 = SM* 00"},
        Case{"LET A$ = B$ & \"\"", " RCL 07 STO 03\r\nRCL 08 STO 04\r\nRCL 09 STO 05\r\nRCL 10 STO 06\r\n"},
        // A literal of five or more characters fills the three registers after the first part's.
        Case{"LET A$ = B$ & \"WORLD\"", " RCL 07  STO 03\r\n 4 3 3 2 3 5 2 7 1 6 STO 04\r\n 0 0 0 0 0 0 0 0 0 0 STO 05\r\n"
                                        " 0 0 0 0 0 0 0 0 0 0 STO 06"}));

INSTANTIATE_TEST_SUITE_P(
    Rejected, DeclaredStringLet,
    ::testing::Values(Case{"LET A$ = B$ & C$", "", "       P53 C$"},  // no keys join two values
                      Case{"LET A$ = A$ & CHR$(K)", "", "       P53 CHR$(K)"}, Case{"LET A$ = \"N\" & B$", "", "       P53 B$"},
                      Case{"LET A$ = B$ & \" X\"", "", "       P54 \" X\""},  // an inner blank would be taken for padding
                      Case{"LET A$ = \"A\" & B$ & \"C\"", "", "       P41"},
                      Case{"LET A$ = X & \"A\" & Y & \"B\" & \"C\"", "", "       P41"},
                      Case{"LET A$ = \"AB\" &", "", "         P27"}, Case{"LET A$ = & \"AB\"", "", "         P27"},
                      Case{"LET A$ = \"A\" & & \"B\"", "", "       P41"}, Case{"LET A$ = \"A\" & \"B\" &", "", "         P27"}));

// ---- strings without DIM: one register each (N$ gets 03) ----------------------------------------

class UndeclaredStringLet : public ::testing::TestWithParam<Case> {};

TEST_P(UndeclaredStringLet, InOneRegister) {
    SessionFixture f;
    EXPECT_EQ(Let(f.session, GetParam().statement), GetParam().keys);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Values, UndeclaredStringLet,
    ::testing::Values(Case{"LET N$ = \"AB\"", " 1 3 1 4 0 0 0 0 0 0 STO 03"},
                      Case{"LET N$ = \"HELLO\"", " 2 3 1 7 2 7 2 7 3 2 STO 03"},
                      Case{"LET N$ = \"HELLO!\"", " 2 3 1 7 2 7 2 7 3 2 STO 03\r\n", "           P59 N$"},
                      Case{"LET N$ = \"\"", " 0 STO 03"}, Case{"LET N$ = M$", "RCL 04 STO 03"},
                      Case{"LET N$ = N$ & \"B\"", "3 STO 02 STO 00 SBR ( 1 4 * RCL 01 = SM* 00"},
                      Case{"LET N$ = M$ & \"HELLO\"", " RCL 04  STO 03\r\n", "                     P59 N$"}));

// ---- text assigned to numbers -------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    TextToNumbers, UndeclaredStringLet,
    ::testing::Values(Case{"LET X = \"AB\"", "  1 3 1 4 STO 03", "           P34"},
                      Case{"LET X = CHR$(65)", "  6 5 STO 03", "           P34"},
                      Case{"LET X = CHR$(K)", " RCL 04 STO 03", "           P34"},
                      Case{"LET X = \"\"", " 0 STO 03"},
                      Case{"LET X = \"HELLO!\"", " 2 3 1 7 2 7 2 7 3 2 STO 03\r\n", "           P34"},
                      // The value's digits shifted left, then the literal's codes in the digits freed.
                      Case{"LET X = Y & \"AB\"", " RCL 04 * 4 INV LOG + 1 3 1 4 = STO 03\r\n", "           P34"},
                      Case{"LET X = X & \"A\"", "3 STO 02 STO 00 SBR ( 1 3 * RCL 01 = SM* 00", "           P34"},
                      Case{"LET X = Y & Z", "", "       P53 Z"}, Case{"LET X = Y & CHR$(K)", "", "       P53 CHR$(K)"}));

TEST(StringLet, TwoWarningsTheLastOneShown) {
    SessionFixture f;
    EXPECT_EQ(Let(f.session, "LET X = \"HELLO!\""), " 2 3 1 7 2 7 2 7 3 2 STO 03\r\n");
    EXPECT_EQ(f.session.warningCount, 2);  // no second register (39), text for a number (34)
    EXPECT_EQ(f.session.errorCount, 0);
}

TEST(StringLet, HugeLiteralsKeepTwentyCharacters) {
    SessionFixture f;
    DeclareString(f.session, "A$");
    std::string keys = Let(f.session, "LET A$ = \"" + std::string(5000, 'A') + "\"");
    EXPECT_EQ(keys, " 1 3 1 3 1 3 1 3 1 3 STO 03\r\n1 3 1 3 1 3 1 3 1 3 STO 04\r\n1 3 1 3 1 3 1 3 1 3 STO 05\r\n"
                    "1 3 1 3 1 3 1 3 1 3 STO 06\r\n");
    EXPECT_EQ(Let(f.session, "LET A$ = A$ & \"" + std::string(5000, 'B') + "\"").substr(0, 15), " RCL 03  STO 03");
    std::string many = "LET A$ = \"A\"";
    for (int i = 0; i < 2000; ++i) many += " & \"B\"";
    EXPECT_EQ(Let(f.session, many), " 1 3 1 4 1 4 1 4 1 4 STO 03\r\n"
                                    "1 4 1 4 1 4 1 4 1 4 STO 04\r\n1 4 1 4 1 4 1 4 1 4 STO 05\r\n1 4 1 4 1 4 1 4 1 4 STO 06\r\n");
    EXPECT_EQ(f.session.PendingMessage, "");
}

// ---- CALL values --------------------------------------------------------------------------------

class CallLet : public ::testing::TestWithParam<Case> {};

TEST_P(CallLet, StoresTheProgramsResult) {
    SessionFixture f;
    DeclareArray(f.session, "X", 5);
    EXPECT_EQ(Let(f.session, GetParam().statement), GetParam().keys);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Calls, CallLet,
                         ::testing::Values(Case{"LET Y = CALL(A:ML#2)", "( LIB 01 PGM 02 A ) STO 08"},
                                           Case{"LET Y = CALL 123:5", "( LPG 05 SBR 01 23 ) STO 08"},
                                           Case{"LET Y = CALL(DMS:ML#15)", "( LIB 01 PGM 15 SBR DMS ) STO 08"},
                                           Case{"LET X(I) = CALL(A:ML#2)", " RCL 08 SBR COS ( LIB 01 PGM 02 A ) ST* 00"},
                                           Case{"LET Y = CALL(:5)", "", "         P20 :5"},
                                           Case{"LET Y = CALL(5)", "", "         P20 5"}));

// Statements made of random pieces of the dialect compile to something or to a message, never crash.
TEST(LetRobustness, RandomStatements) {
    const std::vector<std::string> pieces = {"A$", "B$", "X", "X(", "I", ")", "(", "&", "\"", "\"AB\"", "=", ",", "CHR$(",
                                             "CALL", " ", "1", "%", "+", "-", "*", "/", "SIN(", "\"\"", "13", "E", "9E99"};
    std::mt19937 random(58);
    for (int i = 0; i < 3000; ++i) {
        SessionFixture f;
        DeclareString(f.session, "A$");
        DeclareArray(f.session, "X", 3);
        std::string statement = "LET";
        int count = 1 + static_cast<int>(random() % 12);
        for (int k = 0; k < count; ++k) statement += pieces[random() % pieces.size()];
        std::string keys = Let(f.session, statement);
        // Only a blank appended to a string gives no keys without a message.
        if (keys.empty() && f.session.errorCount == 0 && f.session.warningCount == 0) {
            EXPECT_TRUE(Contains(statement, "&")) << statement;
        }
    }
}

// ---- CompactFunctionCalls -----------------------------------------------------------------------

TEST(CompactFunctionCalls, RemovesBlanksInsideCalls) {
    struct Row {
        const char* text;
        const char* compacted;
    };
    for (const Row& row : {Row{"SIN( A + B )", "SIN(A+B) "}, Row{"  A   +   B  ", "A + B "},
                           Row{"INT( X ) + ABS( Y / 2 )", "INT(X) + ABS(Y/2) "}, Row{"SIN( A", "SIN( A "},
                           Row{"CHR$( 65 ) & \"A B\"", "CHR$(65) & \"A B\" "}, Row{"LOG( LOG( X ) )", "LOG(LOG(X) ) "},
                           Row{"sin( A )", "sin( A ) "}, Row{"", " "},
                           // Literals keep their blanks.
                           Row{"\"A   B\"  &  SIN( X )", "\"A   B\" & SIN(X) "}, Row{"\"COS (X)\"", "\"COS (X)\" "}}) {
        EXPECT_EQ(CompactFunctionCalls(row.text), row.compacted) << row.text;
    }
    // Runs of blanks are reduced within the first 100 characters only, counted with the
    // value's own leading blanks and two more.
    std::string longText = std::string(120, 'A') + "   B";
    EXPECT_EQ(CompactFunctionCalls(longText), longText + " ");
    std::string letters(93, 'A');
    EXPECT_EQ(CompactFunctionCalls("   " + letters + "  B  C"), letters + " B  C ");
    // A value without a ")" is not compacted; one call of many names in a row is.
    EXPECT_EQ(CompactFunctionCalls("SIN( SIN( SIN( X"), "SIN( SIN( SIN( X ");
    EXPECT_EQ(CompactFunctionCalls("SIN( SIN( SIN( X ) ) )"), "SIN(SIN(SIN(X) ) ) ");
}

}  // namespace
