#include "compiler/driver/compile_output.h"
#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/driver/listing.h"
#include "compiler/driver/source_lines.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

void ExpectComplete(const CompiledProgram& compiled) {
    ASSERT_EQ(compiled.result.status, CompileStatus::Compiled);
    const std::string rule = std::string(60, '=') + "\r\n";
    ASSERT_GE(compiled.listing.size(), rule.size());
    EXPECT_EQ(compiled.listing.substr(compiled.listing.size() - rule.size()), rule);
    EXPECT_NE(compiled.listing.find("Steps     :"), std::string::npos);
}

TEST(Robustness, EmptyAndOddSources) {
    for (std::string source : {std::string(), std::string("\r\n\r\n"), std::string("END"), std::string(" "),
                               std::string("\x00\x01\xFF\r\n10 \x00 END", 13), std::string("10 PRINT \"\xE9\xFF\x81\"\r\n"),
                               std::string("\n\r\r\n10\t END"), std::string("10 ") + std::string(10000, 'A'),
                               std::string(10000, ' ') + "x", std::string("10 ") + std::string(10000, '('),
                               std::string("10 IF ") + std::string(10000, ')') + " THEN 10"}) {
        SCOPED_TRACE(source.substr(0, 40));
        ExpectComplete(CompileSource(source));
    }
}

TEST(Robustness, HugeNumbersInSleepAndDim) {
    CompiledProgram compiled = CompileSource(Lines({"10 SLEEP 1E300", "20 DIM A(1E9), C(40000)", "30 SLEEP -3", "40 END"}));
    ExpectComplete(compiled);
    EXPECT_EQ(compiled.result.errorCount, 2);  // the SLEEP, and the DIM at its first huge size
    EXPECT_NE(compiled.listing.find("  20 DIM A(1E9), C(40000)\r\n                P31\r\n"), std::string::npos);
    EXPECT_EQ(compiled.result.stepCount, 1);  // nothing but R/S: no registers or subroutines for the huge arrays
}

// Register numbers stop at 16 bits, so declarations cannot ask for more than that many.
TEST(Robustness, ArraysBeyondTheRegisterNumbersAreRefused) {
    std::string arrays;
    for (int i = 0; i < 60; ++i) arrays += (i ? ", A" : "A") + std::to_string(i) + "(16000)";
    CompiledProgram compiled = CompileSource(Lines({"10 DIM " + arrays, "20 END"}));
    ExpectComplete(compiled);
    EXPECT_EQ(compiled.result.errorCount, 1);
    EXPECT_NE(compiled.listing.find("Registers :   32003"), std::string::npos);
    EXPECT_NE(compiled.listing.find("\r\n                P31\r\n"), std::string::npos);
}

TEST(Robustness, LongLinesAndManyLines) {
    std::string source;
    for (int i = 1; i <= 2000; ++i) source += std::to_string(i) + " REM " + std::string(200, 'x') + "\r\n";
    ExpectComplete(CompileSource(source));
}

TEST(SourceLines, SplitAtEveryLineEndLeavingOutBlankLines) {
    using Views = std::vector<std::string_view>;
    EXPECT_EQ(SourceLines("a\r\nb\nc\rd"), (Views{"a", "b", "c", "d"}));
    EXPECT_EQ(SourceLines("10 A\r\n\r\n   \n\r\r\n 20 B \r\n"), (Views{"10 A", " 20 B "}));
    EXPECT_EQ(SourceLines("\tx\n\n"), (Views{"\tx"}));
    EXPECT_TRUE(SourceLines(std::string(100000, '\n')).empty());
    EXPECT_TRUE(SourceLines("").empty());
    EXPECT_EQ(SourceLines("a\rb\r\rc\nd\r"), (Views{"a", "b", "c", "d"}));
    EXPECT_EQ(SourceLines("\n\ra\r\n"), (Views{"a"}));
}

// The program file is the temporary program without the lines that carry "Basic Line" in
// columns 47 to 56, whatever stands before it on such a line.
TEST(ProgramFile, LeavesOutTheLinesThatAreSeparators) {
    std::string separator;
    AppendLineSeparator(separator, "10");
    const std::string lookalike = std::string(46, 'x') + "Basic Line";
    struct Case {
        std::string program;
        std::string file;
    };
    for (const Case& c : {Case{"", ""}, Case{"R/S\r\n", "R/S\r\n"}, Case{separator + "\r\nR/S\r\n", "R/S\r\n"},
                          Case{"GTO 01\r\n" + separator + "\r\n" + separator + "\r\nRTN\r\n", "GTO 01\r\nRTN\r\n"},
                          Case{"A\r\n" + separator, "A\r\n"}, Case{"A\r\n" + lookalike + "\r\nB", "A\r\nB"},
                          Case{"A\n" + separator + "\r\nB", "A\n" + separator + "\r\nB"},
                          Case{"x" + lookalike + "\r\nB", "x" + lookalike + "\r\nB"},
                          Case{std::string(40, 'y') + "\r\n" + lookalike.substr(40) + "\r\n", std::string(40, 'y') + "\r\n" + lookalike.substr(40) + "\r\n"}}) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(ProgramFileText(c.program), c.file);
    }
}

