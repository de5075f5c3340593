// Keys of forms that used to compute something else than their source says on the calculator:
// the prologue run first, array addresses completing the caller's operations, index expressions,
// arguments in parentheses, flags and registers beyond the calculator's, labels cut short, a
// format outliving its PRINT, statements lost without a word.
#include "compiler/driver/labels.h"
#include "compiler/expressions/expression.h"
#include "compiler/statements/print.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>

namespace {

struct ProgramCase {
    const char* what;
    std::vector<std::string> source;
    std::string wanted;  // a piece the program file holds
    std::string message = {};  // a line the listing holds, or empty for no message at all
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.what; }

bool HasMessage(const std::string& listing) {
    return listing.find("\r\n   P") != std::string::npos || listing.find("\r\n       P") != std::string::npos ||
           listing.find("\r\n         P") != std::string::npos || listing.find("\r\nP") != std::string::npos;
}

class ComputingProgram : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ComputingProgram, HasTheKeysAndMessage) {
    const ProgramCase& c = GetParam();
    CompiledProgram compiled = CompileSource(Lines(c.source));
    EXPECT_NE(compiled.program.find(c.wanted), std::string::npos) << compiled.program;
    std::string body = ListingBody(compiled.listing);
    if (c.message.empty())
        EXPECT_FALSE(HasMessage(body)) << body;
    else
        EXPECT_NE(body.find("\r\n" + c.message + "\r\n"), std::string::npos) << body;
}

INSTANTIATE_TEST_SUITE_P(
    Prologue, ComputingProgram,
    ::testing::Values(
        // LBL COS STO 00 2 SUM 00 RTN: eight steps, so the first line is step 011.
        ProgramCase{"array", {"10 DIM A(5)", "20 PRINT A(1)"}, "GTO 00 11\r\n// ===== A(n) =====\r\n LBL COS STO 00 2 SUM 00 RTN\r\n\r\nRCL 03 PRT"},
        // The string subroutines (91 steps) follow the empty array part.
        ProgramCase{"string", {"10 DIM N$", "20 END"}, "GTO 00 94\r\n\r\n// ===== for alphanumeric strings"},
        ProgramCase{"none", {"10 PRINT 1"}, "\r\n1 PRT\r\n"}));

INSTANTIATE_TEST_SUITE_P(
    ArrayElements, ComputingProgram,
    ::testing::Values(
        ProgramCase{"sum", {"10 DIM A(5)", "20 LET S = S + A(I)"}, "RCL 08 + RCL 09 SBR COS RC* 00 = STO 08"},
        ProgramCase{"index sum", {"10 DIM A(5)", "20 LET K = A(J+1)"}, "( RCL 09 + 1 ) SBR COS RC* 00 STO 08"},
        ProgramCase{"index after pending", {"10 DIM A(5)", "20 LET K = 2 * A(J-1) + 1"},
                    "2 * ( RCL 09 - 1 ) SBR COS RC* 00 + 1 = STO 08"},
        ProgramCase{"index element", {"10 DIM A(5), B(5)", "20 LET K = A(B(I))"},
                    "RCL 14 SBR SIN RC* 00 SBR COS RC* 00 STO 13"},
        ProgramCase{"index target", {"10 DIM A(5)", "20 LET A(J+1) = 7"}, "( RCL 08 + 1 ) SBR COS 7 ST* 00"},
        ProgramCase{"refused index", {"10 DIM A(5)", "20 LET K = A(J+)"}, "\r\n\r\n", "         P19 +"},
        // Deeper parentheses go to the nested translator, which computes the index as well.
        ProgramCase{"nested", {"10 DIM A(5)", "20 LET K = 2 * ((A(J+1)) + (1))"},
                    "2 * ( ( ( RCL 09 + 1 ) SBR COS RC* 00 ) + ( 1 ) ) =  STO 08"},
        // An index holding parentheses of its own runs to the one that closes the element's.
        ProgramCase{"nested element index", {"10 DIM A(5), B(5)", "20 LET K = 2 * ((A(B(I))) + (1))"},
                    "2 * ( ( RCL 14 SBR SIN RC* 00 SBR COS RC* 00 ) + ( 1 ) ) =  STO 13"}));

