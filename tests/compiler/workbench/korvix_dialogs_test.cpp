// The hand-off, the program chooser, the language chooser and the special parameters, through
// the real window.
#include "common/gui/korvix_special_parameters.h"
#include "common/gui/picture_button.h"
#include "common/gui/press_button.h"
#include "common/gui/settings_location_page.h"
#include "common/gui/twips.h"
#include "common/gui/file_lists.h"
#include "compiler/workbench/korvix_lan.h"
#include "compiler/workbench/korvix_prg.h"
#include "compiler/workbench/qt_geometry.h"
#include "tests/compiler/workbench/korvix_window_fixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace fs = std::filesystem;

namespace {

// What a chooser showed when it opened.
struct ChooserSeen {
    std::string path;
    QString type;
    bool dark = false;
    QPoint position;
};

TEST_F(KorvixWindow, HandOffThroughTheLocalSocketSelectsTheFile) {
    UseSocketHandOff();
    fs::path a = Source("my progs/A, B.bas");
    KorvixFrm& w = Open();
    WriteBytes(HandOffFile("Velmora.tmp"), "\"" + a.string() + "\"\r\n");
    std::string caption = ReadBytes(HandOffFile("Korvix.tmp"));
    caption.resize(caption.size() - 2);
    LocalSocketHandOffSender sender(folders.runtime.string());
    ASSERT_TRUE(sender.Send(caption, kHandOffKeys));
    ASSERT_TRUE(WaitUntil([&] { return Selected() == "A, B.bas"; }));
    EXPECT_EQ(w.folderList()->path(), Q(folders.work / "my progs"));
    EXPECT_FALSE(fs::exists(HandOffFile("Velmora.tmp")));
    EXPECT_TRUE(boxes.shown.empty());  // the user compiles
    EXPECT_TRUE(w.editButton(0)->isEnabled());
}

TEST_F(KorvixWindow, HandOffFollowsTheCaptionOfTheLanguage) {
    UseSocketHandOff();
    Open();
    modal.steps.push_back([](QDialog& dialog) {
        auto& chooser = static_cast<KorvixLan&>(dialog);
        chooser.codeList()->setEditText("EN");
        chooser.Confirm();
    });
    QTest::mouseClick(Control("Picture3"), Qt::LeftButton);
    LocalSocketHandOffSender sender(folders.runtime.string());
    EXPECT_FALSE(sender.Send("Compilateur Korvix", kHandOffKeys));
    EXPECT_TRUE(sender.Send("Korvix Compiler", kHandOffKeys));
}

TEST_F(KorvixWindow, HotKeyPressedTakesOverTheHandOffFile) {
    fs::path a = Source("A.bas");
    KorvixFrm& w = Open();
    QTest::keyClick(w.fileList(), Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Selected(), "");  // no hand-off file: nothing happens
    WriteBytes(HandOffFile("Velmora.tmp"), "\"" + a.string() + "\"\r\n");
    QTest::keyClick(w.compileButton(), Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Selected(), "A.bas");
    EXPECT_FALSE(fs::exists(HandOffFile("Velmora.tmp")));
}

// A dialog that notes the keys it is given.
class KeyRecordingDialog : public QDialog {
public:
    using QDialog::QDialog;
    std::vector<QKeyCombination> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->keyCombination()); }
};

TEST_F(KorvixWindow, HandOffWhileADialogIsOpenGoesToTheDialogAsAPressedKeyWould) {
    fs::path a = Source("A.bas");
    KorvixFrm& w = Open();
    KeyRecordingDialog dialog(&w);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    WriteBytes(HandOffFile("Velmora.tmp"), "\"" + a.string() + "\"\r\n");
    ASSERT_TRUE(handOff.Send(w.caption(), kHandOffKeys));
    ASSERT_TRUE(WaitUntil([&] { return !dialog.keys.empty(); }));
    EXPECT_EQ(dialog.keys.front(),
              QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, Qt::Key_F12));
    EXPECT_TRUE(fs::exists(HandOffFile("Velmora.tmp")));
    EXPECT_EQ(Selected(), "");

    dialog.hide();
    ASSERT_TRUE(handOff.Send(w.caption(), kHandOffKeys));
    ASSERT_TRUE(WaitUntil([&] { return Selected() == "A.bas"; }));
    EXPECT_FALSE(fs::exists(HandOffFile("Velmora.tmp")));
}

