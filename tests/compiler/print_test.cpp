#include "compiler/driver/labels.h"
#include "compiler/statements/print.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>


namespace {

struct Case {
    const char* statement;
    std::string keys;
    const char* message = "";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.statement; }

// A fresh compilation in which pass 1 declared A$ (registers 03-06) and the formats of lines 100 and 110.
struct PrintSession : SessionFixture {
    PrintSession() {
        for (int i = 0; i < 4; ++i) session.Regs.Append("A$");
        session.Using = {"100 ###.##", "110 #.###^^^", "120 ##.#.#", "1000 ####"};
    }
};

class PrintFresh : public ::testing::TestWithParam<Case> {};
class PrintDeclared : public ::testing::TestWithParam<Case> {};

TEST_P(PrintFresh, GivesTheKeys) {
    SessionFixture f;
    EXPECT_EQ(CompilePrint(f.session, GetParam().statement), GetParam().keys);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

TEST_P(PrintDeclared, GivesTheKeys) {
    PrintSession f;
    EXPECT_EQ(CompilePrint(f.session, GetParam().statement), GetParam().keys);
    EXPECT_EQ(f.session.PendingMessage, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, PrintFresh,
    ::testing::Values(Case{"PRINT ", " ADV"}, Case{"PRINT X ", " RCL 03 PRT"}, Case{"PRINT X; Y ", " RCL 03 PRT RCL 04 PRT"},
                      Case{"PRINT X, Y ", " RCL 03 PRT RCL 04 PRT"}, Case{"PRINT A, B+1 ", " RCL 03 PRT RCL 04 + 1 = PRT"},
                      Case{"print X ", " RCL 03 PRT"}, Case{"PRINT DATE() ", " 1 3 NOW PRT"},
                      Case{"PRINT F% ", "", "             P19 F%"}, Case{"PRINT X, F% ", "", "             P19 F%"},
                      // The comma of RND's two bounds is no item's end (it left «RND(1»: P33).
                      Case{"PRINT RND(1, 6) ", " 1 X/T 6 RND PRT"}, Case{"PRINT X, RND(1,6) ", " RCL 03 PRT 1 X/T 6 RND PRT"},
                      Case{"PRINT 2 * RND(1, 6), X ", " 2 * 1 X/T 6 RND = PRT RCL 03 PRT"},
                      // A failing item leaves the translator's message and no partial keys.
                      Case{"PRINT X, (A ", "", "         P33"}, Case{"PRINT ; ", "", "         P27"}));

INSTANTIATE_TEST_SUITE_P(
    Using, PrintDeclared,
    ::testing::Values(Case{"PRINT USING \"###.##\", X ", " FIX 2 RCL 07 PRT FIX 9"},
                      Case{"PRINT USING \"##.##^^^\", X ", " ENG FIX 2 RCL 07 PRT INV ENG FIX 9"},
                      Case{"PRINT USING \"###\", X ", " RCL 07 PRT"}, Case{"PRINT USING \"#.\"; X ", " FIX 0 RCL 07 PRT FIX 9"},
                      Case{"PRINT USING \"#.##########\", X ", " RCL 07 PRT"},  // ten decimals: no FIX
                      Case{"PRINT USING \"\", X ", " RCL 07 PRT"},
                      Case{"PRINT USING 100, X ", " FIX 2 RCL 07 PRT FIX 9"}, Case{"PRINT USING 110; X ", " ENG FIX 3 RCL 07 PRT INV ENG FIX 9"},
                      Case{"PRINT USING \"#.#\"; \"X=\"; X ", " FIX 1 OP 00 4 4 6 4 OP 04 RCL 07 OP 06 FIX 9"},
                      Case{"PRINT USING \"#.#\", \"AB\" ", " FIX 1 OP 00 \r\n1 3 1 4 OP 03\r\nOP 55 FIX 9"},
                      // A comment line stays a line of its own after the format keys.
                      Case{"PRINT USING \"#.#\", \"RESULT =\"; X ",
                           "FIX 1\r\n// RESULT =\r\nHIR 00 OP 00 \r\n3 5 1 7 3 6 4 1 2 7 OP 01\r\n3 7 0 0 6 4 0 0 0 0 OP 02\r\nOP 05\r\nRCL 07 PRT FIX 9"},
                      Case{"PRINT USING \"##.#.#\", X ", "", "                P40"},
                      Case{"PRINT USING \"##X\", X ", "", "                P40"},
                      Case{"PRINT USING \"##.##^^\", X ", "", "                P40"},
                      Case{"PRINT USING ##.##, X ", "", "                P40"},
                      Case{"PRINT USING \"##.##, X ", "", "                P40"},
                      Case{"PRINT USING 120, X ", "", "                P40"},  // declared, but two points
                      Case{"PRINT USING 10, X ", "", "                P40"},  // only line 100 begins with 10
                      Case{"PRINT USING 999, X ", "", "                P40"},
                      // A plot keeps no display format.
                      Case{"PRINT USING \"#.#\", TAB(5); \"*\" ", "5 OP 07"}));

INSTANTIATE_TEST_SUITE_P(
    OneItem, PrintFresh,
    ::testing::Values(
        Case{"PRINT \"HELLO WORLD!\" ", Keys({"// HELLO WORLD!", "HIR 00 OP 00 ", "2 3 1 7 2 7 2 7 3 2 OP 01",
                                              "4 3 3 2 3 5 2 7 OP 02", "1 6 7 3 0 0 0 0 0 0 OP 03", "OP 05 HIR 10"})},
        // Equal pieces are loaded once: the display still holds their codes.
        Case{"PRINT \"===============\" ", Keys({"// ===============", "HIR 00 OP 00 ", "6 4 6 4 6 4 6 4 6 4 OP 01",
                                                 "OP 02", "OP 03", "OP 05 HIR 10"})},
        // The print key's HIR 10 gives the display its old value back: the next line loads the codes again.
        Case{"PRINT \"=========================\" ",
             Keys({"// =========================", "HIR 00 OP 00 ", "6 4 6 4 6 4 6 4 6 4 OP 01", "OP 02", "OP 03", "OP 04",
                   "OP 05 HIR 10", "HIR 00 OP 00 ", "6 4 6 4 6 4 6 4 6 4 OP 01", "OP 05 HIR 10"})},
        Case{"PRINT \"HI\" ", Keys({" OP 00 ", "2 3 2 4 OP 03", "OP 55"})},
        Case{"PRINT \"~~\" ", Keys({" OP 00 ", "0 OP 03", "OP 55"})},
        Case{"PRINT \"0123456789\" ", Keys({" OP 00 ", "0 1 0 2 0 3 0 4 0 5 OP 03", "0 6 0 7 1 0 1 1 1 2 OP 04", "OP 55"})},
        Case{"PRINT \"ABCDEF\" ", Keys({" OP 00 ", "1 3 1 4 1 5 1 6 1 7 OP 03", "2 1 0 0 0 0 0 0 0 0 OP 04", "OP 55"})},
        Case{"PRINT \"\" ", Keys({" OP 00 ", "OP 55"})},
        // Blank pieces load nothing; a print line of 20 characters, then a second line.
        Case{"PRINT \"     ABCDEFGHIJKLMNOPQRST\" ",
             Keys({"// ABCDEFGHIJKLMNOPQRST", "HIR 00 OP 00 ", "1 3 1 4 1 5 1 6 1 7 OP 02", "2 1 2 2 2 3 2 4 2 5 OP 03",
                   "2 6 2 7 3 0 3 1 3 2 OP 04", "OP 05 HIR 10", "HIR 00 OP 00 ", "3 3 3 4 3 5 3 6 3 7 OP 01",
                   "OP 05 HIR 10"})},
        // Separators inside a literal belong to its text.
        Case{"PRINT \"A,B\" ", Keys({" OP 00 ", "1 3 5 7 1 4 OP 03", "OP 55"})}, Case{"PRINT \"A;B\"; X ", " OP 00 1 3 1 4 OP 04 RCL 03 OP 06"},
        Case{"PRINT CHR(13) ", "HIR 00 OP 00 1 3 OP 01 OP 05 HIR 10"},
        Case{"PRINT CHR$(13) ", "HIR 00 OP 00 1 3 OP 01 OP 05 HIR 10"},
        Case{"PRINT ASC(\"A\") ", " 1 3 PRT"}, Case{"PRINT DATE(\"yyyy\") ", " 1 0 NOW PRT"},
        Case{"PRINT TIME$(\"hh:mm\") ", " 2 4 NOW PRT"},
        Case{"PRINT B$ ", "HIR 00 OP 00 RCL 03 OP 01 OP 05 HIR 10", "             P59 B$"},
        Case{"PRINT DATE(\"dd\") ", "", "         P19 \"dd\""}));

INSTANTIATE_TEST_SUITE_P(
    Strings, PrintDeclared,
    ::testing::Values(Case{"PRINT A$ ", "HIR 00 OP 00 RCL 03 OP 01 RCL 04 OP 02 RCL 05 OP 03 RCL 06 OP 04 OP 05 HIR 10"},
                      Case{"PRINT A$; B$ ", Keys({"HIR 00 OP 00 RCL 03 OP 01", "RCL 07 OP 02 OP 05 HIR 10"})}));

INSTANTIATE_TEST_SUITE_P(
    TwoItems, PrintFresh,
    ::testing::Values(
        Case{"PRINT \"X=\"; X ", " OP 00 4 4 6 4 OP 04 RCL 03 OP 06"},
        Case{"PRINT \"X=\", X ", " OP 00 4 4 6 4 OP 04 RCL 03 OP 06"},
        Case{"PRINT \"AB\"; \"CD\" ", Keys({"HIR 00 OP 00 ", "1 3 1 4 OP 01", "1 5 1 6 OP 02 OP 05 HIR 10"})},
        Case{"PRINT \"A\"; CHR(14) ", Keys({"HIR 00 OP 00 ", "1 3 OP 01", "1 4 OP 02 OP 05 HIR 10"})},
        Case{"PRINT CHR(\"A\"); \"B\" ", Keys({"HIR 00 OP 00 ", "1 3 OP 01", "1 4 OP 02 OP 05 HIR 10"})},
        Case{"PRINT X; Y ", " RCL 03 PRT RCL 04 PRT"},
        Case{"PRINT X; CHR(Y) ", Keys({"RCL 03 PRT", "RCL 04 PRT"})},
        Case{"PRINT X; Y$ ", Keys({"RCL 03 PRT", "HIR 00 OP 00 RCL 04 OP 01 OP 05 HIR 10"})},
        Case{"PRINT X$; Y ", Keys({"HIR 00 OP 00 RCL 03 OP 01 OP 05 HIR 10", "RCL 04 PRT"})},
        Case{"PRINT X$; Y$ ", Keys({"HIR 00 OP 00 RCL 03 OP 01", "RCL 04 OP 02 OP 05 HIR 10"})},
        Case{"PRINT X$; \"CM\" ", Keys({"HIR 00 OP 00 ", "RCL 03 OP 01 ", "1 5 3 0 OP 02 OP 05 HIR 10"})},
        Case{"PRINT X; \"CM\" ", Keys({"RCL 03 PRT", "HIR 00 OP 00 ", "1 5 3 0 OP 02 OP 05 HIR 10"})},
        Case{"PRINT RND(1,6); \"$\" ", Keys({"1 X/T 6 RND PRT", "HIR 00 OP 00 ", "5 2 OP 02 OP 05 HIR 10"})},
        Case{"PRINT \"N\"; RND(1, 6) ", " OP 00 3 1 OP 04 1 X/T 6 RND OP 06"},
        // The comma after a call with one bound separates the items.
        Case{"PRINT RND(6); \"X\" ", Keys({"0 X/T 6 RND PRT", "HIR 00 OP 00 ", "4 4 OP 02 OP 05 HIR 10"})},
        // A text without printable characters loads blanks, not what the display holds.
        Case{"PRINT \"\"; X ", " OP 00 0 OP 04 RCL 03 OP 06"},
        Case{"PRINT \"\"; \"AB\" ", Keys({"HIR 00 OP 00 ", "0 OP 01", "1 3 1 4 OP 02 OP 05 HIR 10"})},
        Case{"PRINT X; \"\" ", Keys({"RCL 03 PRT", "HIR 00 OP 00 ", "0 OP 02 OP 05 HIR 10"})},
        Case{"PRINT X$; \"~\" ", Keys({"HIR 00 OP 00 ", "RCL 03 OP 01 ", "0 OP 02 OP 05 HIR 10"})},
        Case{"PRINT \"X\"; F% ", "", "             P19 F%"},
        Case{"PRINT \"A\"; \"B\"; \"C\" ", "", "             P19 \"C\""}));

// A text and then a value: the text is printed first, then the value as what it is.
INSTANTIATE_TEST_SUITE_P(
    TextThenValue, PrintFresh,
    ::testing::Values(
        Case{"PRINT \"TOTL\"; X ", " OP 00 3 7 3 2 3 7 2 7 OP 04 RCL 03 OP 06"},
        Case{"PRINT \"TOTAL\"; X ", Keys({"// TOTAL", "HIR 00 OP 00 ", "3 7 3 2 3 7 1 3 2 7 OP 01", "OP 05", "RCL 03 PRT"})},
        Case{"PRINT \"TOTAL:\"; X+1 ", Keys({"// TOTAL:", "HIR 00 OP 00 ", "3 7 3 2 3 7 1 3 2 7 OP 01", "7 2 0 0 0 0 0 0 0 0 OP 02",
                                             "OP 05", " RCL 03 + 1 = PRT"})},
        Case{"PRINT \"NAME\"; N$ ", Keys({"// NAME", "HIR 00 OP 00 ", "3 1 1 3 3 0 1 7 0 0 OP 01", "OP 05",
                                          " OP 00 RCL 03 OP 04 OP 05 HIR 10"})},
        Case{"PRINT \"\"; N$ ", Keys({"// ", " OP 00 RCL 03 OP 04 OP 05 HIR 10"})},
        // Without HIR 10 between the lines the display keeps the codes.
        Case{"PRINT \"=========================\"; X ",
             Keys({"// =========================", "HIR 00 OP 00 ", "6 4 6 4 6 4 6 4 6 4 OP 01", "OP 02", "OP 03", "OP 04",
                   "OP 05", "HIR 00 OP 00 ", "OP 01", "OP 05", "RCL 03 PRT"})}));

INSTANTIATE_TEST_SUITE_P(
    Tabulation, PrintFresh,
    ::testing::Values(Case{"PRINT TAB(5); \"*\" ", "5 OP 07"}, Case{"PRINT TAB(A); \"*\" ", "RCL 03 OP 07"},
                      Case{"PRINT TAB(A+1); \".\" ", " RCL 03 + 1 = OP 77"},
                      Case{"PRINT TAB(5); \"AB\" ", Keys({" OP 00 ", "1 3 1 4 0 0 0 0 0 0 OP 04", "OP 55"})},
                      Case{"PRINT TAB(2); CHR(13) ", Keys({" OP 00 ", "1 3 OP 03", "OP 55"})},
                      Case{"PRINT TAB(5); X ", " RCL 03 PRT"},
                      Case{"PRINT TAB(5); B$ ", "HIR 00 OP 00 RCL 03 OP 01 OP 05 HIR 10", "             P59 B$"},
                      Case{"PRINT TAB(5); F% ", "", "             P19 F%"},
                      // The compiler lays the text out, so its column must be known then.
                      Case{"PRINT TAB(N); \"AB\" ", "", "             P19 TAB(N)"},
                      Case{"PRINT TAB(5) ", "", "             P19 TAB(5)"},
                      Case{"PRINT TAB(A; \"*\" ", "", "             P19 TAB(A"}));

TEST(PrintRegisters, NewVariablesInSourceOrder) {
    SessionFixture f;
    CompilePrint(f.session, "PRINT B$; A ");
    EXPECT_EQ(f.session.Regs.Find("B$"), 3);
    EXPECT_EQ(f.session.Regs.Find("A"), 4);
}

// Whatever the statement, it never breaks, and a statement with an error gives no keys.
TEST(PrintRobustness, OddStatements) {
    const std::vector<std::string> words = {"PRINT", "USING", "TAB(", "CHR$(", "CHR(", "ASC(", "DATE(", "TIME$(", "RND(",
                                            "\"", "\"*\"", "\"HELLO WORLD, AGAIN\"", "A$", "X", "F%", "1E300", "-",
                                            "(", ")", ",", ";", " ", "100", "\"#.#^^^\"", "^", "\xE9", ":"};
    for (const std::string& statement : RandomStatements("PRINT", words, 4, 8, 3000)) {
        PrintSession f;
        SCOPED_TRACE(statement);
        std::string keys = CompilePrint(f.session, statement + " ");
        if (f.session.errorCount > 0) EXPECT_EQ(keys, "");
        else EXPECT_NE(keys, "");
    }
}

}  // namespace