// A long expression and deeply nested calls compile to their whole keys (once quadratic in the
// length: these sizes took minutes).
TEST(Robustness, LongExpressionAndDeepNesting) {
    constexpr int kTerms = 20000;
    constexpr int kDepth = 5000;
    std::string sum = "1 LET S = A";
    std::string sumKeys = "RCL 04";
    for (int i = 0; i < kTerms; ++i) {
        sum += " + B * 2";
        sumKeys += " + RCL 05 * 2";
    }
    // Only the outermost 20 calls wait for their argument's end, as the nested translator allows.
    std::string nested = "2 LET T = " + std::string(kDepth * 4, ' ') + "X" + std::string(kDepth, ')');
    std::string nestedKeys;
    for (int i = 0; i < kDepth; ++i) {
        nested.replace(10 + static_cast<std::size_t>(i) * 4, 4, "SIN(");
        nestedKeys += "( ";
    }
    nestedKeys += "RCL 07";
    for (int i = 0; i < kDepth; ++i) nestedKeys += i < kDepth - 20 ? " )" : " ) SIN";
    CompiledProgram compiled = CompileSource(Lines({sum, nested, "3 END"}));
    ExpectComplete(compiled);
    EXPECT_EQ(compiled.result.errorCount, 0);
    EXPECT_NE(compiled.temporary.find("\r\n" + sumKeys + " = STO 03\r\n"), std::string::npos);
    EXPECT_NE(compiled.temporary.find("\r\n" + nestedKeys + " =  STO 06\r\n"), std::string::npos);
}

// The calculator has 47 labels: keys beyond them are errors, not jumps to nowhere.
TEST(Labels, KeysBeyondThePoolAreReported) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 200; ++i) lines.push_back(std::to_string(i) + " GOTO " + std::to_string(1000 + i));
    for (int i = 1; i <= 200; ++i) lines.push_back(std::to_string(1000 + i) + " END");
    CompiledProgram compiled = CompileSource(Lines(lines));
    ExpectComplete(compiled);
    // Each key beyond the pool is reported where it is jumped to and where its line stands.
    EXPECT_EQ(compiled.result.errorCount, 2 * (200 - 47));
    EXPECT_NE(compiled.listing.find("  1048 END\r\n       P43 1048\r\n"), std::string::npos);
    EXPECT_NE(compiled.listing.find("  48 GOTO 1048\r\n       P43 1048\r\n"), std::string::npos);
    EXPECT_NE(compiled.program.find("GTO =  \r\n\r\n"), std::string::npos);  // the 47th, then an empty line
}

// A format line generates nothing, but the message of its jump-target label belongs under it.
TEST(Labels, AFormatLinesLabelMessageStandsUnderIt) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 47; ++i) lines.push_back(std::to_string(i) + " GOTO " + std::to_string(1000 + i));
    lines.push_back("48 GOTO 2000");
    for (int i = 1; i <= 47; ++i) lines.push_back(std::to_string(1000 + i) + " END");
    for (const char* line : {"2000 : USING \"##\"", "2010 END"}) lines.push_back(line);
    CompiledProgram compiled = CompileSource(Lines(lines));
    EXPECT_NE(compiled.listing.find("  2000 : USING \"##\"\r\n       P43 2000\r\n  2010 END\r\n="), std::string::npos);
}

TEST(Labels, TheFullKeyTableGivesNoLabel) {
    SessionFixture f;
    for (int i = 0; i < kLabelSlotCount; ++i) LabelSlotOf(f.session, "K" + std::to_string(i));
    EXPECT_EQ(ReferenceLabel(f.session, "GTO", "GOTO NEW "), "");
    EXPECT_EQ(DefineLabel(f.session, "OTHER:"), "");
    EXPECT_EQ(f.session.errorCount, 2);
}

TEST(Labels, KeyLabelsAreNotTakenFromThePool) {
    SessionFixture f;
    EXPECT_EQ(ReferenceLabel(f.session, "SBR", "GOSUB B "), "B");
    EXPECT_EQ(ReferenceLabel(f.session, "GTO", "GOTO B' "), "GTO B'");
    EXPECT_EQ(ReferenceLabel(f.session, "GTO", "GOTO 100 "), "GTO COS");
    EXPECT_EQ(ReferenceLabel(f.session, "SBR", "GOSUB 200 "), "SBR SIN");
    EXPECT_EQ(ReferenceLabel(f.session, "SBR", "GOSUB 100 "), "SBR COS");
    EXPECT_EQ(ReferenceLabel(f.session, "", "A(n)"), " TAN");
    EXPECT_EQ(DefineLabel(f.session, "a:"), "LBL a");
    EXPECT_EQ(f.session.KeyLabelSlots[0], "B");
    EXPECT_EQ(f.session.KeyLabelSlots[1], "B'");
    EXPECT_EQ(f.session.KeyLabelSlots[2], "a");
}

TEST(Registers, DimDeclaresArraysAndStringsFirst) {
    CompiledProgram compiled = CompileSource(Lines({"10 X = INKEY", "20 DIM A(3), B$", "30 Y = INKEY"}));
    EXPECT_NE(compiled.listing.find("A(1)         =>  03"), std::string::npos);
    EXPECT_NE(compiled.listing.find("A(3)         =>  05"), std::string::npos);
    EXPECT_NE(compiled.listing.find("B$           =>  09"), std::string::npos);
    EXPECT_NE(compiled.listing.find("X            =>  10"), std::string::npos);
    EXPECT_NE(compiled.listing.find("Y            =>  11"), std::string::npos);
    EXPECT_NE(compiled.program.find("KEY STO 10\r\n"), std::string::npos);
}

TEST(Robustness, RandomBytesNeverBreakTheOutputs) {
    std::mt19937 random(58);
    const std::string alphabet = "0123456789 ABCDEFGHIJ$%()+-*/^=,;:\"'\r\nGOTOIFTHENDIMFORNEXTDOLOOPREMPRINT\xE9\x00";
    for (int round = 0; round < 300; ++round) {
        std::string source;
        std::size_t length = random() % 400;
        for (std::size_t i = 0; i < length; ++i) source += alphabet[random() % alphabet.size()];
        SCOPED_TRACE(round);
        ExpectComplete(CompileSource(source));
    }
}

}  // namespace