INSTANTIATE_TEST_SUITE_P(
    Arguments, ComputingProgram,
    ::testing::Values(
        ProgramCase{"parenthesised", {"10 LET R = SQR((A-B)*(A-B)+3)"},
                    "( RCL 04 - RCL 05 ) * ( RCL 04 - RCL 05 ) + 3 = SQR STO 03"},
        ProgramCase{"element", {"10 DIM X(3)", "20 LET R = SQR(X(I))"}, "RCL 07 SBR COS RC* 00 SQR STO 06"},
        ProgramCase{"after pending", {"10 LET R = 1 + INT((A+1)/2)"}, "1 + ( ( RCL 04 + 1 ) / 2 ) INT = STO 03"},
        // A statement with an error generates nothing, not the keys before the error.
        ProgramCase{"error", {"10 FOR I = 1 TO A+", "20 NEXT"}, "\r\n\r\n", "         P19 +"}));

INSTANTIATE_TEST_SUITE_P(
    Flags, ComputingProgram,
    ::testing::Values(ProgramCase{"eighth", {"10 DIM A%, B%, C%, D%, E%, F%, G%", "20 LET H% = TRUE"}, "STF 07"},
                      ProgramCase{"ninth", {"10 DIM A%, B%, C%, D%, E%, F%, G%, H%", "20 LET I% = TRUE", "30 END"},
                                  "\r\n\r\nR/S", "       P44 I%"},
                      ProgramCase{"ninth in IF", {"10 DIM A%, B%, C%, D%, E%, F%, G%, H%", "20 IF I% THEN 10"},
                                  "\r\n\r\n", "       P44 I%"}));

INSTANTIATE_TEST_SUITE_P(
    Countdown, ComputingProgram,
    ::testing::Values(ProgramCase{"register 03", {"10 FOR I = 9 TO 1 STEP -1", "20 NEXT"}, "DSZ 03 COS"},
                      ProgramCase{"register 10",
                                  {"10 DIM A(7)", "20 FOR I = 9 TO 1 STEP -1", "30 NEXT"},
                                  "1 INV SUM 10 1 X/T  RCL 10 GE SIN"}));

INSTANTIATE_TEST_SUITE_P(
    Labels, ComputingProgram,
    ::testing::Values(
        ProgramCase{"four letters", {"10 PRINT \"TOTL\"; T"}, "OP 00 3 7 3 2 3 7 2 7 OP 04 RCL 03 OP 06"},
        // Five letters do not fit OP 06's label: the text has its own line, then the value.
        ProgramCase{"five letters", {"10 PRINT \"TOTAL\"; T"},
                    "// TOTAL\r\nHIR 00 OP 00 \r\n3 7 3 2 3 7 1 3 2 7 OP 01\r\nOP 05\r\nRCL 03 PRT"},
        ProgramCase{"declared string", {"10 DIM R$", "20 PRINT R$; N"},
                    "HIR 00 OP 00 RCL 03 OP 01 RCL 04 OP 02 RCL 05 OP 03 RCL 06 OP 04 OP 05 HIR 10\r\nRCL 07 PRT"},
        ProgramCase{"plain string", {"10 PRINT R$; N"}, "HIR 00 OP 00 RCL 03 OP 01 OP 05 HIR 10\r\nRCL 04 PRT"}));

INSTANTIATE_TEST_SUITE_P(
    Formats, ComputingProgram,
    ::testing::Values(ProgramCase{"standard", {"10 PRINT USING \"##.##\", X"}, "FIX 2 RCL 03 PRT FIX 9"},
                      ProgramCase{"after SET", {"10 SET FIX 3", "20 PRINT USING \"##.##\", X"}, "FIX 2 RCL 03 PRT FIX 3"},
                      ProgramCase{"after SET off", {"10 SET FIX 3, NOT FIX", "20 PRINT USING \"##.##\", X"},
                                  "FIX 2 RCL 03 PRT FIX 9"},
                      ProgramCase{"engineering", {"10 PRINT USING \"#.#^^^\", X"}, "ENG FIX 1 RCL 03 PRT INV ENG FIX 9"},
                      ProgramCase{"engineering kept", {"10 SET ENG", "20 PRINT USING \"#.#^^^\", X"},
                                  "ENG FIX 1 RCL 03 PRT FIX 9"},
                      ProgramCase{"no FIX", {"10 PRINT USING \"###\", X"}, "\r\nRCL 03 PRT\r\n"},
                      ProgramCase{"long text", {"10 PRINT USING \"#.#\"; \"A LONG LABEL\"; X"},
                                  "FIX 1\r\n// A LONG LABEL\r\n"}));

