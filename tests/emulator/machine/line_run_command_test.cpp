// orvane --run with the listing beside the program: --trace-lines and --break.
#include "compiler/files/text_file.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/run_program.h"
#include "tests/emulator/machine/compiled_sample.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string ListingOf(const std::filesystem::path& program) {
    return (program.parent_path() / (program.stem().string() + ".log")).string();
}

ProgramRun Orvane(const std::filesystem::path& program, std::vector<std::string> options) {
    options.insert(options.begin(), {"--run", program.string()});
    return RunBuiltProgram("orvane", options);
}

// MEAN of 1, 2, 4: lines 50 to 70 are the loop, run three times; the REM of line 10 has no step.
TEST(LineRunCommand, TraceLinesOfMean) {
    ProgramRun run = Orvane(CompiledSample("MEAN"), {"--input", "3", "--input", "1", "--input", "2", "--input", "4",
                                                  "--trace-lines"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "line 20\n          HOW MANY ?\n"
              "line 30\nline 40\n"
              "line 50\n          VALUE ?\nline 60\nline 70\n"
              "line 50\n          VALUE ?\nline 60\nline 70\n"
              "line 50\n          VALUE ?\nline 60\nline 70\n"
              "line 80\nline 90\nMEAN =\n          2.333\n"
              "line 100\ndisplay: 2.333333333\n");
}

// STARS, key A then E: line 120 calls the string subroutines and is one line all the same; the
// RETURN of line 170 ends the run of the key, the next key starts at its label's line.
TEST(LineRunCommand, TraceLinesOfStars) {
    ProgramRun run = Orvane(CompiledSample("STARS"), {"--press", "A", "--press", "E", "--trace-lines"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "line 30\nline 40\nline 50\nline 60\nline 70\n"
              "line 110\nline 120\nline 130\nline 140\nline 160\n*\nline 170\n"
              "line 310\nSTARS:\nline 320\n*\n             1.\nline 330\ndisplay: 1.\n");
}

// The first time line 60 starts, MEAN has read N = 3 and the first value, 1, into V.
TEST(LineRunCommand, BreakInMean) {
    ProgramRun run = Orvane(CompiledSample("MEAN"), {"--input", "3", "--input", "1", "--input", "2", "--break", "60"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "          HOW MANY ?\n          VALUE ?\n"
              "break at line 60\nN = 3.\nS = 0.\nI = 1.\nV = 1.\nM = 0.\ndisplay: 1.\n");
}

// Three stars, then E: at line 320 the strings read as their text, the flag by its name.
TEST(LineRunCommand, BreakInStars) {
    ProgramRun run = Orvane(CompiledSample("STARS"), {"--press", "A", "--press", "A", "--press", "A", "--press", "E",
                                                   "--break", "320"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "*\n**\n***\nSTARS:\n"
              "break at line 320\nT$ = \"STARS:\"\nR$ = \"***\"\nN = 3.\nK = 0.\nFULL% = FALSE\ndisplay: 3.\n");
}

// Both together: the trace up to the line, then the stop.
TEST(LineRunCommand, TraceAndBreak) {
    ProgramRun run = Orvane(CompiledSample("MEAN"), {"--input", "2", "--trace-lines", "--break", "40"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "line 20\n          HOW MANY ?\nline 30\nline 40\nbreak at line 40\n"
                       "N = 2.\nS = 0.\nI = 0.\nV = 0.\nM = 0.\ndisplay: 0.\n");
}

// Without a listing that belongs to the program the lines cannot be told: the run is refused. A
// line the listing does not have is refused; one that is never reached is said.
TEST(LineRunCommand, WithoutTheLinesOrTheLine) {
    std::filesystem::path mean = CompiledSample("MEAN");
    std::filesystem::path updown = CompiledSample("UPDOWN");
    ProgramRun run = Orvane(mean, {"--break", "55"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("has no line 55"), std::string::npos) << run.err;

    run = Orvane(mean, {"--trace-lines", "--listing", ListingOf(updown)});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("the listing has 77 steps, the program file 134"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");

    std::filesystem::remove(mean.parent_path() / "MEAN.log");
    run = Orvane(mean, {"--trace-lines"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("MEAN.log: the listing cannot be read"), std::string::npos) << run.err;

    run = Orvane(updown, {"--key", "0", "--break", "110"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("line 110 was not reached"), std::string::npos) << run.err;
    EXPECT_EQ(Orvane(updown, {"--break", "x"}).exitCode, 2);
}

// With the listing beside it, a run that ends badly names the BASIC line where it ended.
TEST(LineRunCommand, MessagesNameTheLine) {
    // STARS waits for a key in lines 70 and 80 for ever.
    ProgramRun run = Orvane(CompiledSample("STARS"), {"--max-steps", "5000"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.find(", line 70 (an endless loop?)") != std::string::npos ||
                run.err.find(", line 80 (an endless loop?)") != std::string::npos)
        << run.err;
}

}  // namespace
