// The map of a program from its listing: the BASIC line of every step, the names of registers and
// flags, and the listings that do not belong to their program file.
#include "compiler/files/text_file.h"
#include "emulator/machine/program_map.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/emulator/english_text.h"
#include "tests/emulator/machine/compiled_sample.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A sample of examples/ compiled by korvixc in a language: its program and listing.
struct CompiledProgramFile {
    orvane::Program program;
    std::string listing;
};

CompiledProgramFile CompileSample(const std::string& name, const std::string& language) {
    std::filesystem::path path = CompiledSample(name, language);
    orvane::LoadResult loaded = orvane::LoadProgramFile(path);
    EXPECT_TRUE(loaded.program) << name;
    return {loaded.program ? std::move(*loaded.program) : orvane::Program{},
            ReadTextFile(std::filesystem::path(path).replace_extension(".log").string()).value_or("")};
}

// The steps of a line, as its words.
std::string StepsOf(const orvane::ProgramMap& map, const orvane::Program& program, int line) {
    std::string words;
    for (int step = 0; step < program.StepCount(); ++step)
        if (map.LineOfStep(step) == line)
            words += (words.empty() ? "" : " ") + program.words[static_cast<std::size_t>(step)];
    return words;
}

int LineNumbered(const orvane::ProgramMap& map, const std::string& number) {
    for (std::size_t i = 0; i < map.lines.size(); ++i)
        if (map.lines[i].number == number) return static_cast<int>(i);
    return -1;
}

struct ChosenLine {
    const char* sample;
    const char* number;
    int firstStep;
    const char* steps;  // as read in the listing under the line's "Basic Line" rule
};

