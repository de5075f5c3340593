// SOUND, CALL, CHAIN, SET, SWAP and DIM: statement in, keys and message out.
#include "compiler/driver/pass_one.h"
#include "compiler/expressions/expression.h"
#include "compiler/statements/devices.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

using StatementCompiler = std::string (*)(CompileSession&, const std::string&);

struct Case {
    const char* statement;
    const char* keys;
    const char* message = "";
    int errors = 0;
    int warnings = 0;
    // A DIM line compiled (both passes) before the statement, to give names their registers.
    const char* declared = "";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.statement; }

// Compiles the statement as the driver hands it over: trimmed, one blank appended.
void Check(StatementCompiler compile, const Case& c) {
    SessionFixture f;
    if (*c.declared) {
        RunPassOne(f.session, {std::string("1 ") + c.declared});
        CompileDim(f.session, std::string(c.declared) + " ");
    }
    EXPECT_EQ(compile(f.session, std::string(c.statement) + " "), c.keys);
    EXPECT_EQ(f.session.PendingMessage, c.message);
    EXPECT_EQ(f.session.errorCount, c.errors);
    EXPECT_EQ(f.session.warningCount, c.warnings);
}

class SoundTest : public ::testing::TestWithParam<Case> {};
TEST_P(SoundTest, Compiles) { Check(CompileSound, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Notes, SoundTest,
    ::testing::Values(Case{"SOUND 440, 2", "2 X/T 1 3 0 4 SND"}, Case{"SOUND 106, 1", "1 X/T 1 3 0 2 SND"},
                      Case{"SOUND 855, 1", "1 X/T 2 2 0 4 6 7 SND"},
                      Case{"SOUND 113.5, 1", "1 X/T 1 3 0 2 6 7 SND"},  // rounds to 114: A1#
                      Case{"SOUND 112.5, 1", "1 X/T 1 3 0 2 SND"},      // halves go to the even 112: A1
                      Case{"SOUND C2, 3", "3 X/T 1 5 0 3 SND"}, Case{"SOUND c2# , 3", "3 X/T 1 5 0 3 6 7 SND"},
                      Case{"SOUND 440, D", "RCL 03 X/T 1 3 0 4 SND"},
                      Case{"SOUND 440, D+1", " RCL 03 + 1 = X/T 1 3 0 4 SND"}));

INSTANTIATE_TEST_SUITE_P(
    Refused, SoundTest,
    ::testing::Values(Case{"SOUND 105, 1", "", "       P60 105", 1}, Case{"SOUND 856, 1", "", "       P60 856", 1},
                      Case{"SOUND -440, 1", "", "       P60 -440", 1}, Case{"SOUND 1E300, 1", "", "       P60 1E300", 1},
                      Case{"SOUND 1E999, 1", "", "       P60 1E999", 1},
                      Case{"SOUND 99999999999999999999999999, 1", "", "       P60 99999999999999999999999999", 1},
                      Case{"SOUND -1E999, 1", "", "       P60 -1E999", 1}, Case{"SOUND 440", "", "       P31", 1},
                      Case{"SOUND 440, 2, 3", "", "       P31", 1}, Case{"SOUND 440,, 2", "", "       P31", 1},
                      Case{"SOUND", "", "       P31", 1}, Case{"SOUND , 2", "", "       P31", 1},
                      // The duration's own translation error stands, counted once.
                      // A duration the translator refuses is the statement's invalid operand, one error.
                      Case{"SOUND 440,", "", "         P20 ", 1}, Case{"SOUND 440, (D", "", "         P20 (D", 1}));

// Every row of the note table, by the first and last whole frequency it admits.
struct NoteRow {
    const char* note;
    int first;
    int last;
};

constexpr NoteRow kNoteRows[] = {
    {"A1", 106, 113},  {"A1#", 114, 119}, {"B1", 120, 127},  {"C1", 128, 134},  {"C1#", 135, 142}, {"D1", 143, 151},
    {"D1#", 152, 160}, {"E1", 161, 169},  {"F1", 170, 179},  {"F1#", 180, 190}, {"G1", 191, 201},  {"G1#", 202, 213},
    {"A2", 214, 226},  {"A2#", 227, 240}, {"B2", 241, 254},  {"C2", 255, 269},  {"C2#", 270, 285}, {"D2", 286, 302},
    {"D2#", 303, 320}, {"E2", 321, 339},  {"F2", 340, 359},  {"F2#", 360, 381}, {"G2", 382, 403},  {"G2#", 404, 427},
    {"A3", 428, 453},  {"A3#", 454, 480}, {"B3", 481, 508},  {"C3", 509, 538},  {"C3#", 539, 570}, {"D3", 571, 604},
    {"D3#", 605, 640}, {"E3", 641, 678},  {"F3", 679, 719},  {"F3#", 720, 762}, {"G3", 763, 807},  {"G3#", 808, 855},
};

TEST(SoundNotes, EveryWholeFrequencyHasTheNoteOfItsRange) {
    for (const NoteRow& row : kNoteRows) {
        for (int frequency = row.first; frequency <= row.last; ++frequency) {
            SessionFixture f;
            std::string keys = CompileSound(f.session, "SOUND " + std::to_string(frequency) + ", 1 ");
            EXPECT_EQ(keys, "1 X/T" + EncodeText(row.note) + " SND") << frequency;
        }
    }
}

class CallTest : public ::testing::TestWithParam<Case> {};
TEST_P(CallTest, Compiles) { Check(CompileCall, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Programs, CallTest,
    ::testing::Values(Case{"CALL A:ML#2", "LIB 01 PGM 02 A"}, Case{"CALL DMS:ML#15", "LIB 01 PGM 15 SBR DMS"},
                      Case{"CALL 123:5", "LPG 05 SBR 01 23"},
                      Case{"CALL 7:K", "LP* 04 SBR 00 07", "", 0, 0, "DIM J"},
                      Case{"CALL 12:3", "LPG 03 SBR 00 12"}, Case{"CALL 0:ML#2", "LIB 01 PGM 02 SBR 00 00"},
                      Case{"CALL E':RPN#7", "LIB 13 PGM 07 E'"}, Case{"CALL a:PH#7", "LIB 14 PGM 07 SBR a"},
                      Case{"CALL B:5#12", "LIB 05 PGM 12 B"}, Case{"CALL B:12#99", "LIB 12 PGM 99 B"},
                      Case{"CALL C:ML#K", "LIB 01 PG* 03 C"},
                      // Blanks around the separators only space the operand out.
                      Case{"CALL A' : SA # 7", "LIB 08 PGM 07 A'"}, Case{"CALL A:005", "LPG 05 A"}));

INSTANTIATE_TEST_SUITE_P(
    Malformed, CallTest,
    ::testing::Values(Case{"CALL :5", "", "         P20 :5", 1}, Case{"CALL 5", "", "         P20 5", 1},
                      Case{"CALL", "", "         P20 ", 1}, Case{"CALL 1000:5", "", "         P20 1000", 1},
                      Case{"CALL 0123:5", "", "         P20 0123", 1}, Case{"CALL -5:5", "", "         P20 -5", 1},
                      Case{"CALL 1.5:5", "", "         P20 1.5", 1}, Case{"CALL A B:5", "", "         P20 A B", 1},
                      Case{"CALL A:XX#3", "", "         P20 XX", 1}, Case{"CALL A:ml#3", "", "         P20 ml", 1},
                      Case{"CALL A:#3", "", "         P20 ", 1}, Case{"CALL A:123#3", "", "         P20 123", 1},
                      Case{"CALL A:-1#3", "", "         P20 -1", 1}, Case{"CALL A:100", "", "         P20 100", 1},
                      Case{"CALL A:-1", "", "         P20 -1", 1}, Case{"CALL A:5.5", "", "         P20 5.5", 1},
                      Case{"CALL A:ML#2#3", "", "         P20 2#3", 1}, Case{"CALL A:B:C", "", "         P20 B:C", 1},
                      Case{"CALL A:ML#2,3", "", "         P20 2,3", 1},
                      Case{"CALL A:PI", "", "         P20 PI", 1},
                      Case{"CALL A:K+1", "", "         P20  RCL 03 + 1 =", 1},
                      // The module is checked before the program, the program before the entry.
                      Case{"CALL 1000:XX#3", "", "         P20 XX", 1}, Case{"CALL 1000:100", "", "         P20 100", 1},
                      // A program operand the translator refuses is the statement's invalid operand, counted once.
                      Case{"CALL A:", "", "         P20 ", 1}, Case{"CALL A:ML#", "", "         P20 ", 1},
                      Case{"CALL A:(K", "", "         P20 (K", 1}));

class ChainTest : public ::testing::TestWithParam<Case> {};
TEST_P(ChainTest, Compiles) { Check(CompileChain, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    All, ChainTest,
    ::testing::Values(Case{"CHAIN 5", "LDP 05"}, Case{"CHAIN 99", "LDP 99"}, Case{"CHAIN 0", "LDP 00"},
                      Case{"CHAIN K", "LD* 04", "", 0, 0, "DIM J"}, Case{"CHAIN 100", "", "         P20 100", 1},
                      Case{"CHAIN -1", "", "         P20 -1", 1}, Case{"CHAIN 2.5", "", "         P20 2.5", 1},
                      Case{"CHAIN 1E1", "", "         P20 1E1", 1}, Case{"CHAIN K+1", "", "         P20 K+1", 1},
                      Case{"CHAIN SIN(K)", "", "         P20 SIN(K)", 1},
                      Case{"CHAIN 5,6", "", "         P20 5,6", 1}, Case{"CHAIN K,", "", "         P20 K,", 1}, Case{"CHAIN", "", "         P20 ", 1}));

class SetTest : public ::testing::TestWithParam<Case> {};
TEST_P(SetTest, Compiles) { Check(CompileSet, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Settings, SetTest,
    ::testing::Values(Case{"SET FIX 2, DEG", " FIX 2 DEG"}, Case{"SET NOT ENG; RAD", " INV ENG RAD"},
                      Case{"SET NOT FIX", " INV FIX"}, Case{"SET FIX", " FIX 0"}, Case{"SET ENG", " ENG"},
                      Case{"SET GRD", " GRD"}, Case{"SET ENG = TRUE", " ENG"}, Case{"SET NOT ENG = TRUE", " INV ENG"},
                      Case{"SET ENG FALSE", " INV ENG"}, Case{"SET NOT ENG=FALSE", " ENG"},
                      Case{"SET FIX = TRUE", " FIX 0"}, Case{"SET FIX=FALSE", " INV FIX"},
                      Case{"SET NOT FIX TRUE", " INV FIX"}, Case{"SET NOT FIX FALSE", " FIX 0"},
                      Case{"SET FIX = 4", " FIX 4"}, Case{"SET NOT RAD, FIX 9", " RAD FIX 9"},
                      // Stray separators are passed over.
                      Case{"SET , ; DEG,,", " DEG"}));

INSTANTIATE_TEST_SUITE_P(
    Faults, SetTest,
    ::testing::Values(// A word that is no setting would set nothing: the statement is refused.
                      Case{"SET PRINT", "", "                P64 PRINT", 1}, Case{"SET", "", "                P64", 1},
                      Case{"SET RAD, FIX 3, X", "", "                P64 X", 1}, Case{"SET fix 2", "", "                P64 fix 2", 1},
                      Case{"SET DEG, RAD", " DEG RAD", "                P38", 0, 1},
                      Case{"SET ENG, NOT ENG", " ENG INV ENG", "                P38", 0, 1},
                      Case{"SET FIX 2, FIX 3", " FIX 2 FIX 3", "                P38", 0, 1},
                      Case{"SET DEG, RAD, GRD", " DEG RAD GRD", "                P38", 0, 2},
                      Case{"SET FIX 12", "", "                P31", 1}, Case{"SET FIX -1", "", "                P31", 1},
                      Case{"SET ENGX", "", "                P31", 1}, Case{"SET ENG = MAYBE", "", "                P31", 1},
                      Case{"SET DEGREES", "", "                P31", 1},
                      Case{"SET DEG, RAD, ENG 2", "", "                P31", 1, 1}));

TEST(SetFixDigits, ALaterFixKeepsTheLastDigits) {
    SessionFixture f;
    EXPECT_EQ(CompileSet(f.session, "SET FIX 2, DEG "), " FIX 2 DEG");
    EXPECT_EQ(f.session.fixDigits, 2);
    EXPECT_EQ(CompileSet(f.session, "SET ENG "), " ENG");
    EXPECT_EQ(CompileSet(f.session, "SET FIX "), " FIX 2");
    EXPECT_EQ(CompileSet(f.session, "SET FIX TRUE "), " FIX 2");
}

class SwapTest : public ::testing::TestWithParam<Case> {};
TEST_P(SwapTest, Compiles) { Check(CompileSwap, GetParam()); }

constexpr const char* kArrays = "DIM X(5), Y(3)";  // X(1) ... Y(3) in 03 ... 10; X(n) owns COS, Y(n) SIN

INSTANTIATE_TEST_SUITE_P(
    Operands, SwapTest,
    ::testing::Values(Case{"SWAP A, B", " RCL 06 EXC 05 STO 06", "", 0, 0, "DIM P, Q"},
                      Case{"SWAP X(2), Y(1)", " RCL 08 EXC 04 STO 08", "", 0, 0, kArrays},
                      Case{"SWAP A, X(I)", " RCL 12 SBR COS RCL 00 STO 01\r\n RC* 01 EXC 11 ST* 01", "", 0, 0, kArrays},
                      Case{"SWAP X(I), A", " RCL 11 SBR COS RCL 00 STO 01\r\n RCL 12 EX* 01  STO 12", "", 0, 0, kArrays},
                      Case{"SWAP X(I), Y(J)",
                           " RCL 11 SBR COS RCL 00 STO 01\r\n RCL 12 SBR SIN RCL 00 STO 02\r\n RC* 02 EX* 01 ST* 02", "",
                           0, 0, kArrays},
                      Case{"SWAP X( I ), Y(I)",
                           " RCL 11 SBR COS RCL 00 STO 01\r\n RCL 11 SBR SIN RCL 00 STO 02\r\n RC* 02 EX* 01 ST* 02", "",
                           0, 0, kArrays}));

INSTANTIATE_TEST_SUITE_P(
    Refused, SwapTest,
    ::testing::Values(Case{"SWAP A", "", "       P21", 1}, Case{"SWAP", "", "       P21", 1},
                      Case{"SWAP A, 5", "", "       P31", 1}, Case{"SWAP 5, A", "", "       P31", 1},
                      Case{"SWAP A, B+1", "", "       P31", 1}, Case{"SWAP A, 1+B", "", "       P31", 1},
                      Case{"SWAP A, (B)", "", "       P31", 1}, Case{"SWAP A, PI", "", "       P31", 1},
                      Case{"SWAP A, SIN(B)", "", "       P31", 1}, Case{"SWAP A, B, C", "", "       P31", 1},
                      Case{"SWAP 1+X(I), A", "", "       P31", 1, 0, kArrays},
                      // An array no DIM declared has no subroutine to find the element.
                      Case{"SWAP Z(I), A", "", "         P57 Z", 1},
                      Case{"SWAP , B", "", "         P27", 1}, Case{"SWAP A,", "", "         P27", 1}));

// Runs the keys SWAP generates on a model of the registers, with the array subroutines of kArrays,
// to show that the two operands really change places.
class KeyModel {
public:
    std::map<long, double> reg;

    void Run(const std::string& keys) {
        std::istringstream in(keys);
        std::string word;
        double x = 0;
        while (in >> word) {
            std::string operand;
            in >> operand;
            long n = operand == "COS" || operand == "SIN" ? 0 : std::stol(operand);
            if (word == "RCL") x = reg[n];
            else if (word == "STO") reg[n] = x;
            else if (word == "EXC") std::swap(x, reg[n]);
            else if (word == "RC*") x = reg[static_cast<long>(reg[n])];
            else if (word == "ST*") reg[static_cast<long>(reg[n])] = x;
            else if (word == "EX*") std::swap(x, reg[static_cast<long>(reg[n])]);
            else if (word == "SBR") reg[0] = x = x + (operand == "COS" ? 2 : 7);  // CE + base = STO 00
            else FAIL() << "unexpected key " << word;
        }
    }
};

TEST(SwapKeys, ExchangeTheValuesOfEveryKindOfOperand) {
    struct Exchange {
        const char* statement;
        long first;
        long second;
    };
    // A is 11 and the index I 12 when A comes first; X(3) is 05 and Y(2) 09.
    const Exchange exchanges[] = {
        {"SWAP A, X(I)", 11, 5}, {"SWAP X(I), A", 5, 12}, {"SWAP X(I), Y(J)", 5, 9}, {"SWAP A, B", 11, 12}};
    for (const Exchange& e : exchanges) {
        SessionFixture f;
        RunPassOne(f.session, {std::string("1 ") + kArrays});
        std::string keys = CompileSwap(f.session, std::string(e.statement) + " ");
        ASSERT_FALSE(keys.empty()) << e.statement;
        KeyModel model;
        for (long r = 3; r <= 14; ++r) model.reg[r] = 100 + r;
        for (const char* index : {"I", "J"}) {
            long r = f.session.Regs.Find(index);
            if (r >= 0) model.reg[r] = std::string(index) == "I" ? 3 : 2;
        }
        double first = model.reg[e.first];
        double second = model.reg[e.second];
        model.Run(keys);
        EXPECT_EQ(model.reg[e.first], second) << e.statement;
        EXPECT_EQ(model.reg[e.second], first) << e.statement;
    }
}

class DimTest : public ::testing::TestWithParam<Case> {};
// DIM runs in pass 1 and then in pass 2, as in a compilation.
TEST_P(DimTest, ReportsFaults) {
    Case c = GetParam();
    SessionFixture f;
    RunPassOne(f.session, {std::string("1 ") + c.statement});
    EXPECT_EQ(CompileDim(f.session, std::string(c.statement) + " "), c.keys);
    EXPECT_EQ(f.session.PendingMessage, c.message);
    EXPECT_EQ(f.session.errorCount, c.errors);
    EXPECT_EQ(f.session.warningCount, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, DimTest,
    ::testing::Values(Case{"DIM", "", "     P38", 0, 1}, Case{"DIM A(10", "", "                P33", 1},
                      Case{"DIM A)(", "", "                P33", 1}, Case{"DIM A(N)", "", "                P31", 1},
                      Case{"DIM A()", "", "                P31", 1}, Case{"DIM A(40000)", "", "                P31", 1},
                      Case{"DIM A(1E30)", "", "                P31", 1}, Case{"DIM A)", "", "                P32", 1},
                      Case{"DIM A(3), N, F%", ""}, Case{"DIM A, , B,", ""}, Case{"DIM A$, B$(2)", ""}));

std::vector<std::string> Registers(const CompileSession& session) {
    return {session.Regs.entries().begin() + 3, session.Regs.entries().end()};
}

TEST(DimRegisters, NamesAreDeclaredAtTheirLineAfterPassOne) {
    SessionFixture f;
    RunPassOne(f.session, {"10 X = 1", "20 DIM A(3), N, F%"});
    TranslateExpression(f.session, "X");
    CompileDim(f.session, "DIM A(3), N, F% ");
    EXPECT_EQ(Registers(f.session), (std::vector<std::string>{"A(1)", "A(2)", "A(3)", "X", "N"}));
    EXPECT_EQ(f.session.Flags, std::vector<std::string>{"F%"});
}

TEST(DimRegisters, StringsAndArraysKeepTheRegistersOfPassOne) {
    SessionFixture f;
    RunPassOne(f.session, {"10 DIM S$, B(2)", "20 DIM S$, C"});
    CompileDim(f.session, "DIM S$, B(2) ");
    CompileDim(f.session, "DIM S$, C ");
    EXPECT_EQ(Registers(f.session), (std::vector<std::string>{"S$", "S$", "S$", "S$", "B(1)", "B(2)", "C"}));
}

TEST(DimRegisters, AnErrorEndsTheStatement) {
    SessionFixture f;
    CompileDim(f.session, "DIM P, A(N), Q ");
    EXPECT_EQ(Registers(f.session), std::vector<std::string>{"P"});
}

// Only a blank last item is dropped: a blank item between commas is a name like any other, so it
// takes a register once and the names after it keep the registers they get in every compilation.
TEST(DimRegisters, ABlankItemBetweenCommasTakesOneRegister) {
    SessionFixture f;
    CompileDim(f.session, "DIM , R,, S, ");
    CompileDim(f.session, "DIM T,,U ");
    EXPECT_EQ(Registers(f.session), (std::vector<std::string>{"", "R", "S", "T", "U"}));
    EXPECT_EQ(f.session.PendingMessage, "");
}

}  // namespace

// Operands pieced together from fragments that break the statements in every way: each statement
// gives nothing or keys, counts at most one error, and gives nothing after one.
TEST(DeviceStatements, MalformedOperandsNeverCountTwoErrors) {
    const char* fragments[] = {"", ",", ":", "#", "(", ")", "1E999", "-7", "NOT", "K", "X(I)", "ML", "FIX", "2.5"};
    const struct {
        const char* keyword;
        StatementCompiler compile;
    } statements[] = {{"SOUND ", CompileSound}, {"CALL ", CompileCall}, {"CHAIN ", CompileChain},
                      {"SET ", CompileSet},     {"SWAP ", CompileSwap}, {"DIM ", CompileDim}};
    for (const auto& s : statements) {
        for (const char* a : fragments) {
            for (const char* b : fragments) {
                for (const char* c : fragments) {
                    SessionFixture f;
                    RunPassOne(f.session, {"1 DIM X(3)"});
                    std::string statement = std::string(s.keyword) + a + b + " " + c + " ";
                    std::string keys = s.compile(f.session, statement);
                    EXPECT_LE(f.session.errorCount, 1) << statement;
                    if (f.session.errorCount > 0) {
                        EXPECT_EQ(keys, "") << statement;
                    }
                }
            }
        }
    }
}
