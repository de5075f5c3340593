// Whole programs with loops through the compile command: deep nesting, many loops, bad loops.
// The golden programs LOOPS2, LOOPS3, NESTERR and BADLOOPS run with the other golden files.
#include "compiler/files/text_file.h"
#include "tests/compiler/compile_fixture.h"

#include <gtest/gtest.h>

namespace {

// The sample programs with loops that ship in examples/.
TEST(LoopExamples, CompileWithoutMessages) {
    for (const char* name : {"COUNTDN", "UPDOWN"}) {
        SCOPED_TRACE(name);
        auto path = std::filesystem::path(SOURCE_DIR) / "examples" / (std::string(name) + ".bas");
        std::optional<std::string> source = ReadTextFile(path.string());
        ASSERT_TRUE(source);
        CompiledProgram compiled = CompileSource(*source, name);
        EXPECT_EQ(compiled.result.errorCount, 0);
        EXPECT_EQ(compiled.result.warningCount, 0);
    }
}

std::string Number(int n) { return std::to_string(n); }

void ExpectComplete(const CompiledProgram& compiled) {
    ASSERT_EQ(compiled.result.status, CompileStatus::Compiled);
    EXPECT_NE(compiled.listing.find("Steps     :"), std::string::npos);
}

// Each NEXT closes the innermost open loop: the k-th NEXT jumps back to the (31-k)-th FOR.
TEST(DeepLoops, ThirtyNestedForLoopsCloseInnermostFirst) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 30; ++i) lines.push_back(Number(2 * i) + " FOR V" + Number(i) + " = 1 TO 2");
    for (int i = 1; i <= 30; ++i) lines.push_back(Number(100 + i) + " NEXT");
    CompiledProgram compiled = CompileSource(Lines(lines));
    ExpectComplete(compiled);
    EXPECT_EQ(compiled.result.errorCount, 0);
    EXPECT_NE(compiled.program.find("1 STO 32 LBL FIX\r\n1 SUM 32 RCL 32 X/T 2 GE FIX\r\n"), std::string::npos);
    EXPECT_NE(compiled.program.find("1 SUM 03 RCL 03 X/T 2 GE COS\r\n"), std::string::npos);
    EXPECT_EQ(compiled.program.substr(compiled.program.size() - 30), "1 SUM 03 RCL 03 X/T 2 GE COS\r\n");
}

TEST(DeepLoops, ThirtyNestedLoopsOfEveryKind) {
    const char* openers[] = {"FOR V = 1 TO 2", "WHILE X < 2", "DO UNTIL Y%"};
    const char* closers[] = {"NEXT", "WEND", "LOOP"};
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i) lines.push_back(Number(10 + 2 * i) + " " + openers[i % 3]);
    for (int i = 29; i >= 0; --i) lines.push_back(Number(200 - 2 * i) + " " + closers[i % 3]);
    CompiledProgram compiled = CompileSource(Lines(lines));
    ExpectComplete(compiled);
    EXPECT_EQ(compiled.result.errorCount, 0);
}

TEST(DeepLoops, ThirtyLoopsLeftOpenAreReportedOnceEach) {
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i) lines.push_back(Number(10 + i) + (i % 2 ? " DO WHILE X < 2" : " FOR I = 1 TO 2"));
    CompiledProgram compiled = CompileSource(Lines(lines));
    ExpectComplete(compiled);
    EXPECT_EQ(compiled.result.errorCount, 2);
    EXPECT_NE(compiled.listing.find("  39 DO WHILE X < 2\r\nP17\r\nP18\r\n"), std::string::npos);
}

// The calculator has 47 labels: the loops beyond them are reported and their NEXT writes an empty line.
TEST(ManyLoops, TwoHundredLoopsInARow) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 200; ++i) {
        lines.push_back(Number(10 * i) + " FOR I = 1 TO 3");
        lines.push_back(Number(10 * i + 5) + " NEXT I");
    }
    CompiledProgram compiled = CompileSource(Lines(lines));
    ExpectComplete(compiled);
    EXPECT_EQ(compiled.result.errorCount, 200 - 47);
    EXPECT_NE(compiled.listing.find("  480 FOR I = 1 TO 3\r\n       P43 481\r\n  485 NEXT I\r\n  490"),
              std::string::npos);
    EXPECT_NE(compiled.program.find("1 SUM 03 RCL 03 X/T 3 GE =\r\n\r\n\r\n"), std::string::npos);
}

TEST(ManyLoops, TwoHundredNestedLoopsNeverBreakTheCompilation) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 200; ++i) lines.push_back(Number(10 * i) + (i % 2 ? " WHILE I < 3" : " FOR I = 1 TO 3"));
    for (int i = 200; i >= 1; --i) lines.push_back(Number(3000 - i) + (i % 2 ? " WEND" : " NEXT"));
    CompiledProgram compiled = CompileSource(Lines(lines));
    ExpectComplete(compiled);
    EXPECT_EQ(compiled.result.errorCount, 200 - 47);
    EXPECT_EQ(compiled.result.warningCount, 1);  // far more steps than the calculator holds
}

TEST(ManyLoops, BadLoopStatementsNeverBreakTheCompilation) {
    std::vector<std::string> lines;
    const char* bad[] = {"FOR", "FOR I", "FOR I =", "FOR I = 1 TO", "FOR I TO 5", "FOR I = 1 TO 2 STEP",
                         "FOR I = 1 TO 2 STEP -", "FOR ,,, = , TO ,", "DO", "DO WHILE", "UNTIL", "WHILE ,",
                         "DO WHILE NOT", "IF", "IF ,", "IF X THEN", "IF , THEN ,", "IF X% = , THEN 1",
                         "ON", "ON X GOTO ,,,", "ON , GOTO", "NEXT ,", "LOOP ,", "WEND ,"};
    int number = 1;
    for (const char* statement : bad) lines.push_back(Number(number++) + " " + statement);
    CompiledProgram compiled = CompileSource(Lines(lines));
    ExpectComplete(compiled);
    EXPECT_GT(compiled.result.errorCount, 0);
}

}  // namespace