TEST_F(KorvixWindow, HandOffNamingAMissingFileIsDeletedAndSelectsNothing) {
    KorvixFrm& w = Open();
    WriteBytes(HandOffFile("Velmora.tmp"), "\"" + (folders.work / "nowhere/A.bas").string() + "\"\r\n");
    ASSERT_TRUE(handOff.Send(w.caption(), kHandOffKeys));
    ASSERT_TRUE(WaitUntil([&] { return !fs::exists(HandOffFile("Velmora.tmp")); }));
    EXPECT_EQ(w.folderList()->path(), Q(folders.program));
    EXPECT_EQ(Selected(), "");
}

TEST_F(KorvixWindow, HandOffUnderTheListingFilterShowsTheFolderOnly) {
    fs::path a = Source("A.bas");
    KorvixFrm& w = Open();
    QTest::mouseClick(w.filterOption(1), Qt::LeftButton);
    WriteBytes(HandOffFile("Velmora.tmp"), "\"" + a.string() + "\"\r\n");
    ASSERT_TRUE(handOff.Send(w.caption(), kHandOffKeys));
    ASSERT_TRUE(WaitUntil([&] { return w.folderList()->path() == Q(folders.work); }));
    EXPECT_EQ(Selected(), "");
}

TEST_F(KorvixWindow, EmulatorChooserProposesTheTextEditorAndStoresIt) {
    fs::path a = Source("A.bas");
    WriteBytes(folders.work / "A.t58", "\r\n");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    QTest::mouseClick(w.filterOption(2), Qt::LeftButton);
    ChooserSeen seen;
    modal.steps.push_back([&](QDialog& dialog) {
        auto& chooser = static_cast<KorvixPrg&>(dialog);
        seen = {chooser.path(), chooser.typeLabel()->text(), chooser.dark(), chooser.pos()};
        QTest::mouseClick(chooser.confirmButton(), Qt::LeftButton);
        EXPECT_EQ(chooser.typeLabel()->text(), "XXX");
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
    });
    QTest::mousePress(w.testButton(), Qt::RightButton);
    EXPECT_EQ(seen.path, "notepad.exe");
    EXPECT_EQ(seen.type, "EMU");
    EXPECT_FALSE(seen.dark);
    EXPECT_EQ(seen.position, w.frameGeometry().topLeft() + QPoint(0, TwipsToPixels(5030, 96)));
    EXPECT_EQ(Stored("Orvaneemulator", "Programmes"), "notepad.exe");
    // The stored choice is what the test button starts from now on.
    QTest::mousePress(w.testButton(), Qt::LeftButton);
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].command, "notepad.exe");
}

TEST_F(KorvixWindow, EmulatorChooserProposesTheOrvaneInstalledBesideKorvix) {
    fs::path a = Source("A.bas");
    WriteBytes(folders.work / "A.t58", "\r\n");
    WriteBytes(folders.program / "orvane", "#!/bin/sh\n");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    QTest::mouseClick(w.filterOption(2), Qt::LeftButton);
    std::string proposed;
    modal.steps.push_back([&](QDialog& dialog) {
        auto& chooser = static_cast<KorvixPrg&>(dialog);
        proposed = chooser.path();
        QTest::mouseClick(chooser.confirmButton(), Qt::LeftButton);
    });
    QTest::mousePress(w.testButton(), Qt::RightButton);
    EXPECT_EQ(proposed, (folders.program / "orvane").string());
    EXPECT_EQ(Stored("Orvaneemulator", "Programmes"), (folders.program / "orvane").string());
    QTest::mousePress(w.testButton(), Qt::LeftButton);
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].command, (folders.program / "orvane").string());
    EXPECT_EQ(starter.started[0].arguments, std::vector<std::string>{(folders.work / "A.t58").string()});
}