INSTANTIATE_TEST_SUITE_P(
    Statements, ComputingProgram,
    ::testing::Values(ProgramCase{"LET left out", {"10 S = 0", "20 PRINT S"}, "\r\nRCL 03 PRT", "   P47 S"},
                      ProgramCase{"element without LET", {"10 A(I) = 0"}, "", "   P47 A(I)"},
                      ProgramCase{"unknown word", {"10 XYZ 5", "20 END"}, "R/S", "   P46 XYZ"},
                      ProgramCase{"glued keyword", {"10 GOTO100"}, "", "   P46 GOTO100"},
                      ProgramCase{"ON without GOTO or GOSUB", {"10 ON X 100"}, "", "       P62 X 100"}));

INSTANTIATE_TEST_SUITE_P(
    Devices, ComputingProgram,
    ::testing::Values(ProgramCase{"random duration", {"10 SOUND 440, RND(1,6)"}, "1 X/T 6 RND X/T 1 3 0 4 SND"},
                      ProgramCase{"scaled random", {"10 SOUND 440, 2*RND(1,6)"}, "2 * 1 X/T 6 RND = X/T 1 3 0 4 SND"},
                      ProgramCase{"third operand", {"10 SOUND 440, 2, 3"}, "", "       P31"},
                      ProgramCase{"refused duration", {"10 SOUND 440, A+"}, "", "         P20 A+"},
                      ProgramCase{"refused program", {"10 CHAIN A+"}, "", "         P20 A+"},
                      ProgramCase{"refused call", {"10 CALL A:(B"}, "", "         P20 (B"}));

// A refused operand counts one error, not the translator's and the statement's.
TEST(DeviceOperands, ARefusedOperandIsOneError) {
    for (const char* line : {"10 SOUND 440, A+", "10 CHAIN A+", "10 CALL A:(B"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(CompileSource(Lines({line})).result.errorCount, 1);
    }
}

TEST(Statements, AnUnknownWordIsAWarningAndLetAnError) {
    CompiledProgram unknown = CompileSource(Lines({"10 XYZ 5"}));
    EXPECT_EQ(unknown.result.warningCount, 1);
    EXPECT_EQ(unknown.result.errorCount, 0);
    CompiledProgram noLet = CompileSource(Lines({"10 S = 0"}));
    EXPECT_EQ(noLet.result.errorCount, 1);
}

// 480 steps are shared with the registers, 80 steps for each block of ten.
TEST(Memory, AProgramBeyondTheMemoryIsWarned) {
    auto program = [](int registers, int prints) {
        std::vector<std::string> lines;
        for (int i = 0; i < registers - 3; ++i) lines.push_back(std::to_string(10 + i) + " LET V" + std::to_string(i) + " = 1");
        for (int i = 0; i < prints; ++i) lines.push_back(std::to_string(1000 + i) + " PRINT 1");
        return CompileSource(Lines(lines));
    };
    // 20 registers (160 steps) and 17 * 3 + 269 * 1... counted below from the step count itself.
    CompiledProgram fits = program(20, 0);
    EXPECT_EQ(fits.result.warningCount, 0);
    CompiledProgram full = program(60, 0);  // 57 assignments of 3 steps and 480 steps of registers
    EXPECT_EQ(full.result.warningCount, 1);
    EXPECT_NE(full.listing.find("\r\nP45 171 + 480 > 480\r\n"), std::string::npos) << ListingBody(full.listing);
    int steps = fits.result.stepCount;  // 17 assignments, 51 steps
    CompiledProgram edge = program(20, (480 - 160 - steps) / 2);
    EXPECT_EQ(edge.result.warningCount, 0) << edge.result.stepCount;
    CompiledProgram over = program(20, (480 - 160 - steps) / 2 + 1);
    EXPECT_EQ(over.result.warningCount, 1) << over.result.stepCount;
}

// A program that names no variable uses no register: all 480 steps are its own.
TEST(Memory, AProgramWithoutVariablesHasAllTheSteps) {
    std::vector<std::string> lines;
    for (int i = 0; i < 240; ++i) lines.push_back(std::to_string(10 + i) + " PRINT 1");
    EXPECT_EQ(CompileSource(Lines(lines)).result.warningCount, 0);
    lines.push_back("300 END");
    EXPECT_EQ(CompileSource(Lines(lines)).result.warningCount, 1);
}

TEST(PrologueJump, AddressesTheStepAfterThePrologue) {
    EXPECT_EQ(PrologueJump(0), "");
    EXPECT_EQ(PrologueJump(8), "GTO 00 11\r\n");
    EXPECT_EQ(PrologueJump(120), "GTO 01 23\r\n");
}

}  // namespace
