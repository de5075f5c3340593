// The compiler window driven through its controls: start-up, command line, lists, filter,
// buttons, closing.
#include "common/gui/press_button.h"
#include "common/gui/picture_button.h"
#include "common/gui/twips.h"
#include "common/project_version.h"
#include "common/gui/file_lists.h"
#include "tests/compiler/workbench/korvix_window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <map>

namespace fs = std::filesystem;

namespace {

QPoint CentredOnScreen(const QWidget& window) {
    QRect area = window.screen()->availableGeometry();
    return {area.left() + (area.width() - window.width()) / 2, area.top() + (area.height() - window.height()) / 2};
}

std::vector<bool> EditButtonsEnabled(const KorvixFrm& w) {
    return {w.editButton(0)->isEnabled(), w.editButton(1)->isEnabled(), w.editButton(2)->isEnabled(),
            w.testButton()->isEnabled()};
}

using Enabled = std::vector<bool>;

TEST_F(KorvixWindow, StartsInTheProgramDirectoryWithBuiltInStateAndFrenchPhrases) {
    KorvixFrm& w = Open();
    EXPECT_EQ(w.folderList()->path(), Q(folders.program));
    EXPECT_EQ(w.fileList()->folder(), Q(folders.program));
    EXPECT_EQ(w.driveList()->drive(), "/");
    EXPECT_EQ(fs::current_path(), folders.program);
    EXPECT_EQ(w.pos(), CentredOnScreen(w));
    EXPECT_EQ(w.languageCode(), "FR");
    EXPECT_EQ(w.windowTitle(), "Compilateur Korvix");
    EXPECT_EQ(ReadBytes(HandOffFile("Korvix.tmp")), "Compilateur Korvix\r\n");
    EXPECT_EQ(handOff.caption, "Compilateur Korvix");
    EXPECT_EQ(static_cast<QLabel*>(Control("Label18"))->text(), "Version 2021.01.27");
    EXPECT_EQ(static_cast<QLabel*>(Control("ProjectVersion"))->text(), QString("korvix-workbench ") + kProjectVersion);
    EXPECT_EQ(w.compileButton()->text(), "Compiler !");
    EXPECT_EQ(w.editButton(1)->text(), "Editer .LOG");
    EXPECT_TRUE(w.programFileCheck()->isChecked());
    EXPECT_EQ(w.programFileCheck()->text(), QString::fromUtf8("avec génération .T58"));
    EXPECT_EQ(EditButtonsEnabled(w), (Enabled{false, false, false, false}));
    EXPECT_FALSE(w.testButton()->isVisible());
    EXPECT_TRUE(w.filterOption(0)->isChecked());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w.filterOption(i)->font().bold()) << i;  // until a filter is chosen
    EXPECT_EQ(w.fileList()->pattern(), "*.bas");
    EXPECT_FALSE(w.aboutPanel()->isVisible());
}

TEST_F(KorvixWindow, StoredFolderPositionAndLanguageAreApplied) {
    Set("Langue", "EN");
    Set("Repert", folders.work.string());
    Set("Top", "1500");
    Set("Left", "3000");
    KorvixFrm& w = Open();
    EXPECT_EQ(w.folderList()->path(), Q(folders.work));
    EXPECT_EQ(w.fileList()->folder(), Q(folders.work));
    EXPECT_EQ(w.pos(), QPoint(200, 100));
    EXPECT_EQ(w.languageCode(), "EN");
    // The hand-off file is written after the phrases of the stored language are loaded.
    EXPECT_EQ(w.windowTitle(), "Korvix Compiler");
    EXPECT_EQ(ReadBytes(HandOffFile("Korvix.tmp")), "Korvix Compiler\r\n");
}

