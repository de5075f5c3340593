// orvane --list: the key-in sheet of a program file, its partition and every step's code.
//
// The codes are those of program mode, as the owner's guide of the TI-58, TI-58C and TI-59
// ("Personal Programming", Texas Instruments, 1977) gives them: a key's row and column, a second
// function's column plus 5 (2nd Lbl 76, 2nd cos 39, 2nd Pause 66, 2nd Prt 99, 2nd Dsz 97, 2nd CMs
// 47), INV SBR 92, digits 00 to 09, an operand as its digits (STO 0 3: 42 03). Partitioning: n 2nd
// Op 17 gives n blocks of ten registers, 80 steps each; 2nd Op 16 shows the partition as the last
// step and the last register (the guide's Op list; TI PPC Notes V6N1P15: "Press OP 16 and you
// should see a partition of 159.99", 160 steps and 100 registers on a repartitioned TI-58C).
#include "compiler/files/text_file.h"
#include "emulator/machine/key_in_sheet.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/run_program.h"
#include "tests/emulator/english_text.h"
#include "tests/emulator/machine/compiled_sample.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

namespace {

std::vector<std::string> OutputLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The lines after the column heads: one a step.
std::vector<std::string> StepLines(const std::vector<std::string>& sheet) {
    auto heads = std::find(sheet.begin(), sheet.end(), "Step Code Word    Line");
    return heads == sheet.end() ? std::vector<std::string>{} : std::vector<std::string>(heads + 1, sheet.end());
}

const char* const kSamples[] = {"BLINK", "BOX", "CIRCLE", "CONVERT", "COUNTDN", "GUESS", "KEYMENU", "MEAN",
                                "MELODIE", "SINE", "STARS", "TRI", "TRIANGLE", "UPDOWN", "WAITKEY"};

// Every sample: its head, then one line a step (number, code, word), the BASIC line's number
// beside the line's first step, as the listing maps them.
TEST(KeyInSheet, EverySample) {
    std::regex step(R"((\d{3})  (\d\d|--)   (\S+)( +(\d+))?)");
    for (const char* name : kSamples) {
        SCOPED_TRACE(name);
        std::filesystem::path program = CompiledSample(name);
        ProgramRun run = RunBuiltProgram("orvane", {"--list", program.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> sheet = OutputLines(run.out);
        orvane::LoadResult loaded = orvane::LoadProgramFile(program);
        ASSERT_TRUE(loaded.program);
        int steps = loaded.program->StepCount();
        EXPECT_EQ(sheet.at(0).rfind(std::string("Key-in sheet of ") + name + ".t58: " + std::to_string(steps) + " steps", 0), 0u);
        EXPECT_EQ(sheet.at(1).rfind("1. Partition: ", 0), 0u) << sheet.at(1);
        EXPECT_EQ(sheet.at(4), std::string("The BASIC lines come from ") + name + ".log.");
        orvane::MapResult mapped =
            orvane::MapProgramFile(program.parent_path() / (std::string(name) + ".log"), *loaded.program);
        ASSERT_TRUE(mapped.map);
        std::vector<std::string> lines = StepLines(sheet);
        ASSERT_EQ(static_cast<int>(lines.size()), steps);
        for (int i = 0; i < steps; ++i) {
            std::smatch match;
            ASSERT_TRUE(std::regex_match(lines[static_cast<std::size_t>(i)], match, step)) << lines[static_cast<std::size_t>(i)];
            EXPECT_EQ(std::stoi(match[1]), i);
            EXPECT_EQ(match[3], loaded.program->words[static_cast<std::size_t>(i)]);
            int line = mapped.map->LineOfStep(i);
            bool first = line >= 0 && mapped.map->firstSteps[static_cast<std::size_t>(line)] == i;
            EXPECT_EQ(match[5], first ? mapped.map->lines[static_cast<std::size_t>(line)].number : "") << i;
        }
    }
}

struct ReadSheet {
    const char* sample;
    const char* partition;
    std::vector<std::string> steps;  // each code read in the owner's guide
};

// Three samples read step by step.
TEST(KeyInSheet, ThreeSamplesReadStepByStep) {
    for (const ReadSheet& read : std::vector<ReadSheet>{
             {"COUNTDN", "1. Partition: 1 2nd Op 17 (400 steps, 10 registers); 2nd Op 16 then shows 399.09", {
            "000  01   1       20",
            "001  00   0",
            "002  42   STO",
            "003  03   03",
            "004  76   LBL",
            "005  39   COS",
            "006  43   RCL     30",
            "007  03   03",
            "008  99   PRT",
            "009  66   PAU     40",
            "010  66   PAU",
            "011  97   DSZ     50",
            "012  03   03",
            "013  39   COS",
            "014  91   R/S     60",
             }},
             {"BLINK", "1. Partition: 1 2nd Op 17 (400 steps, 10 registers); 2nd Op 16 then shows 399.09", {
            "000  76   LBL     20",
            "001  39   COS",
            "002  25   CLR",
            "003  66   PAU     30",
            "004  66   PAU",
            "005  66   PAU",
            "006  71   SBR     40",
            "007  38   SIN",
            "008  61   GTO     50",
            "009  39   COS",
            "010  76   LBL     100",
            "011  38   SIN",
            "012  66   PAU     110",
            "013  --   KEY     120",
            "014  42   STO",
            "015  03   03",
            "016  92   RTN     130",
             }},
             {"KEYMENU", "1. Partition: 1 2nd Op 17 (400 steps, 10 registers); 2nd Op 16 then shows 399.09", {
            "000  61   GTO",
            "001  00   00",
            "002  11   11",
            "003  76   LBL",
            "004  39   COS",
            "005  42   STO",
            "006  00   00",
            "007  02   2",
            "008  44   SUM",
            "009  00   00",
            "010  92   RTN",
            "011  47   CMS     30",
            "012  76   LBL     40",
            "013  38   SIN",
            "014  --   KEY     50",
            "015  42   STO",
            "016  06   06",
            "017  61   GTO     60",
            "018  38   SIN",
            "019  76   LBL     100",
            "020  11   A",
            "021  25   CLR     110",
            "022  66   PAU     120",
            "023  66   PAU",
            "024  92   RTN     130",
            "025  76   LBL     200",
            "026  12   B",
            "027  66   PAU     210",
            "028  66   PAU",
            "029  66   PAU",
            "030  66   PAU",
            "031  66   PAU",
            "032  92   RTN     220",
            "033  76   LBL     300",
            "034  15   E",
            "035  91   R/S     310",
             }},
         }) {
        SCOPED_TRACE(read.sample);
        ProgramRun run = RunBuiltProgram("orvane", {"--list", CompiledSample(read.sample).string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> sheet = OutputLines(run.out);
        EXPECT_EQ(sheet.at(1), read.partition);
        EXPECT_EQ(StepLines(sheet), read.steps);
    }
}

orvane::Program Loaded(const std::string& text) {
    orvane::LoadResult loaded = orvane::LoadProgramText(text);
    EXPECT_TRUE(loaded.program) << text;
    return loaded.program ? std::move(*loaded.program) : orvane::Program{};
}

// The registers a program file names: the highest direct operand, the statistics' 01 to 06.
TEST(KeyInSheet, RegistersNamed) {
    for (const auto& [text, registers] : std::vector<std::pair<std::string, int>>{
             {"1 + 2 =", 0},            {"STO 07", 8},      {"RCL 00", 1},       {"RC* 12 SM* 03", 13},
             {"DSZ 3 A LBL A", 4},      {"KEY STO 04", 5},  {"EXC 09 PRD 10", 11}, {"STA", 7},
             {"OP 12", 7},              {"OP 05", 0},       {"FIX 2 GTO 00 11", 0}, {"LBL STO R/S", 0},
         })
        EXPECT_EQ(orvane::RegistersNamed(Loaded(text)), registers) << text;
}

// The partition: the registers rounded up to a block of ten, the steps left, what Op 16 shows.
TEST(KeyInSheet, ThePartitionToSet) {
    struct Case {
        std::string program;
        int registers, blocks;
        const char* line;
    };
    std::string ones;
    for (int i = 0; i < 401; ++i) ones += "1 ";
    for (const Case& c : std::vector<Case>{
             {"1 + 2 = R/S", 0, 0, "1. Partition: 0 2nd Op 17 (480 steps, 0 registers); 2nd Op 16 then shows 479."},
             {"STO 09", 10, 1, "1. Partition: 1 2nd Op 17 (400 steps, 10 registers); 2nd Op 16 then shows 399.09"},
             {"STO 10", 11, 2, "1. Partition: 2 2nd Op 17 (320 steps, 20 registers); 2nd Op 16 then shows 319.19"},
             {"STO 29", 30, 3, "1. Partition: 3 2nd Op 17 (240 steps, 30 registers); 2nd Op 16 then shows 239.29"},
             {"STO 75", 76, 8, "1. The program uses 76 registers: the calculator has 60 at most."},
             {ones + "STO 09", 10, 1, "1. 403 steps and the 80 steps of its registers do not fit in the calculator's 480."},
         }) {
        orvane::KeyInSheet sheet = orvane::MakeKeyInSheet("P.t58", Loaded(c.program), nullptr);
        EXPECT_EQ(sheet.registers, c.registers) << c.program.substr(0, 20);
        EXPECT_EQ(sheet.blocks, c.blocks);
        std::vector<std::string> text = orvane::SheetText(sheet, EnglishOrvaneTable());
        EXPECT_EQ(text.at(1), c.line);
    }
}

// A listing that does not belong to the program file is not used, and the sheet says why; the
// compiler's count of registers (the reserved 00 to 02 with the first variable) sets the partition.
TEST(KeyInSheet, TheListingUsedOrNot) {
    std::filesystem::path mean = CompiledSample("MEAN");
    std::filesystem::path updown = CompiledSample("UPDOWN");
    std::filesystem::copy_file(updown.parent_path() / "UPDOWN.log", mean.parent_path() / "MEAN.log",
                               std::filesystem::copy_options::overwrite_existing);
    ProgramRun run = RunBuiltProgram("orvane", {"--list", mean.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> sheet = OutputLines(run.out);
    EXPECT_EQ(sheet.at(4), "MEAN.log is not used: the listing has 77 steps, the program file 134.");
    std::vector<std::string> steps = StepLines(sheet);
    ASSERT_EQ(steps.size(), 134u);
    EXPECT_EQ(steps[0], "000  69   OP");

    // --listing names the listing to use.
    run = RunBuiltProgram("orvane", {"--list", updown.string(), "--listing", (updown.parent_path() / "UPDOWN.log").string()});
    EXPECT_EQ(OutputLines(run.out).at(4), "The BASIC lines come from UPDOWN.log.");

    // Without a listing: the registers the program names, no line numbers.
    std::filesystem::remove(mean.parent_path() / "MEAN.log");
    run = RunBuiltProgram("orvane", {"--list", mean.string()});
    sheet = OutputLines(run.out);
    EXPECT_EQ(sheet.at(0), "Key-in sheet of MEAN.t58: 134 steps, registers 00 to 07");
    EXPECT_EQ(sheet.at(4), "");
    EXPECT_EQ(StepLines(sheet)[0], "000  69   OP");

    // A program whose only variable is a string uses 00 to 02 for the string subroutines as the
    // compiler counts them: the listing's count, not only the registers the steps name.
    CompiledProgram compiled = CompileSource(Lines({"10 DIM A$", "20 LET A$ = \"X\"", "30 PRINT A$"}));
    orvane::Program program = Loaded(compiled.program);
    orvane::MapResult mapped = orvane::MapProgram(compiled.listing, program);
    ASSERT_TRUE(mapped.map);
    orvane::KeyInSheet withMap = orvane::MakeKeyInSheet("PROG.t58", program, &*mapped.map);
    EXPECT_EQ(withMap.registers, 7);
    EXPECT_EQ(withMap.blocks, 1);
    EXPECT_EQ(orvane::MakeKeyInSheet("PROG.t58", Loaded("1 STO 02"), nullptr).registers, 3);
}

// --list needs its file, which must load.
TEST(KeyInSheet, WithoutAProgramFile) {
    ProgramRun run = RunBuiltProgram("orvane", {"--list"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--list"), std::string::npos) << run.err;
    std::filesystem::path bad = FreshTestFolder("bad") / "BAD.t58";
    WriteTextFile(bad.string(), "STO FOO\r\n");
    run = RunBuiltProgram("orvane", {"--list", bad.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
}

// A word the calculator has no key for has no code: "--", and the head says what it means.
TEST(KeyInSheet, WordsWithoutAKey) {
    std::vector<std::string> text =
        orvane::SheetText(orvane::MakeKeyInSheet("P.t58", Loaded("1 X/T 2 SND R/S"), nullptr), EnglishOrvaneTable());
    EXPECT_NE(std::find(text.begin(), text.end(),
                        "--: a word of the program file that the calculator has no key for (see the dialect guide)."),
              text.end());
    EXPECT_EQ(StepLines(text), (std::vector<std::string>{"000  01   1", "001  32   X/T", "002  02   2", "003  --   SND",
                                                         "004  91   R/S"}));
}

}  // namespace
