// The window's pure logic: command line, captions, chooser defaults.
#include "common/phrase_table.h"
#include "compiler/workbench_logic/korvix_captions.h"
#include "compiler/workbench_logic/korvix_command_line.h"
#include "compiler/workbench_logic/korvix_settings.h"
#include "compiler/workbench_logic/program_purposes.h"
#include "compiler/workbench_logic/window_placement.h"

#include <gtest/gtest.h>

#include <ostream>

TEST(KorvixCommandLineTest, SwitchesAndPath) {
    struct Case {
        const char* line;
        bool autoRun;
        bool right;
        const char* path;
    };
    const Case cases[] = {
        {"", false, false, ""},
        {"   ", false, false, ""},
        {"/home/ann/A.bas", false, false, "/home/ann/A.bas"},
        {"\"/home/ann/my progs/A.bas\"", false, false, "/home/ann/my progs/A.bas"},
        {"/AUTO \"/home/ann/A.bas\"", true, false, "/home/ann/A.bas"},
        {"/auto /home/ann/A.bas", true, false, "/home/ann/A.bas"},
        {"/AUTO", true, false, ""},
        {"/RIGHT", false, true, ""},
        {"/AUTO /RIGHT /home/ann/A.bas", true, true, "/home/ann/A.bas"},
        // A switch further on drops everything from it, the text after it too.
        {"/home/ann/A.bas /AUTO", true, false, "/home/ann/A.bas"},
        {"\"/home/ann/A.bas\" /AUTO extra", true, false, "/home/ann/A.bas"},
        {"/RIGHT /AUTO /home/ann/A.bas", true, true, ""},
        // Only a word of its own is a switch: these are folders of the path.
        {"/home/ann/autosave/A.bas", false, false, "/home/ann/autosave/A.bas"},
        {"/AUTO /home/ann/Right/A.bas", true, false, "/home/ann/Right/A.bas"},
        {"/auto/A.bas", false, false, "/auto/A.bas"},
        // One quote at each end goes, an unbalanced one too.
        {"\"/home/ann/A.bas", false, false, "/home/ann/A.bas"},
    };
    for (const Case& c : cases) {
        KorvixCommandLine parsed = ParseKorvixCommandLine(c.line);
        EXPECT_EQ(parsed.autoRun, c.autoRun) << c.line;
        EXPECT_EQ(parsed.right, c.right) << c.line;
        EXPECT_EQ(parsed.path, c.path) << c.line;
    }
}

TEST(KorvixCaptionsTest, PhrasesGoToTheirControls) {
    PhraseTable phrases;
    phrases.Assign({"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7"});
    std::vector<ControlCaption> captions = KorvixCaptions(phrases, true);
    auto textOf = [&](const std::string& control) {
        for (const ControlCaption& caption : captions)
            if (caption.control == control) return caption.text;
        return std::string("<none>");
    };
    EXPECT_EQ(textOf("KorvixFrm"), "P1");
    EXPECT_EQ(textOf("Label1"), "P1");
    EXPECT_EQ(textOf("Label15"), "P1");
    EXPECT_EQ(textOf("Command1"), "P3");
    EXPECT_EQ(textOf("About"), "P4");
    EXPECT_EQ(textOf("Lang(12)"), "P4 P1");
    EXPECT_EQ(textOf("Command2"), "P5 .BAS");
    EXPECT_EQ(textOf("Command3"), "P5 .LOG");
    EXPECT_EQ(textOf("Command4"), "P5 .T58");
    EXPECT_EQ(textOf("Command5"), "");  // phrase 16 lies beyond this short table
    EXPECT_EQ(textOf("Check1"), "P6");
    EXPECT_EQ(ProgramFileCheckCaption(phrases, false), "P7");
}

TEST(ProgramPurposesTest, KeysAndDefaults) {
    auto none = [](const std::string&) { return false; };
    auto all = [](const std::string&) { return true; };
    struct Case {
        const char* code;
        const char* key;
        const char* defaultWithout;
        bool dark;
    };
    const Case cases[] = {
        {"BAS", "BASeditor", "notepad.exe", false},
        {"LOG", "LOGeditor", "notepad.exe", false},
        {"T58", "T58editor", "notepad.exe", false},
        {"EMU", "Orvaneemulator", "notepad.exe", false},
        {"REG", "REGeditor", "/win/regedit.exe", true},
    };
    for (const Case& c : cases) {
        const ProgramPurpose* purpose = FindProgramPurpose(c.code);
        ASSERT_TRUE(purpose) << c.code;
        EXPECT_STREQ(purpose->settingsKey, c.key);
        EXPECT_EQ(purpose->dark, c.dark);
        EXPECT_EQ(DefaultProgram(*purpose, none, "/win", "/prog"), c.defaultWithout) << c.code;
    }
    // The emulator proposed is the orvane installed beside korvix, when it is there.
    std::string asked;
    auto only = [&](const std::string& path) {
        asked = path;
        return path == "/prog/orvane";
    };
    EXPECT_EQ(DefaultProgram(*FindProgramPurpose("EMU"), only, "/win", "/prog"), "/prog/orvane");
    EXPECT_EQ(asked, "/prog/orvane");
    EXPECT_EQ(DefaultProgram(*FindProgramPurpose("BAS"), all, "/win", "/prog"), "notepad.exe");
    EXPECT_EQ(FindProgramPurpose("XXX"), nullptr);
    EXPECT_EQ(FindProgramPurpose(""), nullptr);
}

TEST(WindowPositionTest, OnlySixteenBitNumbers) {
    EXPECT_EQ(WindowPositionValue("1500"), 1500);
    EXPECT_EQ(WindowPositionValue("-120"), -120);
    EXPECT_EQ(WindowPositionValue("32767"), 32767);
    EXPECT_FALSE(WindowPositionValue("32768"));
    EXPECT_FALSE(WindowPositionValue("40000"));
    EXPECT_FALSE(WindowPositionValue("abc"));
    EXPECT_FALSE(WindowPositionValue(""));
}

void PrintTo(const ScreenRect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}

TEST(WindowPlacementTest, FromTheFrameTheWindowManagerDraws) {
    const ScreenRect screen{0, 0, 1024, 768};
    const ScreenSize client{445, 416};
    struct Case {
        FrameMargins frame;
        int left;
    };
    const Case cases[] = {
        {FrameMargins(), 1024 - 445},
        {FrameMargins{1, 22, 1, 1}, 1024 - 447},
        {FrameMargins{4, 30, 4, 4}, 1024 - 453},
    };
    for (const Case& c : cases) EXPECT_EQ(RightEdgeLeft(screen, client, c.frame), c.left) << c.frame.left;
    // A second screen to the right of the first.
    EXPECT_EQ(RightEdgeLeft(ScreenRect{1024, 0, 800, 600}, client, FrameMargins{1, 22, 1, 1}), 1824 - 447);

    // The strip stays inside the main window's frame, 45 twips short of its right edge, and
    // keeps its 6750 twips when the frame is wide enough.
    ScreenRect narrow = ProgramStripRect(ScreenRect{100, 50, 447, 439}, 96);
    EXPECT_EQ(narrow, (ScreenRect{100, 50 + 335, 444, 53}));
    EXPECT_LE(narrow.left + narrow.width - 1, 100 + 447 - 1);
    EXPECT_EQ(ProgramStripRect(ScreenRect{0, 0, 453, 443}, 96), (ScreenRect{0, 335, 450, 53}));
    EXPECT_EQ(ProgramStripRect(ScreenRect{0, 0, 600, 443}, 96).width, 450);
}
