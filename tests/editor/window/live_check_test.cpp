// The check of the program while it is typed, in the real window driven by real keys: the marks
// on the lines, the status line, F8, the list of messages and the Options menu's switch.
#include "editor/window/live_check.h"
#include "common/gui/text_encoding.h"
#include "common/language.h"
#include "common/phrase_table.h"
#include "compiler/compile_text.h"
#include "editor/window/check_marks_view.h"
#include "editor/window/check_status_line.h"
#include "editor/window/texte1.h"
#include "tests/editor/window/editeur_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>
#include <set>

namespace fs = std::filesystem;

namespace {

class LiveChecking : public EditeurWindow {
protected:
    LiveCheck& Check() const { return *window->liveCheck(); }
    CheckMarksView& Marks() const { return *Check().marks(); }
    CheckStatusLine& Status() const { return *Check().statusLine(); }

    // Waits for the pause and the check that follows it.
    void WaitForTheCheck() {
        ASSERT_TRUE(WaitUntil([this] { return !Check().pending(); }));
    }

    // The compiler's messages for those bytes, as the listing in French words them.
    std::vector<std::string> ListedMessages(const std::string& bytes) const {
        PhraseTable french;
        EXPECT_TRUE(LoadKorvixPhrases(french, folders.program.string(), "FR"));
        CompileOptions options;
        options.phrases = &french;
        std::vector<std::string> listed;
        for (const Diagnostic& diagnostic : CompileText(bytes, options).diagnostics)
            listed.push_back(diagnostic.listed);
        return listed;
    }

    void PlaceCaret(int line, int column = 0) {
        QTextCursor caret(window->text()->document()->findBlockByNumber(line));
        caret.setPosition(caret.position() + column);
        window->text()->setTextCursor(caret);
    }

    int CaretLine() const { return window->text()->textCursor().blockNumber(); }

    std::set<std::string> EntriesOf(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(LiveChecking, AMissingTargetIsMarkedAfterThePauseAndGoesWithItsTarget) {
    Open();
    Type("20 GOTO 500");
    EXPECT_TRUE(Check().pending());
    WaitForTheCheck();
    EXPECT_EQ(Marks().MarkedLines(), std::vector<int>{0});
    EXPECT_TRUE(Marks().ErrorOn(0));
    std::vector<std::string> listed = ListedMessages("20 GOTO 500");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(Marks().MessagesOf(0), QStringList{FromCp1252(listed[0])});
    // The underline is drawn over the statement, not written into the text.
    QList<QTextEdit::ExtraSelection> underlines = window->text()->extraSelections();
    ASSERT_EQ(underlines.size(), 1);
    EXPECT_EQ(underlines[0].cursor.selectedText(), "GOTO 500");
    EXPECT_EQ(underlines[0].format.underlineStyle(), QTextCharFormat::WaveUnderline);
    EXPECT_EQ(underlines[0].format.underlineColor(), CheckMarksView::ColourOf(true));
    EXPECT_EQ(Status().counts()->text(), QString::fromUtf8("1 erreur(s) \u00b7 0 avertissement(s)"));
    EXPECT_EQ(Status().figures()->text(), QString::fromUtf8("\u2014"));

    Key(Qt::Key_End);
    Type("\n500 END");
    WaitForTheCheck();
    EXPECT_TRUE(Marks().MarkedLines().empty());
    EXPECT_TRUE(window->text()->extraSelections().isEmpty());
    EXPECT_TRUE(Status().counts()->text().startsWith("0 erreur(s)"));
}

TEST_F(LiveChecking, TheCheckLeavesCaptionModifiedAndUndoAsTheyWere) {
    Open();
    Type("20 GOTO 500");
    QString caption = window->windowTitle();
    int undoSteps = window->text()->document()->availableUndoSteps();
    WaitForTheCheck();
    ASSERT_FALSE(Marks().MarkedLines().empty());
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(window->text()->document()->availableUndoSteps(), undoSteps);
    EXPECT_EQ(Text(), "20 GOTO 500");
}

TEST_F(LiveChecking, AMarkFollowsItsLineUntilTheNextCheckAndGoesWithIt) {
    Open(Source("JUMP.bas", "20 GOTO 500\r\n30 END\r\n").string());
    WaitForTheCheck();
    ASSERT_EQ(Marks().MarkedLines(), std::vector<int>{0});
    PlaceCaret(0);
    Type("10 REM\n");
    EXPECT_EQ(Text().section('\n', 1, 1), "20 GOTO 500");
    EXPECT_EQ(Marks().MarkedLines(), std::vector<int>{1});
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Marks().MarkedLines(), std::vector<int>{0});
    // The marked line deleted, its mark goes at once.
    PlaceCaret(0);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Text(), "30 END\n");
    EXPECT_TRUE(Marks().MarkedLines().empty());
    EXPECT_TRUE(WaitUntil([this] { return window->text()->extraSelections().isEmpty(); }));
}

// The summary's figure after "NAME   :" in a listing.
int SummaryFigure(const std::string& listing, const std::string& name) {
    std::size_t at = listing.find(" " + name + " ");
    if (at == std::string::npos) return -1;
    return std::atoi(listing.c_str() + listing.find(':', at) + 1);
}

TEST_F(LiveChecking, TheFiguresOfEachSampleAreItsListings) {
    PhraseTable french;
    ASSERT_TRUE(LoadKorvixPhrases(french, folders.program.string(), "FR"));
    int samples = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(PROJECT_DIR) / "examples")) {
        if (entry.path().extension() != ".bas") continue;
        SCOPED_TRACE(entry.path().string());
        std::string bytes = ReadBytes(entry.path());
        CompileOptions options;
        options.phrases = &french;
        CompiledText compiled = CompileText(bytes, options);
        if (compiled.errorCount > 0) continue;
        std::string listing = compiled.Listing();
        Open(Source(entry.path().filename().string(), bytes).string());
        WaitForTheCheck();
        QString figures = Status().figures()->text();
        EXPECT_TRUE(figures.startsWith(QString("%1 pas / ").arg(SummaryFigure(listing, "Steps"))))
            << figures.toStdString();
        EXPECT_TRUE(
            figures.contains(QString::fromUtf8(" \u00b7 %1 registres (").arg(SummaryFigure(listing, "Registers"))))
            << figures.toStdString();
        ++samples;
    }
    EXPECT_GE(samples, 10);
}

