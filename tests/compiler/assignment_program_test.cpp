#include "compiler/files/text_file.h"
#include "tests/compiler/compile_fixture.h"

#include <gtest/gtest.h>

namespace {

// The subroutines of a program that appends to a string.
const char* const kAppendSubroutines[] = {
    "// ===== for alphanumeric strings =====",
    "LBL ( 0 STO 01 X/T RC* 00 / 1 0 0 = INV INT INV EQ STF 1 STO 01",
    "LBL GTO RC* 00 INV EQ SBR RCL 02 X/T RCL 00 EQ IFF 0 X/T 1 INV SUM 00 GTO GTO",
    "LBL SBR RC* 00 / RCL 01 / 1 0 0 = INV INT INV EQ ) 1 0 0 PRD 01 GTO SBR",
    "LBL ) 1 0 0 INV PRD 01 1 X/T RCL 01 GE STF 1 SUM 00 LBL IFF 8 INV LOG STO 01 LBL STF RTN",
};

std::vector<std::string> Prologue() {
    std::vector<std::string> lines{"GTO 00 97", ""};  // the jump over the subroutines, no arrays
    for (const char* line : kAppendSubroutines) lines.push_back(line);
    lines.push_back("");
    return lines;
}

// A shorter text over a longer one leaves nothing of the longer behind, and a copy takes all four registers.
TEST(AssignmentProgram, DeclaredStringsKeepNoOldText) {
    CompiledProgram compiled = CompileSource(Lines({"10 DIM A$, B$", "20 LET A$ = \"HELLO WORLD\"", "30 LET A$ = \"AB\"",
                                                    "40 LET B$ = A$", "50 LET B$ = B$ & \"C\"", "60 LET A$ = \"\"",
                                                    "70 END"}));
    ASSERT_EQ(compiled.result.status, CompileStatus::Compiled);
    EXPECT_EQ(compiled.result.errorCount, 0);
    EXPECT_EQ(compiled.result.warningCount, 0);
    std::vector<std::string> program = Prologue();
    for (const char* line : {"2 3 1 7 2 7 2 7 3 2 STO 03", "0 0 4 3 3 2 3 5 2 7 STO 04", "1 6 0 0 0 0 0 0 0 0 STO 05",
                             "0 STO 06", "",  // HELLO WORLD
                             "1 3 1 4 0 0 0 0 0 0 STO 03", "0 STO 04", "0 STO 05", "0 STO 06", "",  // AB
                             "RCL 03 STO 07", "RCL 04 STO 08", "RCL 05 STO 09", "RCL 06 STO 10", "",
                             "7 STO 02 1 0 STO 00 SBR ( 1 5 * RCL 01 = SM* 00", "0 STO 03 STO 04 STO 05 STO 06", "R/S"})
        program.push_back(line);
    EXPECT_EQ(compiled.program, Lines(program));
    EXPECT_EQ(compiled.result.stepCount, 3 + 94 + (3 * 12 + 3) + (12 + 3 * 3) + 4 * 4 + 17 + 9 + 1);
}

TEST(AssignmentProgram, BadStatementsAreReportedAndTheRestCompiles) {
    CompiledProgram compiled = CompileSource(Lines({
        "10 LET X 5", "20 LET = 5", "30 LET A, B = 1", "40 LET A$ = \"" + std::string(3000, 'Z') + "\"",
        "50 LET OK% = MAYBE", "60 LET A$ = A$ & B$ & C$ & D$", "70 LET", "80 LET X(", "90 LET (=)", "100 LET X = CALL",
        "110 LET X = CALL(A:ZZ#1)", "120 LET Y = 1", "130 END",
    }));
    ASSERT_EQ(compiled.result.status, CompileStatus::Compiled);
    EXPECT_EQ(compiled.result.errorCount, 10);
    EXPECT_EQ(compiled.result.warningCount, 1);  // the long literal for a string of one register
    for (const char* expected : {"  10 LET X 5\r\n       P22\r\n", "  20 LET = 5\r\n       P31\r\n",
                                 "  30 LET A, B = 1\r\n       P31\r\n", "ZZZ\"\r\n           P59 A$\r\n",
                                 "  50 LET OK% = MAYBE\r\n       P31\r\n", "D$\r\n       P41\r\n", "  70 LET\r\n       P22\r\n",
                                 "  80 LET X(\r\n       P22\r\n", "  90 LET (=)\r\n       P31\r\n",
                                 "  100 LET X = CALL\r\n         P20 \r\n", "  110 LET X = CALL(A:ZZ#1)\r\n         P20 ZZ\r\n",
                                 "  120 LET Y = 1\r\n  130 END\r\n"})
        EXPECT_NE(compiled.listing.find(expected), std::string::npos) << expected;
    EXPECT_NE(compiled.temporary.find("Basic Line 120\r\n1 STO 05\r\n"), std::string::npos);
}

// The sample program with strings that ships in examples/.
TEST(AssignmentProgram, StarsExampleCompilesWithoutMessages) {
    auto path = std::filesystem::path(SOURCE_DIR) / "examples" / "STARS.bas";
    std::optional<std::string> source = ReadTextFile(path.string());
    ASSERT_TRUE(source);
    CompiledProgram compiled = CompileSource(*source, "STARS");
    EXPECT_EQ(compiled.result.errorCount, 0);
    EXPECT_EQ(compiled.result.warningCount, 0);
    // "STARS" & ":" is one literal over T$'s four registers; a star is appended to R$ (07..10).
    EXPECT_NE(compiled.program.find("3 6 3 7 1 3 3 5 3 6 STO 03\r\n7 2 0 0 0 0 0 0 0 0 STO 04\r\n0 STO 05\r\n0 STO 06\r\n"),
              std::string::npos);
    EXPECT_NE(compiled.program.find("7 STO 02 1 0 STO 00 SBR ( 5 1 * RCL 01 = SM* 00\r\n1 SUM 11\r\n"), std::string::npos);
}

}  // namespace