TEST_F(KorvixWindow, CommandLineComesAfterTheStoredFolder) {
    fs::path other = Source("other/B.bas");
    Set("Repert", folders.work.string());
    KorvixFrm& w = Open(other.string());
    EXPECT_EQ(w.folderList()->path(), Q(other.parent_path()));
    EXPECT_EQ(Selected(), "B.bas");
    EXPECT_FALSE(w.closed());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(KorvixWindow, SettingsThatCannotBeAppliedAreSkipped) {
    Set("Repert", (folders.root / "vanished").string());
    Set("Top", "40000");
    Set("Left", "12abc");
    Set("Langue", "XY");
    KorvixFrm& w = Open();
    EXPECT_EQ(w.folderList()->path(), Q(folders.program));
    EXPECT_EQ(w.pos(), CentredOnScreen(w));
    // No file for the language: the built-in texts stay.
    EXPECT_EQ(w.languageCode(), "XY");
    EXPECT_EQ(w.windowTitle(), "KORVIX");
    EXPECT_EQ(ReadBytes(HandOffFile("Korvix.tmp")), "KORVIX\r\n");
    EXPECT_EQ(w.compileButton()->text(), "Compile !");
}

TEST_F(KorvixWindow, AShortLanguageFileLeavesNoMessageBoxWithoutATitle) {
    WriteBytes(folders.program / "KORVIXFR.lan", "Langue\r\n");
    fs::path source = Source("PROG.bas");
    Open("/AUTO " + source.string());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Compilateur Korvix");
}

TEST_F(KorvixWindow, AutoWithAQuotedPathCompilesOpensTheListingAndCloses) {
    fs::path source = Source("my progs/PROG.bas");
    KorvixFrm& w = Open("/AUTO \"" + source.string() + "\"");
    EXPECT_TRUE(w.closed());
    EXPECT_TRUE(fs::exists(folders.work / "my progs/PROG.log"));
    EXPECT_TRUE(fs::exists(folders.work / "my progs/PROG.t58"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(boxes.shown[0].title, "Compilateur Korvix");
    EXPECT_TRUE(boxes.shown[0].text.contains("PROG.bas"));
    EXPECT_EQ(busy.changes, (std::vector<bool>{true, false}));
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].command, "notepad.exe");
    // The path is an argument of its own, blanks and all.
    EXPECT_EQ(starter.started[0].arguments, std::vector<std::string>{(folders.work / "my progs/PROG.log").string()});
    // A window already running in manual mode keeps being found.
    EXPECT_TRUE(fs::exists(HandOffFile("Korvix.tmp")));
    EXPECT_EQ(Stored("Repert"), (folders.work / "my progs").string());
}

TEST_F(KorvixWindow, AutoOpensTheListingInTheStoredProgram) {
    fs::path source = Source("PROG.bas");
    Set("LOGeditor", "/opt/viewer --read-only", "Programmes");
    Open("/auto " + source.string());
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].command, "/opt/viewer --read-only");
    EXPECT_EQ(starter.started[0].arguments, std::vector<std::string>{(folders.work / "PROG.log").string()});
}

TEST_F(KorvixWindow, RelativePathIsTakenFromTheLaunchFolder) {
    Source("PROG.bas");
    KorvixFrm& w = Open("PROG.bas");
    EXPECT_EQ(Selected(), "PROG.bas");
    EXPECT_EQ(w.folderList()->path(), Q(folders.work));
}

TEST_F(KorvixWindow, RightStandsAtTheRightEdgeAtTheStoredTop) {
    Set("Top", "1500");
    KorvixFrm& w = Open("/RIGHT");
    // The frame's right edge is the screen's (offscreen, the frame has no borders).
    EXPECT_EQ(w.frameGeometry().right() + 1, w.screen()->geometry().width());
    EXPECT_EQ(w.y(), 100);
    EXPECT_EQ(Selected(), "");
}

TEST_F(KorvixWindow, FileNameDifferingOnlyInCaseShowsItsFolderAndSelectsNothing) {
    Source("samples/MEAN.bas");
    Set("Repert", folders.work.string());
    KorvixFrm& shown = Open((folders.work / "samples" / "mean.bas").string());
    EXPECT_EQ(shown.folderList()->path(), Q(folders.work / "samples"));
    EXPECT_EQ(shown.fileList()->folder(), Q(folders.work / "samples"));
    EXPECT_EQ(Selected(), "");
    shown.close();
    // In automatic mode there is nothing selected to compile or to open: the window just closes.
    KorvixFrm& w = Open("/AUTO " + (folders.work / "samples" / "mean.BAS").string());
    EXPECT_TRUE(w.closed());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(starter.started.empty());
    EXPECT_FALSE(fs::exists(folders.work / "samples" / "MEAN.log"));
    // A name no letter case matches is still missing: the stored folder stays.
    Set("Repert", folders.work.string());
    KorvixFrm& missing = Open((folders.work / "samples" / "means.bas").string());
    EXPECT_EQ(missing.folderList()->path(), Q(folders.work));
    // Selecting the name directly shows its folder, and still no entry.
    missing.SelectFile((folders.work / "samples" / "Mean.bas").string());
    EXPECT_EQ(missing.folderList()->path(), Q(folders.work / "samples"));
    EXPECT_EQ(Selected(), "");
}

TEST_F(KorvixWindow, MissingFileOnTheCommandLineLeavesTheWindowWaiting) {
    KorvixFrm& w = Open("/AUTO /nowhere/PROG.bas");
    EXPECT_FALSE(w.closed());
    EXPECT_TRUE(w.autoRun());
    EXPECT_EQ(w.folderList()->path(), Q(folders.program));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(starter.started.empty());
}

