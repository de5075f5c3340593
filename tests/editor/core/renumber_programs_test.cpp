#include "compiler/files/text_file.h"
#include "editor/core/program_lines.h"
#include "editor/core/renumber.h"
#include "fuzz/program_generator.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace velmora;

namespace {

struct Compiled {
    ProgramRun run;       // the completion message and the exit code
    std::string program;  // NAME.t58
};

Compiled CompileWithKorvixc(const std::string& source, const std::string& name, const std::string& folderName) {
    auto folder = FreshTestFolder(folderName);
    std::string path = (folder / (name + ".bas")).string();
    WriteTextFile(path, source);
    Compiled compiled;
    compiled.run = RunBuiltProgram("korvixc", {"--temp", folder.string(), "--lang", "EN", path});
    compiled.program = ReadTextFile((folder / (name + ".t58")).string()).value_or("");
    return compiled;
}

// Programs made for renumbering: each holds a form whose targets are easily got wrong.
const std::vector<std::pair<std::string, std::string>> kMadePrograms = {
    {"LASTLINE", "10 LET N = 3\r\n20 LET N = N - 1\r\n30 IF N > 0 THEN 20\r\n40 GOTO 10"},
    {"USING", "10 : USING \"##.##\"\r\n20 LET X = 3.14159\r\n30 PRINT USING 10, X\r\n40 PRINT USING 10, 20\r\n"
              "50 PRINT USING 10, 10\r\n60 END\r\n"},
    {"QUOTED", "10 PRINT \"PRESS GOTO 10 NOW\"\r\n20 DIM A$\r\n30 LET A$ = \" GOTO 10 \"\r\n40 PRINT A$\r\n"
               "50 GOTO 10\r\n"},
    {"ONGOTO", "10 INPUT \"KEY\"; K\r\n20 ON K GOTO 40,60,80\r\n30 GOTO 10\r\n40 PRINT 1\r\n50 GOTO 10\r\n"
               "60 GOSUB 100\r\n70 GOTO 10\r\n80 END\r\n100 PRINT 2\r\n110 RETURN\r\n"},
    {"LINE999", "10 GOSUB 999\r\n20 IF A% THEN 999\r\n30 END\r\n999 PRINT 9\r\n1000 RETURN\r\n"},
};

// Start and increment pairs; the last ones give numbers of four and five digits.
const std::vector<std::pair<int, int>> kNumberings = {{100, 10}, {1, 1}, {10, 5}, {2000, 7}, {10000, 900}};

void ExpectSameProgramWhenRenumbered(const std::string& name, const std::string& source) {
    Compiled original = CompileWithKorvixc(source, name, "original");
    ASSERT_FALSE(original.program.empty()) << original.run.out << original.run.err;
    for (auto [start, increment] : kNumberings) {
        SCOPED_TRACE(name + " from " + std::to_string(start) + " by " + std::to_string(increment));
        Renumbering renumbered = RenumberProgram(source, start, increment);
        if (renumbered.refusal == RenumberRefusal::NumberBeyondLimit) continue;
        ASSERT_FALSE(renumbered.refusal) << static_cast<int>(*renumbered.refusal) << " " << renumbered.lineText;
        ASSERT_NE(renumbered.text, source);
        Compiled again = CompileWithKorvixc(renumbered.text, name, "renumbered");
        EXPECT_EQ(again.run.exitCode, original.run.exitCode);
        EXPECT_EQ(again.run.out, original.run.out);  // the same error and warning counts
        EXPECT_EQ(again.program, original.program) << renumbered.text;
    }
}

TEST(RenumberedPrograms, ExamplesCompileToTheSameProgram) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/examples")) {
        if (entry.path().extension() != ".bas") continue;
        std::string source = ReadTextFile(entry.path().string()).value_or("");
        ExpectSameProgramWhenRenumbered(entry.path().stem().string(), source);
        ++checked;
    }
    EXPECT_GE(checked, 6);
}

TEST(RenumberedPrograms, MadeProgramsCompileToTheSameProgram) {
    for (const auto& [name, source] : kMadePrograms) ExpectSameProgramWhenRenumbered(name, source);
}

// Every line but the empty ones bears a number the compiler takes as a line number: renumbering
// gives the others one, which rightly changes the program.
bool EveryLineNumbered(const std::string& source) {
    for (const TextLine& line : TextLinesOf(source)) {
        std::string_view field = NumberFieldOf(std::string_view(source).substr(line.begin, line.end - line.begin));
        if (line.begin == line.end) continue;
        if (!IsPlainDigits(field) || field.size() > 5 || std::stoi(std::string(field)) < 1 ||
            std::stoi(std::string(field)) > kHighestLineNumber)
            return false;
    }
    return true;
}

// Generated programs, always the same ones, through the compile command in this process: every
// program that renumbering accepts and that compiles without a warning (lines out of order,
// which renumbering puts in order, give one) compiles to the same program file once renumbered.
TEST(RenumberedPrograms, GeneratedProgramsCompileToTheSameProgram) {
    constexpr std::uint64_t kFirstSeed = 9000;
    constexpr int kPrograms = 1500;
    int compared = 0;
    for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + kPrograms; ++seed) {
        std::string source = ProgramGenerator(seed).Program(25);
        Renumbering renumbered = RenumberProgram(source, 100, 10);
        if (renumbered.refusal || !EveryLineNumbered(source)) continue;
        CompiledProgram original = CompileSource(source, "GEN");
        if (original.result.warningCount != 0) continue;
        CompiledProgram again = CompileSource(renumbered.text, "GEN");
        EXPECT_EQ(again.result.errorCount, original.result.errorCount) << "seed " << seed << "\n" << source;
        EXPECT_EQ(again.program, original.program) << "seed " << seed << "\n" << source << "\n" << renumbered.text;
        ++compared;
    }
    EXPECT_GE(compared, 80);
}

}  // namespace