TEST_F(KorvixWindow, ChooserBrowsesForAProgramTitledByTheButton) {
    fs::path a = Source("A.bas");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    dialogs.Cancel();
    dialogs.Choose("/usr/local/bin/basic edit");
    std::vector<std::string> shown;
    modal.steps.push_back([&](QDialog& dialog) {
        auto& chooser = static_cast<KorvixPrg&>(dialog);
        QTest::mouseClick(chooser.browseButton(), Qt::LeftButton);
        shown.push_back(chooser.path());
        QTest::mouseClick(chooser.browseButton(), Qt::LeftButton);
        shown.push_back(chooser.path());
        QTest::mouseClick(chooser.confirmButton(), Qt::LeftButton);
    });
    QTest::mousePress(w.editButton(0), Qt::RightButton);
    EXPECT_EQ(shown, (std::vector<std::string>{"notepad.exe", "/usr/local/bin/basic edit"}));
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].title, "Editer .BAS");
    EXPECT_EQ(dialogs.requests[0].fileName, "notepad.exe");
    EXPECT_EQ(dialogs.requests[0].filter, "EXE (*.exe)|*.exe");
    EXPECT_TRUE(dialogs.requests[0].fileMustExist);
    EXPECT_EQ(Stored("BASeditor", "Programmes"), "/usr/local/bin/basic edit");
    // The stored command is split into its program; the path still travels on its own.
    QTest::mousePress(w.editButton(0), Qt::LeftButton);
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].command, "/usr/local/bin/basic edit");
    EXPECT_EQ(starter.started[0].arguments, std::vector<std::string>{a.string()});
}

TEST_F(KorvixWindow, ResetShowsTheDefaultAndOnlyConfirmStoresIt) {
    fs::path a = Source("A.bas");
    WriteBytes(folders.work / "A.log", "\r\n");
    Set("LOGeditor", "/opt/viewer", "Programmes");
    KorvixFrm& w = Open();
    w.SelectFile(a.string());
    std::vector<std::string> shown;
    auto resetOnly = [&](QDialog& dialog) {
        auto& chooser = static_cast<KorvixPrg&>(dialog);
        shown.push_back(chooser.path());
        QTest::mouseClick(chooser.resetButton(), Qt::LeftButton);
        shown.push_back(chooser.path());
    };
    modal.steps.push_back(resetOnly);
    QTest::mousePress(w.editButton(1), Qt::RightButton);
    EXPECT_EQ(Stored("LOGeditor", "Programmes"), "/opt/viewer");
    modal.steps.push_back([&](QDialog& dialog) {
        resetOnly(dialog);
        QTest::mouseClick(static_cast<KorvixPrg&>(dialog).confirmButton(), Qt::LeftButton);
    });
    QTest::mousePress(w.editButton(1), Qt::RightButton);
    EXPECT_EQ(shown, (std::vector<std::string>{"/opt/viewer", "notepad.exe", "/opt/viewer", "notepad.exe"}));
    EXPECT_EQ(Stored("LOGeditor", "Programmes"), "notepad.exe");
}

TEST_F(KorvixWindow, LanguageChooserReloadsTheCaptions) {
    KorvixFrm& w = Open();
    QStringList codes;
    QString caption;
    modal.steps.push_back([&](QDialog& dialog) {
        auto& chooser = static_cast<KorvixLan&>(dialog);
        for (int i = 0; i < chooser.codeList()->count(); ++i) codes << chooser.codeList()->itemText(i);
        caption = chooser.windowTitle();
        EXPECT_EQ(chooser.codeList()->currentText(), "FR");
        chooser.codeList()->setEditText("EN");
        QTest::mouseClick(chooser.flag(), Qt::LeftButton);
    });
    QTest::mouseClick(Control("Picture3"), Qt::LeftButton);
    EXPECT_EQ(modal.opened, std::vector<QString>{"KorvixLan"});
    EXPECT_EQ(codes, (QStringList{"EN", "FR"}));
    EXPECT_EQ(caption, "Langue");
    EXPECT_EQ(w.languageCode(), "EN");
    EXPECT_EQ(w.windowTitle(), "Korvix Compiler");
    EXPECT_EQ(w.compileButton()->text(), "Compile !");
    EXPECT_EQ(w.editButton(0)->text(), "Edit .BAS");
    EXPECT_EQ(w.testButton()->text(), "Test .T58");
    EXPECT_EQ(w.programFileCheck()->text(), "with .T58 output");
    EXPECT_EQ(handOff.caption, "Korvix Compiler");
    // The code is stored when the window closes, not when it is chosen.
    EXPECT_EQ(Stored("Langue"), "");
    w.close();
    EXPECT_EQ(Stored("Langue"), "EN");
}

