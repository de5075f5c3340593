#include "compiler/files/text_file.h"
#include "emulator/machine/headless_run.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/run_program.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A sample of examples/, compiled by korvixc and run by orvane --run with fixed inputs and keys.
struct SampleRun {
    const char* name;
    std::vector<std::string> options;
    int exitCode;
    const char* out;  // the tape and the final display, as the source means them
};

std::string CompileAndRun(const SampleRun& sample, int& exitCode, std::string& err) {
    std::filesystem::path folder = FreshTestFolder(std::string("orvane-sample-") + sample.name);
    std::filesystem::path source = folder / (std::string(sample.name) + ".bas");
    std::filesystem::copy_file(std::filesystem::path(SOURCE_DIR) / "examples" / source.filename(), source);
    ProgramRun compiled = RunBuiltProgram("korvixc", {"--temp", folder.string(), source.string()});
    std::filesystem::path program = folder / (std::string(sample.name) + ".t58");
    EXPECT_TRUE(std::filesystem::exists(program)) << compiled.err;
    std::vector<std::string> arguments{"--run", program.string()};
    arguments.insert(arguments.end(), sample.options.begin(), sample.options.end());
    ProgramRun run = RunBuiltProgram("orvane", arguments);
    exitCode = run.exitCode;
    err = run.err;
    return run.out;
}

// The samples that compute what their source means today.
TEST(Samples, TapesOfTheSamples) {
    for (const SampleRun& sample : std::vector<SampleRun>{
             // 3 values 1, 2, 4: the mean 7 / 3 with three decimals; after the USING line the
             // display has its standard format again.
             {"MEAN",
              {"--input", "3", "--input", "1", "--input", "2", "--input", "4"},
              0,
              "          HOW MANY ?\n"
              "          VALUE ?\n"
              "          VALUE ?\n"
              "          VALUE ?\n"
              "MEAN =\n"
              "          2.333\n"
              "display: 2.333333333\n"},
             // C * 9 / 5 + 32 for 3, 4 and 5 degrees; the fourth prompt is left unanswered.
             {"CONVERT",
              {"--input", "3", "--input", "4", "--input", "5"},
              0,
              "          DEGRES ?\n"
              "FAHRENHEIT\n"
              "           37.4\n"
              "          DEGRES ?\n"
              "FAHRENHEIT\n"
              "           39.2\n"
              "          DEGRES ?\n"
              "FAHRENHEIT\n"
              "            41.\n"
              "          DEGRES ?\n"
              "display: 3600710000.\n"},
             {"COUNTDN",
              {},
              0,
              "            10.\n             9.\n             8.\n             7.\n             6.\n"
              "             5.\n             4.\n             3.\n             2.\n             1.\n"
              "display: 1.\n"},
             // 10 + 9 sin X for X = 0, 30, ... 360 degrees: the star at the integer part.
             {"SINE",
              {},
              0,
              "===================\n"
              "          *\n"
              "              *\n"
              "                 *\n"
              "                   *\n"
              "                 *\n"
              "              *\n"
              "          *\n"
              "     *\n"
              "  *\n"
              " *\n"
              "  *\n"
              "     *\n"
              "          *\n"
              "===================\n"
              "display: 360.\n"},  // HIR 10 gives back the display from before the text
             // Key 1 counts up, key 2 counts down, key 0 ends.
             {"UPDOWN",
              {"--key", "1", "--key", "2", "--key", "0"},
              0,
              "             1.\n             2.\n             3.\n             4.\n             5.\n"
              "             5.\n             4.\n             3.\n             2.\n             1.\n"
              "display: 0.\n"},
             // The key is there at the first look: one pause.
             {"WAITKEY", {"--key", "5"}, 0, "PAUSES\n             1.\ndisplay: 1.\n"},
             // Both wait for keys for ever: the step limit ends them.
             {"BLINK", {"--max-steps", "100000"}, 1, "display: 0.\n"},
             {"MELODIE", {"--max-steps", "100000", "--key", "A"}, 1, "display: 0.\n"},
         }) {
        SCOPED_TRACE(sample.name);
        int exitCode = -1;
        std::string err;
        EXPECT_EQ(CompileAndRun(sample, exitCode, err), sample.out);
        EXPECT_EQ(exitCode, sample.exitCode) << err;
    }
}

