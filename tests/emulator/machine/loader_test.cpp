#include "compiler/text/emulator_words.h"
#include "emulator/machine/key_words.h"
#include "emulator/machine/program.h"

#include "tests/emulator/english_text.h"

#include <gtest/gtest.h>

namespace {
using orvane::LoadProgramText;

TEST(Loader, StepsAndLines) {
    std::string text = "\r\n// ===== A(n) =====\r\n LBL COS CE + 2 = STO 00 RTN\r\n\r\n" + std::string(46, ' ') +
                       "Basic Line 10\r\nRCL  03\tPRT\r\nR/S";
    orvane::LoadResult loaded = LoadProgramText(text);
    ASSERT_TRUE(loaded.program) << EnglishText(orvane::DescribeLoadError(*loaded.error));
    const orvane::Program& program = *loaded.program;
    EXPECT_EQ(program.StepCount(), 13);
    EXPECT_EQ(program.words[9], "RCL");
    EXPECT_EQ(program.lines[0], 3);
    EXPECT_EQ(program.lines[9], 6);
    EXPECT_EQ(program.lines[12], 7);
    EXPECT_EQ(program.code[0].op, orvane::Op::Label);
    EXPECT_EQ(program.code[0].length, 2);
    EXPECT_EQ(program.code[9].length, 2);
    EXPECT_TRUE(program.startsInstruction[9]);
    EXPECT_FALSE(program.startsInstruction[10]);
    EXPECT_EQ(program.partition, (orvane::Partition{80, 50}));
}

TEST(Loader, Operands) {
    for (const char* text : {"GTO COS", "SBR 01 23", "GTO 123", "EQ A", "INV GE X:T", "IFF 00 COS", "STF 1",
                             "DSZ 04 RAD", "DSZ 4 00 12", "LBL (", "LBL YX", "LBL E'", "FIX 2", "OP 05",
                             "HIR 10", "PGM 15", "KEY STO 03", "LP* 10 SBR 00 07", "RC* 00", "SM* 00"}) {
        SCOPED_TRACE(text);
        orvane::LoadResult loaded = LoadProgramText(text);
        EXPECT_TRUE(loaded.program) << EnglishText(orvane::DescribeLoadError(*loaded.error));
    }
    orvane::LoadResult address = LoadProgramText("SBR 01 23");
    EXPECT_EQ(address.program->code[0].address, 123);
    EXPECT_EQ(address.program->code[0].length, 3);
}

// A word the calculator does not know, or an instruction without its operand, loads nothing.
TEST(Loader, Errors) {
    struct Case {
        const char* text;
        const char* described;
    };
    for (const Case& c : std::vector<Case>{
             {"1 + 2\r\nFOO =", "line 2: unknown word \"FOO\""},
             {"RCL 03\r\nSTO", "line 2: STO needs a register number \"STO\""},
             {"STO 3x", "line 1: not a register number \"3x\""},
             {"STO 100", "line 1: not a register number \"100\""},
             {"FIX 12", "line 1: not a digit count \"12\""},
             {"IFF 12 A", "line 1: not a flag (0 to 9) \"12\""},
             {"DSZ 12 A", "line 1: not a register (0 to 9) \"12\""},  // Dsz takes 0 to 9 directly
             {"LBL 5", "line 1: not a label \"5\""},
             {"LBL NOW", "line 1: not a label \"NOW\""},
             {"GTO 01", "line 1: GTO needs the rest of its address \"GTO\""},
             {"GTO 1 23", "line 1: not an address \"1\""},
             {"GTO FOO", "line 1: unknown word \"FOO\""},
             {"KEY RCL 03", "line 1: KEY is followed by STO \"RCL\""},
             {"sto 03", "line 1: unknown word \"sto\""},
             {"RCL 03 SBR RC* 00", "line 1: not a label \"RC*\""},
             {"1 \x01\x02\xff", "line 1: unknown word \"\\x01\\x02\xff\""},
         }) {
        SCOPED_TRACE(c.text);
        orvane::LoadResult loaded = LoadProgramText(c.text);
        ASSERT_FALSE(loaded.program);
        EXPECT_EQ(EnglishText(orvane::DescribeLoadError(*loaded.error)), c.described);
    }
}

TEST(Loader, Partitions) {
    EXPECT_EQ(orvane::SmallestPartitionFor(0), (orvane::Partition{0, 60}));
    EXPECT_EQ(orvane::SmallestPartitionFor(80), (orvane::Partition{80, 50}));
    EXPECT_EQ(orvane::SmallestPartitionFor(81), (orvane::Partition{160, 40}));
    EXPECT_EQ(orvane::SmallestPartitionFor(480), (orvane::Partition{480, 0}));
    EXPECT_FALSE(orvane::SmallestPartitionFor(481));

    std::string steps;
    for (int i = 0; i < 480; ++i) steps += "1 ";
    EXPECT_TRUE(LoadProgramText(steps).program);
    orvane::LoadResult tooLong = LoadProgramText(steps + "1");
    ASSERT_FALSE(tooLong.program);
    EXPECT_EQ(EnglishText(tooLong.error->message), "the program has 481 steps; the calculator holds 480");
    std::string huge;
    for (int i = 0; i < 100000; ++i) huge += "1 ";
    EXPECT_FALSE(LoadProgramText(huge).program);
}

// Every word the compiler writes that is no calculator key loads, so none is forgotten.
TEST(Loader, KnowsEveryWordTheCompilerWrites) {
    EXPECT_GE(orvane::KeyWords().size(), 90u);
    for (const EmulatorWord& word : EmulatorWords()) {
        SCOPED_TRACE(word.example);
        orvane::LoadResult loaded = LoadProgramText(std::string(word.example) + " R/S");
        EXPECT_TRUE(loaded.program) << EnglishText(orvane::DescribeLoadError(*loaded.error));
    }
}

TEST(Loader, ReadsFiles) {
    orvane::LoadResult missing = orvane::LoadProgramFile("/nonexistent/folder/P.t58");
    ASSERT_FALSE(missing.program);
    EXPECT_EQ(EnglishText(orvane::DescribeLoadError(*missing.error)), "cannot read /nonexistent/folder/P.t58");
}

}  // namespace