TEST_F(KorvixWindow, LanguageCodesAreCutOrPaddedAndLowerCaseFilesCount) {
    fs::copy_file(folders.program / "KORVIXEN.lan", folders.program / "korvixde.lan");
    KorvixFrm& w = Open();
    auto choose = [&](const QString& typed) {
        modal.steps.push_back([typed](QDialog& dialog) {
            auto& chooser = static_cast<KorvixLan&>(dialog);
            chooser.codeList()->setEditText(typed);
            QTest::keyClick(chooser.codeList()->lineEdit(), Qt::Key_Return);
        });
        QTest::mouseClick(Control("Picture3"), Qt::LeftButton);
    };
    choose("deutsch");
    EXPECT_EQ(w.languageCode(), "de");
    EXPECT_EQ(w.windowTitle(), "Korvix Compiler");
    choose("E");
    EXPECT_EQ(w.languageCode(), "E ");
    EXPECT_EQ(w.windowTitle(), "Korvix Compiler");  // no such file: the captions stay
    EXPECT_EQ(w.phrases().size(), 0u);
    // Closing the chooser keeps the code.
    QTest::mouseClick(Control("Picture3"), Qt::LeftButton);
    EXPECT_EQ(w.languageCode(), "E ");
    // An empty code is two blanks; stored, they read as absent at the next start: French.
    choose("");
    EXPECT_EQ(w.languageCode(), "  ");
    w.close();
    EXPECT_EQ(Open().languageCode(), "FR");
    EXPECT_EQ(window->windowTitle(), "Compilateur Korvix");
}

TEST_F(KorvixWindow, TypedCodeIsNotCompletedFromTheList) {
    KorvixFrm& w = Open();
    QString shownBeforeEnter;
    modal.steps.push_back([&](QDialog& dialog) {
        auto& chooser = static_cast<KorvixLan&>(dialog);
        chooser.show();  // completion works only in a shown list with the focus
        EXPECT_TRUE(QTest::qWaitForWindowActive(&chooser));
        QLineEdit* field = chooser.codeList()->lineEdit();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, "E");
        shownBeforeEnter = field->text();
        QTest::keyClick(field, Qt::Key_Return);
    });
    QTest::mouseClick(Control("Picture3"), Qt::LeftButton);
    EXPECT_EQ(shownBeforeEnter, "E");
    EXPECT_EQ(w.languageCode(), "E ");
}

TEST_F(KorvixWindow, QtsOwnTextsFollowTheWindowsLanguage) {
    auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    KorvixFrm& w = Open();
    EXPECT_EQ(cancel(), "Annuler");
    modal.steps.push_back([](QDialog& dialog) {
        auto& chooser = static_cast<KorvixLan&>(dialog);
        chooser.codeList()->setEditText("EN");
        QTest::mouseClick(chooser.flag(), Qt::LeftButton);
    });
    QTest::mouseClick(Control("Picture3"), Qt::LeftButton);
    ASSERT_EQ(w.languageCode(), "EN");
    EXPECT_EQ(cancel(), "Cancel");
    window.reset();
    EXPECT_EQ(cancel(), "Cancel");
}

