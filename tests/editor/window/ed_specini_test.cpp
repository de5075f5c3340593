// Velmora's special-parameters dialog driving the settings store and the editor's preferences.
#include "common/gui/picture_button.h"
#include "common/gui/settings_location_page.h"
#include "editor/window/ed_specini.h"
#include "editor/window/editor_tools.h"
#include "common/phrase_table.h"
#include "common/settings_store.h"
#include "tests/editor/window/editeur_fixture.h"
#include "tests/gui/text_fit.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrograms[3] = {"/opt/k/korvix", "/opt/o b/orvane", "/usr/bin/reg edit"};
constexpr const char* kProgramKeys[3] = {"Korvix", "Orvaneemulator", "REGEditor"};

// Preferences of every kind, stored where the settings live at the start.
const std::pair<const char*, const char*> kStoredPreferences[] = {
    {"Langue", "EN"},  {"EditTop", "1500"}, {"EditLeft", "1600"}, {"EditWidth", "11000"}, {"Toolbar", "Oui"},
    {"Korvix", "Oui"}, {"QirAuto", "Oui"},  {"NumDepart", "50"},  {"NumIncrement", "5"},
};

class SpecialParameters : public EditeurWindow {
protected:
    Editeur& OpenWithDialog() {
        for (const auto& [key, value] : kStoredPreferences) Set(key, value);
        Set("REM", "255", "Couleurs");
        Open();
        InstallSpecialParameters(*window);
        return *window;
    }
    // Opens the dialog and does in it what the step says.
    void InDialog(const std::function<void(EdSpecini&)>& step) {
        modal.steps.push_back([step](QDialog& dialog) {
            dialog.show();
            step(static_cast<EdSpecini&>(dialog));
        });
        window->hooks().specialParameters();
    }
    void ExpectEverythingIntact() {
        std::string location = store->LocateSettings();
        for (const auto& [key, value] : kStoredPreferences)
            EXPECT_EQ(store->ReadSetting(location, "Parametres", key), value) << key;
        EXPECT_EQ(store->ReadSetting(location, "Couleurs", "REM"), "255");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(store->ReadSetting(location, "Programmes", kProgramKeys[i]), kPrograms[i]);
    }
    fs::path LocalIni() const { return folders.program / "Velmora.ini"; }
};

// The registry editor's box shows what will run: the folder opener on Velmora's key, whatever key
// the registry editor last opened; left as it is, it keeps the registry editor it stands for.
TEST_F(SpecialParameters, TheRegistryEditorShowsTheFolderOpenerOnTheSettingsKey) {
    Set("Langue", "EN");
    Open();
    InstallSpecialParameters(*window);
    InDialog([&](EdSpecini& d) {
        EXPECT_EQ(d.programBox(3)->text(), "xdg-open " + Q(folders.registry / "Software/Orvane/Compilateur/Editeur"));
        QTest::mouseClick(d.validateButton(), Qt::LeftButton);
    });
    EXPECT_EQ(store->ReadSetting(kRegistryLocation, "Programmes", "REGEditor"), (folders.windows / "regedit.exe").string());
    // One stored that names a program shows as it is.
    Set("REGEditor", "/usr/bin/reg edit", "Programmes");
    InDialog([&](EdSpecini& d) {
        EXPECT_EQ(d.programBox(3)->text(), "/usr/bin/reg edit");
        d.programBox(3)->setText("xdg-open /elsewhere");
        QTest::mouseClick(d.validateButton(), Qt::LeftButton);
    });
    EXPECT_EQ(store->ReadSetting(kRegistryLocation, "Programmes", "REGEditor"), "xdg-open /elsewhere");
}

TEST_F(SpecialParameters, FirstStartShowsTheDefaultProgramsAndPreselectsTheRegistry) {
    Open();
    InstallSpecialParameters(*window);
    InDialog([&](EdSpecini& d) {
        EXPECT_TRUE(d.page(1)->isVisible());
        EXPECT_FALSE(d.page(2)->isVisible());
        EXPECT_EQ(d.programBox(1)->text(), Q(folders.program / "korvix"));
        EXPECT_EQ(d.programBox(2)->text(), Q(folders.program / "orvane"));
        // No registry editor is a file here: what runs is the folder opener on the registry
        // stand-in's deepest folder along Velmora's key, the store's own folder while it is empty.
        EXPECT_EQ(d.programBox(3)->text(), "xdg-open " + Q(folders.registry));
        EXPECT_TRUE(d.locationPage()->option(2)->isChecked());
        EXPECT_TRUE(d.locationPage()->option(2)->font().bold());
        QTest::mouseClick(d.validateButton(), Qt::LeftButton);
    });
    EXPECT_EQ(store->ReadSetting(kRegistryLocation, "Programmes", "Korvix"), (folders.program / "korvix").string());
    EXPECT_EQ(store->ReadSetting(kRegistryLocation, "Programmes", "REGEditor"), (folders.windows / "regedit.exe").string());
}