// Three lines of every sample, their steps read in the sample's listing. A jump-target line starts
// with its label, which the listing writes just above the line's rule (BLINK 20, STARS 160).
const ChosenLine kChosenLines[] = {
    {"BLINK", "20", 0, "LBL COS CLR"},
    {"BLINK", "50", 8, "GTO COS"},
    {"BLINK", "100", 10, "LBL SIN"},
    {"BOX", "30", 56,
     "OP 00 0 2 0 0 7 1 OP 03 OP 55 R/S STO 03 OP 00 0 3 0 0 7 1 OP 03 OP 55 R/S STO 04 OP 00 0 "
     "4 0 0 7 1 OP 03 OP 55 R/S STO 05"},
    {"BOX", "40", 101, "RCL 03 * RCL 04 * RCL 05 = STO 06"},
    {"BOX", "80", 210, "1 9 NOW PRT"},
    {"CIRCLE", "30", 0, "LBL COS OP 00 3 5 1 3 1 6 2 4 4 1 OP 03 3 6 0 0 7 1 0 0 0 0 OP 04 OP 55 R/S STO 03"},
    {"CIRCLE", "40", 33, "PI * RCL 03 X2 = STO 04"},
    {"CIRCLE", "90", 96, "GTO COS"},
    {"CONVERT", "20", 0,
     "LBL COS OP 00 1 6 1 7 2 2 3 5 1 7 OP 03 3 6 0 0 7 1 0 0 0 0 OP 04 OP 55 R/S LBL A STO 03"},
    {"CONVERT", "30", 35, "RCL 03 * 9 / 5 + 3 2 = STO 04"},
    {"CONVERT", "60", 82, "R/S LBL B STO 04"},
    {"COUNTDN", "20", 0, "1 0 STO 03 LBL COS"},
    {"COUNTDN", "30", 6, "RCL 03 PRT"},
    {"COUNTDN", "50", 11, "DSZ 03 COS"},
    {"GUESS", "30", 94,
     "2 2 4 1 1 7 3 6 3 6 STO 03 0 0 0 2 0 0 3 7 3 2 STO 04 0 0 1 2 1 2 0 0 0 0 STO 05 0 STO 06"},
    {"GUESS", "100", 207, "RCL 09 X:T RCL 07 EQ SIN"},
    {"GUESS", "160", 284, "LBL SIN HIR 00 OP 00 2 1 3 2 4 1 3 1 1 6 OP 01 2 4 3 1 0 0 0 0 OP 02 OP 05 RCL 08 PRT"},
    {"KEYMENU", "30", 11, "CMS"},
    {"KEYMENU", "50", 14, "KEY STO 06"},
    {"KEYMENU", "200", 25, "LBL B"},
    {"MEAN", "40", 34, "1 STO 05 LBL COS"},
    {"MEAN", "60", 70, "RCL 04 + RCL 06 = STO 04"},
    {"MEAN", "70", 78, "1 SUM 05 RCL 05 X/T RCL 03 GE COS"},
    {"MELODIE", "100", 10, "LBL A"},
    {"MELODIE", "120", 15, "RCL 03 X/T 1 5 0 3 SND"},
    {"MELODIE", "310", 85, "LIB 01 PGM 02 A"},
    {"SINE", "40", 37, "0 STO 03 LBL COS"},
    {"SINE", "50", 42, "1 0 + 9 * RCL 03 SIN = STO 04"},
    {"SINE", "70", 57, "3 0 SUM 03 RCL 03 X/T 3 6 0 GE COS"},
    {"STARS", "120", 151, "7 STO 02 1 0 STO 00 SBR ( 5 1 * RCL 01 = SM* 00"},
    {"STARS", "160", 180,
     "LBL SIN HIR 00 OP 00 RCL 07 OP 01 RCL 08 OP 02 RCL 09 OP 03 RCL 10 OP 04 OP 05 HIR 10"},
    {"STARS", "210", 209, "0 STO 07 STO 08 STO 09 STO 10"},
    {"TRI", "50", 17, "1 STO 13 LBL SIN"},
    {"TRI", "70", 32, "RCL 13 SBR COS RCL 12 ST* 00"},
    {"TRI", "120", 79, "RCL 13 SBR COS RCL 00 STO 01 RCL 14 SBR COS RCL 00 STO 02 RC* 02 EX* 01 ST* 02"},
    {"TRIANGLE", "20", 0, "FIX 3 DEG"},
    {"TRIANGLE", "50", 65, "( ( ( RCL 03 X2 ) + ( RCL 04 X2 ) ) ) SQR = STO 05"},
    {"TRIANGLE", "90", 181, "9 0 - RCL 06 = STO 07"},
    {"UPDOWN", "60", 14, "LBL DEG 0 X:T RCL 03 INV EQ COS"},
    {"UPDOWN", "100", 24, "LBL SIN"},
    {"UPDOWN", "260", 72, "DSZ 04 RAD"},
    {"WAITKEY", "40", 6, "LBL COS"},
    {"WAITKEY", "80", 14, "RCL 04 X:T 0 EQ COS"},
    {"WAITKEY", "90", 20, "HIR 00 OP 00 3 3 1 3 4 1 3 6 1 7 OP 01 3 6 0 0 0 0 0 0 0 0 OP 02 OP 05 RCL 03 PRT"},
};