// Only a NAME.bas is compiled: "PROGRAM" would write PRO.t58 over a file of the user's, "X.basic"
// would give X.b.log.
TEST_F(KorvixWindow, AutoRefusesAFileThatIsNotABasicSource) {
    const std::vector<std::string> refused{"PROGRAM", "X.basic", ".bas"};
    for (std::size_t i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE(refused[i]);
        std::string folder = "refused" + std::to_string(i);
        fs::path source = Source(folder + "/" + refused[i]);
        WriteBytes(folders.work / folder / "PRO.t58", "mine\r\n");
        KorvixFrm& w = Open("/AUTO " + source.string());
        EXPECT_FALSE(w.closed());
        EXPECT_EQ(w.folderList()->path(), Q(folders.program));
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(starter.started.empty());
        EXPECT_EQ(ReadBytes(folders.work / folder / "PRO.t58"), "mine\r\n");
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folders.work / folder))
            names.push_back(entry.path().filename().string());
        std::vector<std::string> expected{refused[i], "PRO.t58"};
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
    }
    // The extension in capitals is a source like any other.
    fs::path capitals = Source("CAPS.BAS");
    EXPECT_TRUE(Open("/AUTO " + capitals.string()).closed());
    EXPECT_TRUE(fs::exists(folders.work / "CAPS.log"));
}

TEST_F(KorvixWindow, FilterSwitchKeepsTheProgramSelected) {
    fs::path a = Source("A.bas");
    WriteBytes(folders.work / "A.t58", "\r\n");
    Source("B.bas");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    EXPECT_EQ(Selected(), "A.bas");
    EXPECT_EQ(EditButtonsEnabled(w), (Enabled{true, false, true, true}));

    QTest::mouseClick(w.filterOption(2), Qt::LeftButton);
    EXPECT_EQ(Selected(), "A.t58");
    EXPECT_EQ(w.fileList()->count(), 1);
    EXPECT_TRUE(w.testButton()->isVisible());
    EXPECT_EQ(EditButtonsEnabled(w), (Enabled{true, false, true, true}));
    EXPECT_FALSE(w.compileButton()->isEnabled());
    EXPECT_FALSE(w.programFileCheck()->isEnabled());
    EXPECT_FALSE(Control("Picture2")->isVisible());
    EXPECT_EQ(w.fileList()->height(), TwipsToPixels(2010, 96));
    EXPECT_TRUE(w.filterOption(2)->font().bold());
    EXPECT_FALSE(w.filterOption(0)->font().bold());
    EXPECT_FALSE(w.filterOption(1)->font().bold());

    QTest::mouseClick(w.filterOption(0), Qt::LeftButton);
    EXPECT_EQ(Selected(), "A.bas");
    EXPECT_TRUE(Control("Picture2")->isVisible());
    EXPECT_FALSE(w.testButton()->isVisible());
    EXPECT_EQ(w.fileList()->height(), TwipsToPixels(2205, 96));

    // No A.log: nothing is selected and every button is off.
    QTest::mouseClick(w.filterOption(1), Qt::LeftButton);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(EditButtonsEnabled(w), (Enabled{false, false, false, false}));
    EXPECT_FALSE(w.compileButton()->isEnabled());
}

TEST_F(KorvixWindow, FilterFindsExtensionsWithoutRegardToCase) {
    Source("OLD.BAS");
    WriteBytes(folders.work / "OLD.T58", "\r\n");
    KorvixFrm& w = Open();
    w.SelectFile((folders.work / "OLD.BAS").string());
    EXPECT_EQ(Selected(), "OLD.BAS");
    EXPECT_EQ(EditButtonsEnabled(w), (Enabled{true, false, true, true}));
    QTest::mousePress(w.editButton(0), Qt::LeftButton);
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].arguments, std::vector<std::string>{(folders.work / "OLD.BAS").string()});
    QTest::mouseClick(w.filterOption(2), Qt::LeftButton);
    EXPECT_EQ(Selected(), "OLD.T58");
}