// The samples driven by the user keys, run headless with the keys a user presses for them: the
// tape and the final display are those of tests/emulator/golden/NAME.tape (cp1252, CR LF).
TEST(Samples, KeyDrivenSamplesPrintTheirGoldenTapes) {
    for (const SampleRun& sample : std::vector<SampleRun>{
             // A adds a star, three times; E prints the title, the stars and their count, and ends.
             {"STARS", {"--press", "A", "--press", "A", "--press", "A", "--press", "E"}, 0, nullptr},
             // A clears and sleeps, B sleeps, E ends: nothing printed.
             {"KEYMENU", {"--press", "A", "--press", "B", "--press", "E"}, 0, nullptr},
             // 20 A: 20 degrees Celsius in Fahrenheit; 68 B: 68 Fahrenheit in Celsius.
             {"CONVERT", {"--input", "20", "--press", "A", "--input", "68", "--press", "B"}, 0, nullptr},
             // A plays the tune, B the chime (the tones are not printed).
             {"MELODIE", {"--press", "A", "--press", "B"}, 0, nullptr},
             // Blinks until R/S stops it where it reads the keyboard.
             {"BLINK", {"--press", "R/S"}, 0, nullptr},
         }) {
        SCOPED_TRACE(sample.name);
        auto golden = ReadTextFile(std::string(SOURCE_DIR) + "/tests/emulator/golden/" + sample.name + ".tape");
        ASSERT_TRUE(golden);
        std::string expected;
        for (char c : *golden)
            if (c != '\r') expected += c;
        int exitCode = -1;
        std::string err;
        EXPECT_EQ(CompileAndRun(sample, exitCode, err), expected);
        EXPECT_EQ(exitCode, sample.exitCode) << err;
    }
}

// What the key-driven samples do that the tape does not show: the tones of MELODIE, the pauses of
// KEYMENU and BLINK.
TEST(Samples, KeyDrivenSamplesPlayAndPauseAsTheirKeysAsk) {
    struct Case {
        const char* name;
        std::vector<orvane::StopAnswer> answers;
        std::vector<std::string> notes;
        std::int64_t pauses;
    };
    for (const Case& c : std::vector<Case>{
             // The tune from 262 Hz (the notes the compiler names C2 to G2), then the chime.
             {"MELODIE", {{"", "A"}, {"", "B"}}, {"C2", "D2", "E2", "F2", "G2", "G3", "E3", "C3"}, 0},
             {"KEYMENU", {{"", "A"}, {"", "B"}, {"", "E"}}, {}, 7},  // SLEEP 2, then SLEEP 5
             {"BLINK", {{"", "R/S"}}, {}, 4},                         // SLEEP 3, then SLEEP
         }) {
        SCOPED_TRACE(c.name);
        auto source = ReadTextFile(std::string(SOURCE_DIR) + "/examples/" + c.name + ".bas");
        ASSERT_TRUE(source);
        CompiledProgram compiled = CompileSource(*source, c.name);
        orvane::LoadResult loaded = orvane::LoadProgramText(compiled.program);
        ASSERT_TRUE(loaded.program);
        orvane::HeadlessInputs inputs;
        inputs.answers = c.answers;
        orvane::HeadlessOutcome outcome = orvane::RunHeadlessProgram(std::move(*loaded.program), inputs);
        std::vector<std::string> notes;
        for (const orvane::Tone& tone : outcome.tones) notes.push_back(tone.note);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(outcome.pauses, c.pauses);
        EXPECT_NE(outcome.stop, orvane::StopReason::StepLimit);
    }
}

}  // namespace