TEST_F(KorvixWindow, WindowsAreFixedWithoutMaximiseAndDialogsWithoutMinimise) {
    KorvixFrm& w = Open();
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    Qt::WindowFlags language;
    QSize minimum, maximum;
    QRect strip;
    bool stripFrameless = false;
    QRect languageFrame;
    modal.steps.push_back([&](QDialog& dialog) {
        language = dialog.windowFlags();
        minimum = dialog.minimumSize();
        maximum = dialog.maximumSize();
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        languageFrame = dialog.frameGeometry();
        dialog.reject();
    });
    QTest::mouseClick(Control("Picture3"), Qt::LeftButton);
    // Centred by the frames (the offscreen frames have borders of 2 on every side).
    QPoint offCentre = languageFrame.center() - w.frameGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << "," << offCentre.y();
    EXPECT_FALSE(language.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(language.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(language.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(minimum, maximum);

    fs::path a = Source("A.bas");
    w.SelectFile(a.string());
    modal.steps.push_back([&](QDialog& dialog) {
        strip = dialog.frameGeometry();
        stripFrameless = dialog.windowFlags().testFlag(Qt::FramelessWindowHint);
        QTest::mouseClick(static_cast<KorvixPrg&>(dialog).confirmButton(), Qt::LeftButton);
    });
    QTest::mousePress(w.editButton(0), Qt::RightButton);
    EXPECT_TRUE(stripFrameless);
    EXPECT_EQ(strip, ToQRect(ProgramStripRect(ToScreenRect(w.frameGeometry()), 96)));
    EXPECT_TRUE(w.frameGeometry().contains(strip));
}

TEST_F(KorvixWindow, SpecialParametersOpenOnTheirHotKeyOverTheMainPanel) {
    KorvixFrm& w = Open();
    QTest::mouseClick(Control("Picture1"), Qt::LeftButton);
    ASSERT_TRUE(w.aboutPanel()->isVisible());
    QString title;
    modal.steps.push_back([&](QDialog& dialog) {
        title = dialog.findChild<QLabel*>("SpecLbl")->text();
        EXPECT_EQ(dialog.pos(), w.frameGeometry().topLeft() + QPoint(TwipsToPixels(260, 96), TwipsToPixels(580, 96)));
    });
    QTest::keyClick(Control("Picture5"), Qt::Key_I, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(modal.opened, std::vector<QString>{"KorvixSpec"});
    EXPECT_EQ(title, QString::fromUtf8("Paramètres spéciaux"));
    EXPECT_FALSE(w.aboutPanel()->isVisible());
    EXPECT_TRUE(w.mainPanel()->isVisible());
}

TEST_F(KorvixWindow, ValidatedMoveReloadsTheWindowSettings) {
    Set("Repert", folders.work.string());
    KorvixFrm& w = Open();
    w.folderList()->setPath(Q(folders.program));
    modal.steps.push_back([](QDialog& dialog) {
        auto& special = static_cast<KorvixSpec&>(dialog);
        QTest::mouseClick(special.page()->option(0), Qt::LeftButton);
        QTest::mouseClick(special.validateButton(), Qt::LeftButton);
    });
    QTest::keyClick(&w, Qt::Key_I, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(fs::exists(folders.program / "Korvix.ini"));
    EXPECT_EQ(w.folderList()->path(), Q(folders.work));
}

TEST_F(KorvixWindow, RegistryEditorChooserOpensDarkBelowTheSpecialParameters) {
    KorvixFrm& w = Open();
    ChooserSeen seen;
    QPoint specTop;
    modal.steps.push_back([&](QDialog& dialog) {
        auto& special = static_cast<KorvixSpec&>(dialog);
        specTop = special.frameGeometry().topLeft();
        QTest::mousePress(special.page()->viewPicture(), Qt::RightButton);
    });
    modal.steps.push_back([&](QDialog& dialog) {
        auto& chooser = static_cast<KorvixPrg&>(dialog);
        seen = {chooser.path(), chooser.typeLabel()->text(), chooser.dark(), chooser.pos()};
        QTest::mouseClick(chooser.browseButton(), Qt::LeftButton);
        QTest::mouseClick(chooser.confirmButton(), Qt::LeftButton);
    });
    QTest::keyClick(&w, Qt::Key_I, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(modal.opened, (std::vector<QString>{"KorvixSpec", "KorvixPrg"}));
    EXPECT_EQ(seen.type, "REG");
    EXPECT_TRUE(seen.dark);
    EXPECT_EQ(seen.path, (folders.windows / "regedit.exe").string());
    EXPECT_EQ(seen.position.y(), specTop.y() + TwipsToPixels(2800, 96));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "");
    EXPECT_EQ(Stored("REGeditor", "Programmes"), (folders.windows / "regedit.exe").string());
}

}  // namespace
