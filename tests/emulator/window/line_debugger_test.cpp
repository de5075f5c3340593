// The window's debugger offscreen, used with real clicks and keys: the source pane, breakpoints,
// Step line and Step over, the register table and the watch by BASIC names.
#include "compiler/files/text_file.h"
#include "emulator/window/line_debugger.h"
#include "emulator/window/orvane_window.h"
#include "emulator/window/source_pane.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/emulator/window/orvane_window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>

namespace fs = std::filesystem;

namespace orvane {
namespace {

class LineDebuggerTest : public OrvaneWindowFixture {
protected:
    // Compiles the source as NAME.bas in a folder of its own, NAME.log and NAME.t58 beside it.
    fs::path Compiled(const std::string& source, const std::string& name) {
        CompiledProgram compiled = CompileSource(source, name);
        EXPECT_EQ(compiled.result.errorCount, 0) << compiled.listing;
        fs::path folder = folders.work / name;
        fs::create_directories(folder);
        WriteBytes(folder / (name + ".bas"), source);
        WriteBytes(folder / (name + ".log"), compiled.listing);
        WriteBytes(folder / (name + ".t58"), compiled.program);
        return folder / (name + ".t58");
    }
    fs::path Sample(const std::string& name) {
        return Compiled(ReadTextFile(std::string(SOURCE_DIR) + "/examples/" + name + ".bas").value_or(""), name);
    }
    LineDebugger& debugger() { return *window->debugger(); }
    SourcePane& pane() { return *debugger().sourcePane(); }
    int LineNumbered(const std::string& number) {
        const ProgramMap* map = debugger().map();
        for (std::size_t i = 0; map && i < map->lines.size(); ++i)
            if (map->lines[i].number == number) return static_cast<int>(i);
        return -1;
    }
    // The number of the line the pane highlights, and the text of the row it highlights.
    std::string Current() {
        int line = pane().currentLine();
        return line < 0 ? "" : debugger().map()->lines[static_cast<std::size_t>(line)].number;
    }
    QString HighlightedRow() { return pane().textCursor().block().text(); }
    void ClickMargin(const std::string& number) {
        int row = pane().RowOfLine(LineNumbered(number));
        ASSERT_GE(row, 0) << number;
        QTest::mouseClick(pane().margin(), Qt::LeftButton, {}, pane().MarginPoint(row));
    }
    void Click(const char* name) {
        auto* button = window->findChild<QPushButton*>(name);
        ASSERT_TRUE(button) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString Status() { return window->statusView()->text(); }
    QString RegisterRow(int reg) {
        return window->registerView()->verticalHeaderItem(reg)->text() + "  " + window->registerView()->item(reg, 0)->text();
    }
};

// MEAN with a breakpoint on line 60: the run stops before the line, the first time round the
// loop, with I shown by its name in the register table and in the watch.
TEST_F(LineDebuggerTest, ABreakpointOnMeansLine60) {
    ASSERT_TRUE(window->Open(Sample("MEAN")));
    ASSERT_TRUE(debugger().hasMap());
    EXPECT_TRUE(debugger().panel()->isVisible());
    EXPECT_EQ(window->findChild<QLabel*>("SourceTitle")->text(), "BASIC source: MEAN.bas");
    EXPECT_EQ(pane().toPlainText().split('\n').at(5), "60 LET S = S + V");
    ClickMargin("60");
    EXPECT_TRUE(pane().HasBreakpoint(LineNumbered("60")));
    // RST R/S, then the answers to HOW MANY ? and to the first VALUE ?.
    QTest::keyClick(window.get(), Qt::Key_Home);
    QTest::keyClick(window.get(), Qt::Key_Space);
    ASSERT_TRUE(WaitForStop());
    EXPECT_EQ(Current(), "20");
    Type("2 ");
    ASSERT_TRUE(WaitForStop());
    EXPECT_EQ(Current(), "50");
    Type("7 ");
    ASSERT_TRUE(WaitForStop());
    EXPECT_EQ(Status(), "Stopped before line 60 (breakpoint)");
    EXPECT_EQ(Current(), "60");
    EXPECT_EQ(HighlightedRow(), "60 LET S = S + V");
    EXPECT_EQ(window->machine().CurrentStep(), debugger().map()->firstSteps[static_cast<std::size_t>(LineNumbered("60"))]);
    EXPECT_EQ(RegisterRow(3), "N  03  2.");
    EXPECT_EQ(RegisterRow(5), "I  05  1.");
    EXPECT_EQ(RegisterRow(6), "V  06  7.");
    EXPECT_EQ(RegisterRow(2), "02  0.");
    debugger().watchChoice()->setCurrentText("I");
    Click("Watch");
    ASSERT_EQ(debugger().watchView()->rowCount(), 1);
    EXPECT_EQ(debugger().watchView()->item(0, 1)->text(), "1.");

    // Run goes on: the second value, then line 60 again with I = 2.
    Click("Run");
    ASSERT_TRUE(WaitForStop());
    EXPECT_EQ(Current(), "50");
    Type("9 ");
    ASSERT_TRUE(WaitForStop());
    EXPECT_EQ(Status(), "Stopped before line 60 (breakpoint)");
    EXPECT_EQ(debugger().watchView()->item(0, 1)->text(), "2.");
    // Cleared, the breakpoint lets the program run to its end.
    ClickMargin("60");
    EXPECT_FALSE(pane().HasBreakpoint(LineNumbered("60")));
    Click("Run");
    ASSERT_TRUE(WaitForStop());
    EXPECT_EQ(window->machine().LastStop(), StopReason::RunStop);
    EXPECT_EQ(Current(), "100");
    EXPECT_EQ(RegisterRow(7), "M  07  8.");
}

// 10 A = 1, 20 GOSUB 100, 30 A = A + 1, 40 END; 100 A = A * 5, 110 RETURN.
const char* const kGosub = "10 LET A = 1\r\n20 GOSUB 100\r\n30 LET A = A + 1\r\n40 END\r\n"
                           "100 LET A = A * 5\r\n110 RETURN\r\n";

// Step line goes into the subroutine, line by line; the highlight follows every stop.
TEST_F(LineDebuggerTest, StepLineGoesIntoTheSubroutine) {
    ASSERT_TRUE(window->Open(Compiled(kGosub, "GOSUB")));
    for (const char* expected : {"10", "20", "100", "110", "30", "40"}) {
        Click("StepLine");
        ASSERT_TRUE(WaitForStop());
        EXPECT_EQ(Current(), expected);
        EXPECT_EQ(Status(), QString("Stopped before line %1").arg(expected));
        EXPECT_TRUE(HighlightedRow().startsWith(QString(expected) + " ")) << HighlightedRow().toStdString();
    }
    EXPECT_EQ(RegisterRow(3), "A  03  6.");
}

// Step over runs the subroutine whole: from line 20 the next stop is line 30.
TEST_F(LineDebuggerTest, StepOverRunsTheSubroutine) {
    ASSERT_TRUE(window->Open(Compiled(kGosub, "GOSUB")));
    Click("StepLine");
    ASSERT_TRUE(WaitForStop());
    Click("StepOver");
    ASSERT_TRUE(WaitForStop());
    EXPECT_EQ(Current(), "20");
    Click("StepOver");
    ASSERT_TRUE(WaitForStop());
    EXPECT_EQ(Current(), "30");
    EXPECT_EQ(RegisterRow(3), "A  03  5.");
    // A breakpoint inside the subroutine stops Step over there all the same.
    Click("Reset");
    ClickMargin("110");
    for (int i = 0; i < 2; ++i) {
        Click("StepOver");
        ASSERT_TRUE(WaitForStop());
    }
    EXPECT_EQ(Current(), "20");
    Click("StepOver");
    ASSERT_TRUE(WaitForStop());
    EXPECT_EQ(Current(), "110");
    EXPECT_EQ(Status(), "Stopped before line 110 (breakpoint)");
    // SST follows the steps: the RTN goes back to the caller, whose next line is 30.
    Click("Step");
    EXPECT_EQ(Current(), "30");
}

// A program changed in program mode is no longer the listing's: its lines are not followed.
TEST_F(LineDebuggerTest, AProgramChangedInProgramModeIsNoLongerFollowed) {
    ASSERT_TRUE(window->Open(Sample("MEAN")));
    EXPECT_FALSE(debugger().refusalView()->isVisible());
    QTest::keyClick(window.get(), Qt::Key_F6);  // LRN
    Type("5");                                  // step 000 is 5 now
    QTest::keyClick(window.get(), Qt::Key_F6);
    ASSERT_NE(window->machine().LoadedProgram().words[0], "OP");
    EXPECT_TRUE(debugger().refusalView()->isVisible());
    EXPECT_EQ(debugger().refusalView()->text(), "The program is no longer the one MEAN.log lists: its lines are not followed");
    EXPECT_EQ(pane().currentLine(), -1);
    // Opened again, the file is the listing's program.
    ASSERT_TRUE(window->Open(Sample("MEAN")));
    EXPECT_FALSE(debugger().refusalView()->isVisible());
    EXPECT_EQ(Current(), "20");
}

// The strings' registers by part and the flag by its name, in STARS.
TEST_F(LineDebuggerTest, StringsByPartAndFlagsByName) {
    ASSERT_TRUE(window->Open(Sample("STARS")));
    EXPECT_EQ(window->registerView()->verticalHeaderItem(3)->text(), "T$ 1/4  03");
    EXPECT_EQ(window->registerView()->verticalHeaderItem(10)->text(), "R$ 4/4  10");
    EXPECT_EQ(window->flagView(0)->text(), "0 FULL%");
    EXPECT_EQ(window->flagView(1)->text(), "1");
    debugger().watchChoice()->setCurrentText("T$");
    Click("Watch");
    ClickMargin("70");
    QTest::keyClick(window.get(), Qt::Key_Home);
    QTest::keyClick(window.get(), Qt::Key_Space);
    ASSERT_TRUE(WaitForStop());
    EXPECT_EQ(Current(), "70");
    EXPECT_EQ(debugger().watchView()->item(0, 1)->text(), "\"STARS:\"");
}

// A listing of another program says why it gives no map; a source changed since the compilation
// is not shown, the listing's lines are; without a listing there is no panel.
TEST_F(LineDebuggerTest, ListingsThatDoNotFitAndSourcesThatChanged) {
    fs::path mean = Sample("MEAN");
    fs::path updown = Sample("UPDOWN");
    fs::copy_file(updown.parent_path() / "UPDOWN.log", mean.parent_path() / "MEAN.log", fs::copy_options::overwrite_existing);
    ASSERT_TRUE(window->Open(mean));
    EXPECT_FALSE(debugger().hasMap());
    EXPECT_TRUE(debugger().panel()->isVisible());
    EXPECT_EQ(debugger().refusalView()->text(),
              "MEAN.log does not fit this program file: the listing has 77 steps, the program file 134");

    WriteBytes(updown.parent_path() / "UPDOWN.bas", "10 REM changed\r\n");
    ASSERT_TRUE(window->Open(updown));
    ASSERT_TRUE(debugger().hasMap());
    EXPECT_FALSE(debugger().refusalView()->isVisible());
    EXPECT_EQ(window->findChild<QLabel*>("SourceTitle")->text(), "BASIC source: UPDOWN.log");
    EXPECT_TRUE(pane().toPlainText().startsWith("10 REM UP AND DOWN"));

    fs::remove(updown.parent_path() / "UPDOWN.log");
    ASSERT_TRUE(window->Open(updown));
    EXPECT_FALSE(debugger().hasMap());
    EXPECT_FALSE(debugger().panel()->isVisible());
    EXPECT_EQ(window->registerView()->verticalHeaderItem(3)->text(), "03");
}

}  // namespace
}  // namespace orvane