TEST_F(KorvixWindow, CompilingEnablesTheButtonsOfTheNewFiles) {
    fs::path a = Source("A.bas");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    EXPECT_EQ(EditButtonsEnabled(w), (Enabled{true, false, false, false}));
    QTest::mouseClick(w.compileButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(EditButtonsEnabled(w), (Enabled{true, true, true, true}));
    EXPECT_EQ(w.programBase(), (folders.work / "A").string());
}

TEST_F(KorvixWindow, WithoutTheCheckBoxNoProgramFileIsWritten) {
    fs::path a = Source("A.bas");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    QTest::mouseClick(w.programFileCheck(), Qt::LeftButton);
    EXPECT_FALSE(w.programFileCheck()->isChecked());
    EXPECT_EQ(w.programFileCheck()->text(), QString::fromUtf8("sans génération .T58"));
    QTest::mouseClick(w.compileButton(), Qt::LeftButton);
    EXPECT_TRUE(fs::exists(folders.work / "A.log"));
    EXPECT_FALSE(fs::exists(folders.work / "A.t58"));
    EXPECT_EQ(EditButtonsEnabled(w), (Enabled{true, true, false, false}));
    QTest::mouseClick(w.programFileCheck(), Qt::LeftButton);
    EXPECT_EQ(w.programFileCheck()->text(), QString::fromUtf8("avec génération .T58"));
}

TEST_F(KorvixWindow, CompilingWithNothingSelectedDoesNothing) {
    fs::path a = Source("A.bas");
    WriteBytes(folders.work / "A.log", "\r\n");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    w.folderList()->setPath(Q(folders.program));  // nothing selected, the edit buttons off
    QTest::mouseClick(w.compileButton(), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(busy.changes.empty());
    EXPECT_EQ(EditButtonsEnabled(w), (Enabled{false, false, false, false}));
}

TEST_F(KorvixWindow, EditButtonsActOnThePressLeftOpensRightChooses) {
    fs::path a = Source("A.bas");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    QTest::mousePress(w.editButton(0), Qt::LeftButton);
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].command, "notepad.exe");
    EXPECT_EQ(starter.started[0].arguments, std::vector<std::string>{a.string()});
    QTest::mouseRelease(w.editButton(0), Qt::LeftButton);
    EXPECT_EQ(starter.started.size(), 1u);

    QTest::mousePress(w.editButton(0), Qt::RightButton);
    EXPECT_EQ(modal.opened, std::vector<QString>{"KorvixPrg"});

    // A double click on the list opens the file of the current filter.
    QListWidgetItem* item = w.fileList()->item(0);
    emit w.fileList()->itemDoubleClicked(item);
    EXPECT_EQ(starter.started.size(), 2u);
}

TEST_F(KorvixWindow, ButtonsWithNothingSelected) {
    fs::path a = Source("A.bas");
    WriteBytes(folders.work / "A.t58", "\r\n");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    QTest::mouseClick(w.filterOption(2), Qt::LeftButton);
    ASSERT_TRUE(w.editButton(2)->isEnabled());
    w.fileList()->clearSelection();
    QTest::mousePress(w.testButton(), Qt::RightButton);
    EXPECT_TRUE(modal.opened.empty());
    // The test button with nothing selected turns off the ".T58" edit button.
    QTest::mousePress(w.testButton(), Qt::LeftButton);
    EXPECT_FALSE(w.editButton(2)->isEnabled());
    EXPECT_TRUE(starter.started.empty());
    w.PressEditButton(1, Qt::RightButton);
    EXPECT_TRUE(modal.opened.empty());
}

TEST_F(KorvixWindow, TestButtonStartsTheEmulatorBesideTheProgram) {
    fs::path a = Source("A.bas");
    WriteBytes(folders.work / "A.t58", "\r\n");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    QTest::mouseClick(w.filterOption(2), Qt::LeftButton);
    QTest::mousePress(w.testButton(), Qt::LeftButton);
    Set("Orvaneemulator", "  /opt/emu/run  ", "Programmes");
    QTest::mousePress(w.testButton(), Qt::LeftButton);
    ASSERT_EQ(starter.started.size(), 2u);
    EXPECT_EQ(starter.started[0].command, (folders.program / "orvane").string());
    EXPECT_EQ(starter.started[0].arguments, std::vector<std::string>{(folders.work / "A.t58").string()});
    EXPECT_EQ(starter.started[1].command, "/opt/emu/run");
}

TEST_F(KorvixWindow, ProgramsThatCannotBeStartedChangeNothing) {
    fs::path a = Source("A.bas");
    starter.fails = true;
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    QTest::mousePress(w.editButton(0), Qt::LeftButton);
    QTest::mousePress(w.folderList()->viewport(), Qt::RightButton);
    ASSERT_EQ(starter.started.size(), 2u);
    EXPECT_EQ(starter.started[1].command, "explorer.exe /n,/e,");
    EXPECT_EQ(starter.started[1].arguments, std::vector<std::string>{folders.work.string()});
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Selected(), "A.bas");
    EXPECT_TRUE(w.editButton(0)->isEnabled());
}

