// The special-parameters dialog driving the settings store.
#include "common/gui/korvix_special_parameters.h"
#include "common/gui/picture_button.h"
#include "common/gui/settings_location_page.h"
#include "common/gui/testing/scripted_service_set.h"
#include "common/language.h"
#include "common/phrase_table.h"
#include "common/platform/writable_folder.h"
#include "common/settings_store.h"
#include "tests/gui/gui_test_support.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The view picture stands on the row of the option.
bool Beside(const QWidget* view, const QWidget* option) {
    int middle = view->geometry().center().y();
    return middle >= option->geometry().top() && middle <= option->geometry().bottom();
}

class KorvixSpecDialog : public ::testing::Test, protected ScriptedServices {
protected:
    void SetUp() override {
        folders.Create("special");
        store = std::make_unique<SettingsStore>(KorvixProfile(), folders.program.string());
        LoadKorvixPhrases(phrases, folders.program.string(), "EN");
        services = Services();
    }
    void TearDown() override {
        store.reset();
        folders.Remove();
    }
    std::unique_ptr<KorvixSpec> Open() {
        KorvixSpec::Hooks hooks;
        hooks.reloadSettings = [this] { ++reloads; };
        hooks.chooseRegistryEditor = [this](QWidget*) { ++registryChoosers; };
        return std::make_unique<KorvixSpec>(nullptr, services, *store, phrases, hooks);
    }
    fs::path LocalIni() const { return folders.program / "Korvix.ini"; }

    TestFolders folders;
    std::unique_ptr<SettingsStore> store;
    PhraseTable phrases;
    GuiServices services;
    int reloads = 0;
    int registryChoosers = 0;
};

TEST_F(KorvixSpecDialog, FirstStartPreselectsTheRegistryWithThePhrases) {
    auto dialog = Open();
    SettingsLocationPage* page = dialog->page();
    EXPECT_EQ(page->oldLocation(), kRegistryLocation);
    EXPECT_TRUE(page->option(2)->isChecked());
    EXPECT_TRUE(page->option(2)->font().bold());
    EXPECT_FALSE(page->option(0)->font().bold());
    EXPECT_EQ(page->option(0)->text(), "INI file [local]");
    EXPECT_EQ(page->option(2)->text(), "Register");
    EXPECT_TRUE(Beside(page->viewPicture(), page->option(2)));
    EXPECT_TRUE(page->option(0)->isEnabled());
    EXPECT_TRUE(page->backupPicture()->isEnabled());
    EXPECT_TRUE(page->localIniNote()->isHidden());
}

TEST_F(KorvixSpecDialog, LocalIniIsPreselectedAndViewedInTheTextEditorWhateverOptionIsClicked) {
    WriteBytes(LocalIni(), "[Parametres]\r\nLangue=EN\r\n");
    auto dialog = Open();
    SettingsLocationPage* page = dialog->page();
    ASSERT_TRUE(page->option(0)->isChecked());
    QTest::mouseClick(page->option(2), Qt::LeftButton);
    EXPECT_TRUE(page->option(2)->font().bold());
    EXPECT_TRUE(Beside(page->viewPicture(), page->option(0)));  // stays beside the location at opening
    QTest::mousePress(page->viewPicture(), Qt::LeftButton);
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].command, "notepad.exe");
    EXPECT_EQ(starter.started[0].arguments, std::vector<std::string>{LocalIni().string()});
    QTest::mousePress(page->viewPicture(), Qt::RightButton);
    EXPECT_EQ(registryChoosers, 0);
}

TEST_F(KorvixSpecDialog, RightPressOnTheViewBesideTheRegistryChoosesTheRegistryEditor) {
    auto dialog = Open();
    QTest::mousePress(dialog->page()->viewPicture(), Qt::RightButton);
    EXPECT_EQ(registryChoosers, 1);
    EXPECT_TRUE(starter.started.empty());
}

