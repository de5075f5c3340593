#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/driver/listing.h"
#include "compiler/files/text_file.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>

namespace {

const std::string R(60, '=');

TEST(Listing, SummaryOfProg) {
    CompiledProgram compiled = CompileSource(Lines({"10 K = INKEY$", "20 GOTO 10"}), "PROG");
    std::string expected = Lines({
        "  10 K = INKEY$",
        "  20 GOTO 10",
        R,
        "                          PROG.t58",
        R,
        "                     Steps     :   7",
        "                     Registers :   4",
        R,
        "                      R E G I S T E R S",
        "                    Basic Name      Reg #",
        "                    ----------      -----",
        "                    Reserved         00",
        "                    Reserved         01",
        "                    Reserved         02",
        "                    K            =>  03",
        R,
        "                         L A B E L S",
        "                    Basic Addr      TI58 LBL",
        "                    ----------      --------",
        "                    10           =>   COS",
        R,
        "",
        "LBL COS",
        std::string(45, '-') + " Basic Line 10",
        "KEY STO 03",
        std::string(45, '-') + " Basic Line 20",
        "GTO COS",
        R,
    });
    EXPECT_EQ(ListingBody(compiled.listing), expected);
}

TEST(Listing, Header) {
    CompiledProgram compiled = CompileSource(Lines({"10 END"}), "PROG");
    std::string header = compiled.listing.substr(0, compiled.listing.size() - ListingBody(compiled.listing).size());
    std::string source = compiled.result.listingPath.substr(0, compiled.result.listingPath.size() - 4) + ".bas";
    EXPECT_EQ(header, Lines({R, "  KORVIX  - 20 / 12 / 2026 09:05:07", R, "  " + source, R}));
}

TEST(Listing, NoSectionsWithoutVariablesFlagsOrLabels) {
    CompiledProgram compiled = CompileSource(Lines({"10 END"}), "PROG");
    EXPECT_NE(compiled.listing.find("Registers :   3\r\n" + R + "\r\n\r\n"), std::string::npos);
    EXPECT_EQ(compiled.listing.find("R E G"), std::string::npos);
    EXPECT_EQ(compiled.listing.find("L A B"), std::string::npos);
}

TEST(Listing, SectionsFromTheTables) {
    SessionFixture f;
    f.session.programName = "ABCDEFG";  // (60 - 11) / 2 = 24.5 gives 24 blanks
    f.session.Regs.Append("AVERYLONGNAME$");
    FlagNumber(f.session, "X%");
    ReferenceLabel(f.session, "SBR", "GOSUB B' ");
    DefineLabel(f.session, "LOOP:");
    for (int i = 0; i < 9; ++i) LabelSlotOf(f.session, "K" + std::to_string(i));
    std::string summary = ListingSummary(f.session);
    EXPECT_NE(summary.find("\r\n" + std::string(24, ' ') + "ABCDEFG.t58\r\n"), std::string::npos);
    EXPECT_NE(summary.find("                    AVERYLONGNAM =>  03\r\n"), std::string::npos);
    EXPECT_NE(summary.find(Lines({"                           F L A G S", "                    Basic Name      Flg #",
                                  "                    ----------      -----", "                    X%           =>  00", R})),
              std::string::npos);
    EXPECT_NE(summary.find("                    B'           =>   B'          \r\n"), std::string::npos);
    EXPECT_NE(summary.find("                    LOOP         =>   COS\r\n"), std::string::npos);
    EXPECT_NE(summary.find("                    K8           =>   YX \r\n"), std::string::npos);
}

TEST(Listing, TitleCentringRoundsHalvesToEven) {
    SessionFixture f;
    f.session.programName = "ABCDE";  // (60 - 9) / 2 = 25.5 gives 26 blanks
    EXPECT_NE(ListingSummary(f.session).find("\r\n" + std::string(26, ' ') + "ABCDE.t58\r\n"), std::string::npos);
    f.session.programName = std::string(70, 'N');
    EXPECT_NE(ListingSummary(f.session).find("\r\n" + std::string(70, 'N') + ".t58\r\n"), std::string::npos);
}

TEST(CompletionMessage, CentredLinesOfThirty) {
    SessionFixture f;
    f.session.programName = "PROG";
    f.session.errorCount = 2;
    f.session.warningCount = 1;
    EXPECT_EQ(CompletionMessage(f.session),
              "           PROG.bas           \n"
              "            P2 P8             \n\n"
              "      2      P9                  \n"
              "      1      P10                 \n");
}

TEST(CompletionMessage, LongNamesShowTheirEnd) {
    SessionFixture f;
    f.session.programName = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
    std::string first = CompletionMessage(f.session).substr(0, CompletionMessage(f.session).find('\n'));
    EXPECT_EQ(first, "...CDEFGHIJKLMNOPQRSTUVWXY.bas");
    f.session.programName = "ABCDEFGHIJKLMNOPQRSTUVWX";  // 24 characters still centre
    first = CompletionMessage(f.session).substr(0, CompletionMessage(f.session).find('\n'));
    EXPECT_EQ(first, " ABCDEFGHIJKLMNOPQRSTUVWX.bas ");
}

// A name is the file system's bytes (UTF-8): it is measured and cut in characters.
TEST(CompletionMessage, NamesAreMeasuredInCharacters) {
    SessionFixture f;
    auto first = [&](const std::string& name) {
        f.session.programName = name;
        std::string message = CompletionMessage(f.session);
        return message.substr(0, message.find('\n'));
    };
    EXPECT_EQ(first("Moyenne \xC3\xA9"), "        Moyenne \xC3\xA9.bas         ");
    // 24 characters in 30 bytes still centre.
    EXPECT_EQ(first("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9" "ABCDEFGHIJKLMNOPQR"),
              " \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9" "ABCDEFGHIJKLMNOPQR.bas ");
    // 25 characters: the last 23, no character split.
    EXPECT_EQ(first("\xE2\x82\xAC\xC3\xA9\xC3\xA9" "ABCDEFGHIJKLMNOPQRSTUV"),
              "...\xC3\xA9" "ABCDEFGHIJKLMNOPQRSTUV.bas");
}

TEST(ProgramFile, LeftUntouchedWithoutTheCheckBox) {
    CompiledProgram first = CompileSource(Lines({"10 END"}), "KEEP");
    ASSERT_EQ(first.program, Lines({"", "R/S"}));
    WriteTextFile(first.result.programPath, "old program\r\n");
    // Same folder: compile again through the request with the box cleared.
    CompileRequest request;
    request.folder = std::filesystem::path(first.result.programPath).parent_path().string();
    request.fileName = "KEEP.bas";
    request.writeProgramFile = false;
    request.tempFolder = std::filesystem::path(first.result.temporaryPath).parent_path().string();
    CompileResult again = Compile(request);
    EXPECT_EQ(ReadTextFile(again.programPath).value_or(""), "old program\r\n");
    std::string listing = ReadTextFile(again.listingPath).value_or("");
    EXPECT_EQ(listing.substr(listing.size() - 69), "\r\nR/S\r\n" + R + "\r\n");
}

TEST(ProgramFile, NeverHoldsALineSeparator) {
    CompiledProgram compiled = CompileSource(Lines({"10 REM --------------------------------------------- Basic Line", "20 END"}));
    EXPECT_EQ(compiled.program.find(" Basic Line 20"), std::string::npos);
    EXPECT_NE(compiled.program.find("// "), std::string::npos);
}

}  // namespace