// Registry, local INI, Windows INI, registry, Windows INI, local INI, registry: every move keeps
// every preference and program, and the editor reads its preferences again from the new place.
TEST_F(SpecialParameters, MovingBetweenTheThreePlacesAndBackKeepsEverything) {
    OpenWithDialog();
    const int route[] = {0, 1, 2, 1, 0, 2};
    const std::string places[3] = {LocalIni().string(), "Velmora.ini", kRegistryLocation};
    for (int option : route) {
        SCOPED_TRACE(option);
        window->preferences().colours[4] = 1;  // a change since the start, not yet saved
        InDialog([&](EdSpecini& d) {
            for (int i = 0; i < 3; ++i) d.programBox(i + 1)->setText(kPrograms[i]);
            QTest::mouseClick(d.findChild<QWidget*>("ParmAutre(12)"), Qt::LeftButton);
            EXPECT_TRUE(d.page(2)->isVisible());
            QTest::mouseClick(d.locationPage()->option(option), Qt::LeftButton);
            QTest::mouseClick(d.validateButton(), Qt::LeftButton);
            EXPECT_EQ(d.result(), QDialog::Accepted);
        });
        EXPECT_EQ(store->LocateSettings(), places[option]);
        ExpectEverythingIntact();
        EXPECT_EQ(window->preferences().colours[4], 255u);
        EXPECT_EQ(window->preferences().startNumber, 50);
        EXPECT_TRUE(window->toolbarShown());
        EXPECT_EQ(window->actions().M10->text(), "&New");
    }
    EXPECT_TRUE(fs::exists(folders.program / "Velmora.sav"));
    EXPECT_TRUE(boxes.shown.empty());
}