// Every sample: the map's steps of three lines as the listing has them, in both languages alike.
TEST(ProgramMap, ThreeLinesOfEverySample) {
    std::string sample;
    CompiledProgramFile french, english;
    std::optional<orvane::ProgramMap> map;
    int samples = 0;
    for (const ChosenLine& chosen : kChosenLines) {
        SCOPED_TRACE(std::string(chosen.sample) + " line " + chosen.number);
        if (sample != chosen.sample) {
            sample = chosen.sample;
            french = CompileSample(sample, "FR");
            english = CompileSample(sample, "EN");
            orvane::MapResult fromFrench = orvane::MapProgram(french.listing, french.program);
            orvane::MapResult fromEnglish = orvane::MapProgram(english.listing, french.program);
            ASSERT_TRUE(fromFrench.map) << EnglishText(orvane::DescribeRefusal(fromFrench.refusal));
            ASSERT_TRUE(fromEnglish.map) << EnglishText(orvane::DescribeRefusal(fromEnglish.refusal));
            EXPECT_EQ(fromFrench.map->stepLines, fromEnglish.map->stepLines);
            EXPECT_EQ(fromFrench.map->registerNames, fromEnglish.map->registerNames);
            EXPECT_EQ(fromFrench.map->flagNames, fromEnglish.map->flagNames);
            ASSERT_EQ(fromFrench.map->lines.size(), fromEnglish.map->lines.size());
            for (std::size_t i = 0; i < fromFrench.map->lines.size(); ++i)
                EXPECT_EQ(fromFrench.map->lines[i].text, fromEnglish.map->lines[i].text);
            map = std::move(fromFrench.map);
            ++samples;
        }
        int line = LineNumbered(*map, chosen.number);
        ASSERT_GE(line, 0);
        EXPECT_EQ(map->firstSteps[static_cast<std::size_t>(line)], chosen.firstStep);
        EXPECT_EQ(StepsOf(*map, french.program, line), chosen.steps);
        EXPECT_EQ(map->lines[static_cast<std::size_t>(line)].text.substr(0, std::string(chosen.number).size() + 1),
                  std::string(chosen.number) + " ");
    }
    EXPECT_EQ(samples, 15);
}

// STARS declares two strings of four registers, a number, a key and a flag; TRI an array.
TEST(ProgramMap, RegistersAndFlagsByTheirBasicNames) {
    CompiledProgramFile stars = CompileSample("STARS", "EN");
    orvane::MapResult result = orvane::MapProgram(stars.listing, stars.program);
    ASSERT_TRUE(result.map);
    const orvane::ProgramMap& map = *result.map;
    EXPECT_EQ(map.registerCount, 13);
    for (const auto& [reg, name] : std::vector<std::pair<int, std::string>>{
             {0, ""}, {2, ""}, {3, "T$ 1/4"}, {4, "T$ 2/4"}, {6, "T$ 4/4"}, {7, "R$ 1/4"}, {10, "R$ 4/4"},
             {11, "N"}, {12, "K"}, {13, ""}, {-1, ""}})
        EXPECT_EQ(map.RegisterName(reg), name) << reg;
    EXPECT_EQ(map.FlagName(0), "FULL%");
    EXPECT_EQ(map.FlagName(1), "");
    ASSERT_EQ(map.variables.size(), 4u);
    EXPECT_EQ(map.variables[0].name, "T$");
    EXPECT_EQ(map.variables[0].firstRegister, 3);
    EXPECT_EQ(map.variables[0].registerCount, 4);
    EXPECT_TRUE(map.variables[0].text);
    EXPECT_EQ(map.variables[2].name, "N");
    EXPECT_FALSE(map.variables[2].text);

    CompiledProgramFile tri = CompileSample("TRI", "FR");
    result = orvane::MapProgram(tri.listing, tri.program);
    ASSERT_TRUE(result.map);
    // DIM X(8), N, R, I, J: X(1) to X(8) are registers 03 to 10.
    EXPECT_EQ(result.map->RegisterName(3), "X(1)");
    EXPECT_EQ(result.map->RegisterName(4), "X(2)");
    EXPECT_EQ(result.map->RegisterName(10), "X(8)");
    EXPECT_EQ(result.map->RegisterName(11), "N");
}

// Line numbers may repeat (the compiler warns and goes on): each line is its own by its place.
TEST(ProgramMap, RepeatedLineNumbersAreTwoLines) {
    CompiledProgram compiled = CompileSource(Lines({"10 LET A = 1", "10 LET B = 2", "20 GOTO 10"}));
    orvane::LoadResult loaded = orvane::LoadProgramText(compiled.program);
    ASSERT_TRUE(loaded.program);
    orvane::MapResult result = orvane::MapProgram(compiled.listing, *loaded.program);
    ASSERT_TRUE(result.map) << EnglishText(orvane::DescribeRefusal(result.refusal));
    const orvane::ProgramMap& map = *result.map;
    ASSERT_EQ(map.lines.size(), 3u);
    EXPECT_EQ(map.lines[0].text, "10 LET A = 1");
    EXPECT_EQ(map.lines[1].text, "10 LET B = 2");
    // Both are jump targets: each begins with the label the compiler gives every line numbered 10.
    EXPECT_EQ(StepsOf(map, *loaded.program, 0), "LBL COS 1 STO 03");
    EXPECT_EQ(StepsOf(map, *loaded.program, 1), "LBL COS 2 STO 04");
    EXPECT_EQ(map.firstSteps, (std::vector<int>{0, 5, 10}));
}