namespace {

// The text program mode saves loads back to the same steps, each instruction on a line of its own.
TEST(Loader, TheSavedTextLoadsBackToTheSameSteps) {
    struct Case {
        const char* text;
        const char* saved;
    };
    for (const Case& c : {
             Case{"LBL A 1 SUM 03 RCL 03 PRT R/S", "LBL A\r\n1\r\nSUM 03\r\nRCL 03\r\nPRT\r\nR/S\r\n"},
             Case{"// a comment\r\nGTO 006 1 R/S\r\n7 9", "GTO 00 06\r\n1\r\nR/S\r\n7\r\n9\r\n"},
             Case{"INV FIX 2 FIX 3 KEY STO 05 DSZ 4 00 12 IFF 1 A", "INV\r\nFIX\r\n2\r\nFIX 3\r\nKEY STO 05\r\nDSZ 4 00 12\r\nIFF 1 A\r\n"},
             Case{"", ""},
         }) {
        SCOPED_TRACE(c.text);
        orvane::LoadResult loaded = LoadProgramText(c.text);
        ASSERT_TRUE(loaded.program);
        std::string saved = orvane::ProgramFileText(*loaded.program);
        EXPECT_EQ(saved, c.saved);
        orvane::LoadResult again = LoadProgramText(saved);
        ASSERT_TRUE(again.program);
        EXPECT_EQ(again.program->words, loaded.program->words);
        EXPECT_FALSE(orvane::FirstBadStep(*again.program));
    }
}

// Program mode leaves any steps: an instruction that does not decode is a bad step of its own,
// and the steps after it decode as ever; the first such step says why it would not load.
TEST(Loader, StepsLeftByProgramModeDecodeAroundABadStep) {
    orvane::Program program = orvane::ProgramFromSteps({"1", "STO", "GTO", "01", "23", "LBL"}, {}, {80, 50}, {});
    EXPECT_EQ(program.code[1].op, orvane::Op::BadStep);
    EXPECT_EQ(program.code[2].op, orvane::Op::Goto);
    EXPECT_EQ(program.code[2].address, 123);
    EXPECT_EQ(program.lines, (std::vector<int>{0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(orvane::FirstBadStep(program));
    EXPECT_EQ(EnglishText(*orvane::FirstBadStep(program)), "step 1: not a register number \"GTO\"");
    orvane::Program ending = orvane::ProgramFromSteps({"1", "LBL"}, {}, {80, 50}, {});
    EXPECT_EQ(EnglishText(*orvane::FirstBadStep(ending)), "step 1: LBL needs a key");
}

}  // namespace