// A check started just before a key: its result, for the text before the key, is never shown.
TEST_F(LiveChecking, AResultForAnOlderTextIsDropped) {
    Open();
    Type("20 GOTO 500");
    WaitForTheCheck();
    QSignalSpy shown(&Check(), &LiveCheck::shown);
    Check().CheckNow();
    Type("0");
    WaitForTheCheck();
    EXPECT_EQ(shown.count(), 1);
    ASSERT_EQ(Marks().MessagesOf(0).size(), 1);
    EXPECT_TRUE(Marks().MessagesOf(0)[0].endsWith("5000")) << Marks().MessagesOf(0)[0].toStdString();
}

TEST_F(LiveChecking, AnArrayBeyondTheMemoryTurnsTheFiguresRed) {
    Open();
    Type("10 DIM A(48)\n20 LET A(1) = 2");
    WaitForTheCheck();
    EXPECT_EQ(Status().figures()->palette().color(QPalette::WindowText), CheckStatusLine::ColourOf(MemoryFit::Over));
    EXPECT_TRUE(Status().figures()->text().contains(QString::fromUtf8("51 registres (60)")))
        << Status().figures()->text().toStdString();
    EXPECT_EQ(Status().counts()->text(), QString::fromUtf8("0 erreur(s) \u00b7 1 avertissement(s)"));
    // The memory warning belongs to the end of the program: no line is marked for it.
    EXPECT_TRUE(Marks().MarkedLines().empty());
}

TEST_F(LiveChecking, TheOptionsMenusSwitchRemovesMarksAndFiguresAndIsStored) {
    Open();
    QAction* item = window->findChild<QAction*>("M34");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(item->text(), QString::fromUtf8("V\u00e9rifier en cours de frappe"));
    Type("20 GOTO 500");
    WaitForTheCheck();
    ASSERT_FALSE(Marks().MarkedLines().empty());
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(Marks().MarkedLines().empty());
    EXPECT_TRUE(window->text()->extraSelections().isEmpty());
    EXPECT_FALSE(Status().isVisible());
    Type("0");
    EXPECT_FALSE(Check().pending());
    boxes.answers.push_back(MessageAnswer::No);
    ASSERT_TRUE(Close());
    EXPECT_EQ(Stored("VerifFrappe"), "Non");

    Open();
    EXPECT_FALSE(window->findChild<QAction*>("M34")->isChecked());
    EXPECT_FALSE(Status().isVisible());
    window->findChild<QAction*>("M34")->trigger();
    EXPECT_TRUE(Status().isVisible());
    boxes.answers.push_back(MessageAnswer::No);
    ASSERT_TRUE(Close());
    EXPECT_EQ(Stored("VerifFrappe"), "Oui");
}