// A listing of another program is refused, with the reason; so is a text that is no listing.
TEST(ProgramMap, ListingsThatDoNotBelongAreRefused) {
    CompiledProgramFile mean = CompileSample("MEAN", "EN");
    CompiledProgramFile updown = CompileSample("UPDOWN", "EN");
    orvane::MapResult result = orvane::MapProgram(mean.listing, updown.program);
    EXPECT_FALSE(result.map);
    EXPECT_EQ(result.refusal.problem, orvane::MapProblem::StepCount);
    EXPECT_EQ(EnglishText(orvane::DescribeRefusal(result.refusal)), "the listing has 134 steps, the program file 77");

    // The same number of steps, one of them another word.
    orvane::Program changed = mean.program;
    changed.words[70] = "SUM";
    result = orvane::MapProgram(mean.listing, changed);
    EXPECT_FALSE(result.map);
    EXPECT_EQ(EnglishText(orvane::DescribeRefusal(result.refusal)), "step 070 is RCL in the listing, SUM in the program file");

    std::string listing = mean.listing;
    for (const auto& [text, problem] : std::vector<std::pair<std::string, orvane::MapProblem>>{
             {"", orvane::MapProblem::NoHead},
             {mean.program.words[0], orvane::MapProblem::NoHead},
             {listing.substr(0, listing.find("Steps")), orvane::MapProblem::NoSummary},
             {listing.substr(0, listing.find("Basic Line 60")), orvane::MapProblem::NoEnd},
         }) {
        result = orvane::MapProgram(text, mean.program);
        EXPECT_FALSE(result.map);
        EXPECT_EQ(result.refusal.problem, problem) << text.substr(0, 80);
    }
    result = orvane::MapProgramFile(FreshTestFolder("none") / "MEAN.log", mean.program);
    EXPECT_EQ(result.refusal.problem, orvane::MapProblem::Unreadable);
}

// A three-digit address is two steps for the map as for the loader.
TEST(ProgramMap, ThreeDigitAddressesCountTwoSteps) {
    const std::string rule(60, '=');
    std::string listing = Lines({rule, "  KORVIX", rule, "  /tmp/P.bas", rule, "  10 GOTO 10", rule, "P.t58", rule,
                                 "                     Steps     :   4", "                     Registers :   3", rule,
                                 "", "--------------------------------------------- Basic Line 10",
                                 "GTO 006 R/S", rule});
    orvane::LoadResult loaded = orvane::LoadProgramText("GTO 006 R/S");
    ASSERT_TRUE(loaded.program);
    orvane::MapResult result = orvane::MapProgram(listing, *loaded.program);
    ASSERT_TRUE(result.map) << EnglishText(orvane::DescribeRefusal(result.refusal));
    EXPECT_EQ(result.map->stepLines, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(result.map->lines[0].text, "10 GOTO 10");
}

// NAME.log beside NAME.t58, in the case of the program file's extension when both are there.
TEST(ProgramMap, TheListingBesideTheProgramFile) {
    std::filesystem::path folder = FreshTestFolder("beside");
    EXPECT_EQ(orvane::ListingBeside(folder / "MEAN.t58"), folder / "MEAN.log");
    WriteTextFile((folder / "MEAN.LOG").string(), "x");
    EXPECT_EQ(orvane::ListingBeside(folder / "MEAN.t58"), folder / "MEAN.LOG");
    EXPECT_EQ(orvane::ListingBeside(folder / "MEAN.T58"), folder / "MEAN.LOG");
}

}  // namespace