TEST_F(KorvixSpecDialog, ValidatingMovesTheSettingsAndReloadsThem) {
    store->WriteSetting("Parametres", "Langue", "EN", store->LocateSettings());
    auto dialog = Open();
    QTest::mouseClick(dialog->page()->option(0), Qt::LeftButton);
    QTest::mouseClick(dialog->validateButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(busy.changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(store->LocateSettings(), LocalIni().string());
    EXPECT_EQ(store->ReadSetting(store->LocateSettings(), "Parametres", "Langue"), "EN");
}

// A dialog left open while another window moved the settings moves them from where they are now.
TEST_F(KorvixSpecDialog, AStaleDialogMovesTheSettingsFromWhereTheyAreNow) {
    store->WriteSetting("Parametres", "Langue", "EN", store->LocateSettings());
    auto dialog = Open();
    // Opened at the registry; the other window moves the settings into the local INI file.
    ASSERT_TRUE(store->MoveSettings(kRegistryLocation, SettingsPlace::LocalIni));
    store->WriteSetting("Parametres", "Repert", "/moved/meanwhile");
    QTest::mouseClick(dialog->page()->option(1), Qt::LeftButton);
    QTest::mouseClick(dialog->validateButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(store->LocateSettings(), "Korvix.ini");
    EXPECT_EQ(store->ReadSetting("Korvix.ini", "Parametres", "Langue"), "EN");
    EXPECT_EQ(store->ReadSetting("Korvix.ini", "Parametres", "Repert"), "/moved/meanwhile");
    EXPECT_FALSE(fs::exists(LocalIni()));
}

// A folder under the local INI file's name makes the export fail: the dialog says so, stays open
// at the place the settings still have, and the window reloads nothing.
TEST_F(KorvixSpecDialog, RefusedMoveIsReportedAndTheDialogStaysAtTheOldPlace) {
    store->WriteSetting("Parametres", "Langue", "EN", store->LocateSettings());
    fs::create_directory(LocalIni());
    auto dialog = Open();
    dialog->show();
    QTest::mouseClick(dialog->page()->option(0), Qt::LeftButton);
    QTest::mouseClick(dialog->validateButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(boxes.shown[0].text, "The settings could not be moved; they stay where they were.");
    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->page()->option(2)->isChecked());
    EXPECT_EQ(store->LocateSettings(), kRegistryLocation);
    EXPECT_EQ(store->ReadSetting(kRegistryLocation, "Parametres", "Langue"), "EN");
}

TEST_F(KorvixSpecDialog, CancellingWritesNothing) {
    auto dialog = Open();
    QTest::mouseClick(dialog->page()->option(0), Qt::LeftButton);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(fs::exists(LocalIni()));
}

TEST_F(KorvixSpecDialog, BackupPutsATimeStampedCopyInTheProgramDirectory) {
    WriteBytes(folders.windows / "Korvix.ini", "[Parametres]\r\nLangue=EN\r\n");
    auto dialog = Open();
    EXPECT_TRUE(dialog->page()->option(1)->isChecked());
    QTest::mouseClick(dialog->page()->backupPicture(), Qt::LeftButton);
    EXPECT_EQ(busy.changes, (std::vector<bool>{true, false}));
    int copies = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folders.program)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("Korvix", 0) == 0 && name.size() == std::string("Korvix20210127143005.ini").size()) ++copies;
    }
    EXPECT_EQ(copies, 1);
}

// The folder's immutable flag: the only thing that keeps root from creating files in it.
bool SetImmutable(const fs::path& folder, bool on) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

// An installed program: its directory cannot be written, by permissions or (for root) the
// immutable flag.
class KorvixSpecInstalled : public KorvixSpecDialog {
protected:
    void Lock() {
        fs::permissions(folders.program, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        if (CanCreateFilesIn(folders.program.string())) immutable = SetImmutable(folders.program, true);
        if (CanCreateFilesIn(folders.program.string())) GTEST_SKIP() << "no way to make a folder unwritable here";
    }
    void TearDown() override {
        if (immutable) SetImmutable(folders.program, false);
        fs::permissions(folders.program, fs::perms::owner_all, fs::perm_options::add);
        KorvixSpecDialog::TearDown();
    }
    bool immutable = false;
};

TEST_F(KorvixSpecInstalled, NeitherTheLocalIniNorABackupCanGoThereAndTheNoteSaysWhy) {
    Lock();
    auto dialog = Open();
    SettingsLocationPage* page = dialog->page();
    EXPECT_FALSE(page->option(0)->isEnabled());
    EXPECT_FALSE(page->backupPicture()->isEnabled());
    EXPECT_FALSE(page->localIniNote()->isHidden());
    EXPECT_EQ(page->localIniNote()->text(), "The program folder cannot be written: the INI file beside the program "
                                            "cannot be chosen, nor a backup made there.");
    QTest::mouseClick(page->backupPicture(), Qt::LeftButton);
    EXPECT_TRUE(busy.changes.empty());
    QTest::mouseClick(page->option(0), Qt::LeftButton);
    page->SelectOption(0);
    EXPECT_TRUE(page->option(2)->isChecked());
    EXPECT_FALSE(page->option(0)->font().bold());
    QTest::mouseClick(dialog->validateButton(), Qt::LeftButton);
    EXPECT_EQ(store->LocateSettings(), kRegistryLocation);
    EXPECT_FALSE(fs::exists(LocalIni()));
}

// The Windows directory and the registry take the settings as before, either way round.
TEST_F(KorvixSpecInstalled, TheOtherTwoPlacesStillTakeTheSettings) {
    store->WriteSetting("Parametres", "Langue", "EN", store->LocateSettings());
    Lock();
    struct Move {
        int option;
        std::string location;
    };
    for (const Move& move : {Move{1, "Korvix.ini"}, Move{2, kRegistryLocation}}) {
        SCOPED_TRACE(move.location);
        auto dialog = Open();
        QTest::mouseClick(dialog->page()->option(move.option), Qt::LeftButton);
        QTest::mouseClick(dialog->validateButton(), Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(store->LocateSettings(), move.location);
        EXPECT_EQ(store->ReadSetting(store->LocateSettings(), "Parametres", "Langue"), "EN");
    }
    EXPECT_EQ(reloads, 2);
}

// Settings that already live beside the program keep their option: choosing it moves nothing.
TEST_F(KorvixSpecInstalled, SettingsAlreadyBesideTheProgramKeepTheirOption) {
    WriteBytes(LocalIni(), "[Parametres]\r\nLangue=EN\r\n");
    Lock();
    auto dialog = Open();
    EXPECT_TRUE(dialog->page()->option(0)->isEnabled());
    EXPECT_TRUE(dialog->page()->option(0)->isChecked());
    EXPECT_FALSE(dialog->page()->backupPicture()->isEnabled());
    EXPECT_FALSE(dialog->page()->localIniNote()->isHidden());
}

}  // namespace