TEST_F(LiveChecking, F8AndShiftF8GoToTheMarkedLinesAndWrap) {
    Open(Source("JUMPS.bas", "10 GOTO 500\r\n20 REM\r\n30 GOTO 600\r\n40 END\r\n").string());
    WaitForTheCheck();
    ASSERT_EQ(Marks().MarkedLines(), (std::vector<int>{0, 2}));
    PlaceCaret(1);
    struct Step {
        Qt::KeyboardModifiers modifiers;
        int line;
    };
    for (const Step& step :
         {Step{Qt::NoModifier, 2}, Step{Qt::NoModifier, 0}, Step{Qt::ShiftModifier, 2}, Step{Qt::ShiftModifier, 0}}) {
        Key(Qt::Key_F8, step.modifiers);
        EXPECT_EQ(CaretLine(), step.line);
        EXPECT_EQ(QToolTip::text(), Marks().MessagesOf(step.line).join('\n'));
    }
    EXPECT_EQ(Text(), "10 GOTO 500\n20 REM\n30 GOTO 600\n40 END\n");
}

// Hovering a marked line, in the text or in the margin, shows its messages.
TEST_F(LiveChecking, HoveringALineOrItsMarkShowsItsMessages) {
    Open(Source("JUMPS.bas", "10 GOTO 600\r\n20 REM\r\n30 GOTO 500\r\n").string());
    WaitForTheCheck();
    ASSERT_EQ(Marks().MarkedLines(), (std::vector<int>{0, 2}));
    Texte1* text = window->text();
    auto middleOf = [text](int line) {
        return text->cursorRect(QTextCursor(text->document()->findBlockByNumber(line))).center().y();
    };
    struct Case {
        QWidget* widget;
        int line;
    };
    // The margin and the text meet the same lines at their heights, less the margin's offset.
    for (const Case& c : {Case{&Marks(), 0}, Case{text->viewport(), 2}, Case{text->viewport(), 0}, Case{&Marks(), 2}}) {
        int y = middleOf(c.line) + (c.widget == &Marks() ? text->viewport()->y() - Marks().y() : 0);
        QPoint at(4, y);
        QHelpEvent hover(QEvent::ToolTip, at, c.widget->mapToGlobal(at));
        QCoreApplication::sendEvent(c.widget, &hover);
        EXPECT_EQ(QToolTip::text(), Marks().MessagesOf(c.line).join('\n')) << c.line;
    }
    EXPECT_NE(Marks().MessagesOf(0), Marks().MessagesOf(2));
}

TEST_F(LiveChecking, TheListOfMessagesSelectsTheLineOfAnEntry) {
    Open(Source("JUMPS.bas", "10 GOTO 500\r\n20 REM\r\n30 GOTO 600\r\n").string());
    WaitForTheCheck();
    QTest::mouseClick(Status().counts(), Qt::LeftButton);
    auto* list = window->findChild<QListWidget*>("CheckMessages");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    std::vector<std::string> listed = ListedMessages("10 GOTO 500\r\n20 REM\r\n30 GOTO 600\r\n");
    EXPECT_EQ(list->item(1)->text(), "Ligne 3 : " + FromCp1252(listed[1]));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(window->text()->textCursor().selectedText(), "30 GOTO 600");
    list->close();
}

TEST_F(LiveChecking, NothingIsWrittenInTempNorBesideTheFile) {
    fs::path path = Source("CHECKED/PROG.bas", "10 GOTO 500\r\n");
    std::set<std::string> temp = EntriesOf(folders.temp);
    Open(path.string());
    WaitForTheCheck();
    Key(Qt::Key_End);
    Type("\n20 PRINT 1");
    WaitForTheCheck();
    ASSERT_FALSE(Marks().MarkedLines().empty());
    EXPECT_EQ(EntriesOf(path.parent_path()), std::set<std::string>{"PROG.bas"});
    EXPECT_EQ(EntriesOf(folders.temp), temp);
    EXPECT_EQ(ReadBytes(path), "10 GOTO 500\r\n");
}

TEST_F(LiveChecking, TheMessagesAreInTheCompilersLanguageOfTheEditorsCode) {
    Set("Langue", "EN");
    Open(Source("JUMP.bas", "20 GOTO 500\r\n").string());
    WaitForTheCheck();
    PhraseTable english;
    ASSERT_TRUE(LoadKorvixPhrases(english, folders.program.string(), "EN"));
    CompileOptions options;
    options.phrases = &english;
    CompiledText compiled = CompileText("20 GOTO 500\r\n", options);
    ASSERT_EQ(compiled.diagnostics.size(), 1u);
    EXPECT_EQ(Marks().MessagesOf(0), QStringList{FromCp1252(compiled.diagnostics[0].listed)});
    EXPECT_TRUE(Status().counts()->text().startsWith("1 error(s)")) << Status().counts()->text().toStdString();
    EXPECT_EQ(window->findChild<QAction*>("M34")->text(), "Check while typing");
}

}  // namespace