TEST_F(KorvixWindow, FolderThatVanishedIsHandledQuietly) {
    fs::path a = Source("gone/A.bas");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    fs::remove_all(folders.work / "gone");
    QTest::mousePress(w.editButton(0), Qt::LeftButton);  // still starts: the editor reports the missing file
    QTest::mouseClick(w.compileButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(EditButtonsEnabled(w), (Enabled{false, false, false, false}));
    EXPECT_FALSE(w.folderList()->setPath(Q(folders.work / "gone")));
    QTest::mouseClick(w.filterOption(1), Qt::LeftButton);
    EXPECT_EQ(w.fileList()->count(), 0);
    w.close();
    EXPECT_EQ(Stored("Repert"), (folders.work / "gone").string());
}

TEST_F(KorvixWindow, FolderChangeShowsItsFilesAndTurnsTheEditButtonsOff) {
    fs::path a = Source("A.bas");
    Source("sub/B.bas");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    ASSERT_TRUE(w.editButton(0)->isEnabled());
    ASSERT_TRUE(w.folderList()->setPath(Q(folders.work / "sub")));
    EXPECT_FALSE(w.editButton(0)->isEnabled());
    EXPECT_EQ(w.fileList()->folder(), Q(folders.work / "sub"));
    EXPECT_EQ(w.fileList()->entry(0), "B.bas");
}

TEST_F(KorvixWindow, ClosingSavesTheSettingsAndRemovesTheHandOffFile) {
    fs::path a = Source("A.bas");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    w.move(150, 90);
    w.close();
    EXPECT_TRUE(w.closed());
    EXPECT_FALSE(fs::exists(HandOffFile("Korvix.tmp")));
    EXPECT_EQ(Stored("Langue"), "FR");
    EXPECT_EQ(Stored("Repert"), folders.work.string());
    EXPECT_EQ(Stored("Top"), "1350");
    EXPECT_EQ(Stored("Left"), "2250");
    EXPECT_EQ(handOff.caption, "");
}

TEST_F(KorvixWindow, AboutPanelComesAndGoes) {
    KorvixFrm& w = Open();
    QTest::mouseClick(Control("Picture1"), Qt::LeftButton);
    EXPECT_TRUE(w.aboutPanel()->isVisible());
    EXPECT_FALSE(w.mainPanel()->isVisible());
    EXPECT_EQ(w.aboutPanel()->x(), TwipsToPixels(80, 96));
    EXPECT_EQ(w.aboutPanel()->title(), "A propos");
    EXPECT_EQ(static_cast<QLabel*>(Control("Lang(12)"))->text(), "A propos Compilateur Korvix");
    EXPECT_EQ(static_cast<QLabel*>(Control("Label15"))->text(), "Compilateur Korvix");
    EXPECT_EQ(feedback.controls, std::vector<QString>{"Picture1"});
    QTest::keyClick(Control("Picture5"), Qt::Key_Return);
    EXPECT_FALSE(w.aboutPanel()->isVisible());
    EXPECT_TRUE(w.mainPanel()->isVisible());
}

}  // namespace

namespace {

// The buttons and the pictures that act as buttons (the program icons only show the program).
std::vector<QWidget*> Buttons(const KorvixFrm& w) {
    std::vector<QWidget*> buttons;
    for (QAbstractButton* button : w.findChildren<QAbstractButton*>())
        if (!qobject_cast<QRadioButton*>(button) && !qobject_cast<QCheckBox*>(button)) buttons.push_back(button);
    for (PictureButton* picture : w.findChildren<PictureButton*>())
        if (picture->focusPolicy() != Qt::NoFocus) buttons.push_back(picture);
    return buttons;
}

TEST_F(KorvixWindow, EveryButtonHasATooltipInBothLanguages) {
    std::map<std::string, QString> french;
    for (const char* code : {"FR", "EN"}) {
        SCOPED_TRACE(code);
        Set("Langue", code);
        KorvixFrm& w = Open();
        std::vector<QWidget*> buttons = Buttons(w);
        EXPECT_GE(buttons.size(), 8u);
        for (QWidget* button : buttons) {
            std::string name = button->objectName().toStdString();
            EXPECT_FALSE(button->toolTip().trimmed().isEmpty()) << name;
            if (auto* picture = qobject_cast<PictureButton*>(button)) EXPECT_FALSE(picture->picture().isNull()) << name;
            if (std::string(code) == "FR")
                french[name] = button->toolTip();
            else
                EXPECT_NE(button->toolTip(), french[name]) << name << " is not translated";
        }
        window.reset();
    }
}

}  // namespace