// A dialog left open while another window moved the settings: validating writes the paths typed
// in it at the place in force now and moves from there, so neither those paths nor the settings
// the other window moved are lost.
TEST_F(SpecialParameters, AStaleDialogKeepsThePathsTypedInItAndTheSettingsMovedMeanwhile) {
    struct Case {
        int opened;  // the option of the place when the dialog opened
        int movedTo;  // where the other window moved the settings meanwhile
        int chosen;   // the option validated
    };
    const std::string places[3] = {LocalIni().string(), "Velmora.ini", kRegistryLocation};
    const SettingsPlace placeOf[3] = {SettingsPlace::LocalIni, SettingsPlace::WindowsIni, SettingsPlace::Registry};
    OpenWithDialog();
    for (const Case& c : {Case{2, 0, 0}, Case{2, 0, 1}, Case{0, 2, 1}, Case{0, 2, 2}, Case{1, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.opened) + " " + std::to_string(c.movedTo) + " " + std::to_string(c.chosen));
        ASSERT_TRUE(store->MoveSettings(store->LocateSettings(), placeOf[c.opened]));
        fs::remove(folders.program / "Velmora.sav");
        fs::remove(folders.windows / "Velmora.sav");
        InDialog([&](EdSpecini& d) {
            for (int i = 0; i < 3; ++i) d.programBox(i + 1)->setText(kPrograms[i]);
            // The other window moves the settings while this dialog stands open.
            ASSERT_TRUE(store->MoveSettings(places[c.opened], placeOf[c.movedTo]));
            QTest::mouseClick(d.locationPage()->option(c.chosen), Qt::LeftButton);
            QTest::mouseClick(d.validateButton(), Qt::LeftButton);
            EXPECT_EQ(d.result(), QDialog::Accepted);
        });
        EXPECT_EQ(store->LocateSettings(), places[c.chosen]);
        ExpectEverythingIntact();
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// The language chosen since the start is not stored yet: validating returns the captions to the
// stored language, as every other preference.
TEST_F(SpecialParameters, ValidatingReturnsTheCaptionsToTheStoredLanguage) {
    Open();
    InstallSpecialParameters(*window);
    window->preferences().languageCode = "EN";
    window->LoadPhrases();
    ASSERT_EQ(window->actions().M10->text(), "&New");
    InDialog([](EdSpecini& d) { QTest::mouseClick(d.validateButton(), Qt::LeftButton); });
    EXPECT_EQ(window->preferences().languageCode, "FR");
    EXPECT_EQ(window->actions().M10->text(), "&Nouveau");
}

// A folder under the local INI file's name: the export cannot be written. The dialog says so and
// stays open at the registry; the editor reads nothing again.
TEST_F(SpecialParameters, RefusedMoveIsReportedAndNothingIsReloaded) {
    OpenWithDialog();
    fs::create_directory(LocalIni());
    window->preferences().colours[4] = 1;
    InDialog([&](EdSpecini& d) {
        QTest::mouseClick(d.locationPage()->option(0), Qt::LeftButton);
        QTest::mouseClick(d.validateButton(), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.locationPage()->option(2)->isChecked());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(boxes.shown[0].title, "Velmora");
        EXPECT_EQ(boxes.shown[0].text, "The settings could not be moved; they stay where they were.");
        d.reject();
    });
    EXPECT_EQ(store->LocateSettings(), kRegistryLocation);
    EXPECT_EQ(window->preferences().colours[4], 1u);
}

TEST_F(SpecialParameters, CancelEscapeAndTheCloseBoxWriteNothing) {
    OpenWithDialog();
    const std::function<void(EdSpecini&)> closings[] = {
        [](EdSpecini& d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); },
        [](EdSpecini& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](EdSpecini& d) { d.close(); },
    };
    for (const auto& closing : closings) {
        InDialog([&](EdSpecini& d) {
            d.programBox(1)->setText("/elsewhere/korvix");
            QTest::mouseClick(d.locationPage()->option(0), Qt::LeftButton);
            closing(d);
            EXPECT_EQ(d.result(), QDialog::Rejected);
        });
    }
    EXPECT_EQ(store->LocateSettings(), kRegistryLocation);
    EXPECT_EQ(store->ReadSetting(kRegistryLocation, "Programmes", "Korvix"), "");
    EXPECT_FALSE(fs::exists(LocalIni()));
}

TEST_F(SpecialParameters, FolderPictureChoosesAnExecutableAndACancelKeepsTheBox) {
    Open();
    InstallSpecialParameters(*window);
    dialogs.Choose("/opt/chosen/korvix");
    dialogs.Cancel();
    InDialog([&](EdSpecini& d) {
        QTest::mouseClick(d.folderPicture(1), Qt::LeftButton);
        QTest::mouseClick(d.folderPicture(2), Qt::LeftButton);
        EXPECT_EQ(d.programBox(1)->text(), "/opt/chosen/korvix");
        EXPECT_EQ(d.programBox(2)->text(), Q(folders.program / "orvane"));
        ASSERT_EQ(dialogs.requests.size(), 2u);
        EXPECT_EQ(dialogs.requests[0].filter, "EXE (*.exe)|*.exe");
        EXPECT_EQ(dialogs.requests[0].fileName, Q(folders.program / "korvix"));
        EXPECT_TRUE(dialogs.requests[0].fileMustExist);
    });
}

}  // namespace

namespace {

// Both pages show every text whole in both languages, wherever the settings are at opening,
// whichever option is chosen, in the desktop's font and in a larger one.
TEST_F(SpecialParameters, EveryTextFitsInBothLanguages) {
    Open();
    QFont desktop = QApplication::font();
    for (int fontPoints : {0, 13}) {
        QFont font = desktop;
        if (fontPoints) font.setPointSize(fontPoints);
        QApplication::setFont(font);
        for (const char* code : {"FR", "EN"}) {
            PhraseTable phrases;
            ASSERT_TRUE(phrases.LoadFile((folders.program / (std::string("Velmor") + code + ".lan")).string()));
            for (int opened = 0; opened < 3; ++opened) {
                SCOPED_TRACE(std::string(code) + " opened at " + std::to_string(opened) + " in " + std::to_string(fontPoints));
                const SettingsPlace placeOf[3] = {SettingsPlace::LocalIni, SettingsPlace::WindowsIni, SettingsPlace::Registry};
                ASSERT_TRUE(store->MoveSettings(store->LocateSettings(), placeOf[opened]));
                EdSpecini dialog(window.get(), window->setup(), phrases, [] {});
                dialog.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
                QStringList faults = TextsNotShownWhole(&dialog);
                EXPECT_TRUE(faults.isEmpty()) << "page 1: " << faults.join("; ").toStdString();
                dialog.ShowPage(2);
                for (int chosen : {0, 1, 2}) {
                    QTest::mouseClick(dialog.locationPage()->option(chosen), Qt::LeftButton);
                    QCoreApplication::processEvents();
                    faults = TextsNotShownWhole(&dialog);
                    EXPECT_TRUE(faults.isEmpty()) << chosen << ": " << faults.join("; ").toStdString();
                }
            }
        }
    }
    QApplication::setFont(desktop);
}

}  // namespace
