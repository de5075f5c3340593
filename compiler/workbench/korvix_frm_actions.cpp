// The compiler window's handlers: the lists, the filter, the buttons, the panels, the hot keys.
#include "compiler/workbench/korvix_frm.h"

#include "common/gui/file_lists.h"
#include "common/gui/korvix_special_parameters.h"
#include "common/gui/picture_button.h"
#include "common/gui/pictures.h"
#include "common/gui/press_button.h"
#include "common/gui/refused_link.h"
#include "common/gui/text_encoding.h"
#include "common/gui/twips.h"
#include "common/platform/environment.h"
#include "common/platform/file_names.h"
#include "common/platform/hand_off_file.h"
#include "common/settings_store.h"
#include "common/text_fields.h"
#include "compiler/files/compile_request.h"
#include "compiler/korvix_phrases.h"
#include "compiler/text/basic_text.h"
#include "compiler/workbench/korvix_lan.h"
#include "compiler/workbench/korvix_prg.h"
#include "compiler/workbench_logic/korvix_captions.h"
#include "compiler/workbench_logic/korvix_command_line.h"
#include "compiler/workbench_logic/korvix_settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>

namespace {

// What each file filter shows and allows.
struct FilterRow {
    const char* pattern;
    bool compiles;       // the compile button, the check box and their panel
    bool testShown;      // the test button
    int fileListHeight;  // twips
};
constexpr FilterRow kFilters[3] = {
    {"*.bas", true, false, 2205},
    {"*.log", false, false, 2205},
    {"*.t58", false, true, 2010},
};

// The edit buttons: extension of the file they open, key of its program, chooser code.
struct EditRow {
    const char* extension;
    const char* settingsKey;
    const char* chooserType;
};
constexpr EditRow kEditButtons[3] = {
    {".bas", "BASeditor", "BAS"},
    {".log", "LOGeditor", "LOG"},
    {".t58", "T58editor", "T58"},
};

constexpr const char* kTextEditor = "notepad.exe";
constexpr const char* kEmulatorProgram = "orvane";  // our emulator, installed beside korvix

// An entry less its last four characters (its extension).
std::string WithoutExtension(const std::string& entry) {
    return entry.size() > 4 ? entry.substr(0, entry.size() - 4) : std::string();
}

// The companion file of a program: base + extension, the extension found without regard to case
// as the file list's filters find it.
std::string CompanionFile(const std::string& base, const char* extension) {
    std::size_t slash = base.rfind(kPathSeparator);
    if (slash == std::string::npos) return base + extension;
    return FindFileIgnoringCase(base.substr(0, slash + 1), base.substr(slash + 1) + extension);
}

bool CompanionExists(const std::string& base, const char* extension) {
    return !base.empty() && FileExists(CompanionFile(base, extension));
}

// The completion message as shown: its first line is the file's name in the file system's
// encoding, the rest phrases in cp1252.
QString CompletionText(const std::string& message) {
    std::size_t end = std::min(message.find('\n'), message.size());
    return FromPath(message.substr(0, end)) + FromCp1252(message.substr(end));
}

// One line for each output that could not be written (and was left as it was).
QString UnwrittenFilesText(const PhraseTable& phrases, const std::vector<std::string>& files) {
    std::string phrase = phrases.Phrase(kPhraseFileNotWritten);
    QString lead = phrase.empty() ? QString("cannot write") : FromCp1252(phrase);
    QString text;
    for (const std::string& file : files) {
        text += "\n" + lead + " " + FromPath(file);
        if (QString note = RefusedLinkNote(file); !note.isEmpty()) text += " (" + note + ")";
    }
    return text;
}

}  // namespace

void KorvixFrm::SelectFile(const std::string& path) {
    QString whole = FromPath(path);
    qsizetype slash = whole.lastIndexOf('/');
    QString name = whole.mid(slash + 1);
    QString folder = whole.left(slash + 1);
    drive1_->setDrive(RootOf(whole));
    dir1_->setPath(folder);
    file1_->setFolder(folder);
    for (int i = 0; i < file1_->count(); ++i) {
        if (file1_->entry(i) == name) {
            file1_->selectIndex(i);
            return;
        }
    }
}

void KorvixFrm::HandOffHotKey() {
    std::string handOff = JoinPath(TempDirectory(), kVelmoraHandOffFile);
    // A FIFO, a link, another user's file or a big one is no hand-off: the key does nothing.
    std::optional<std::string> text = ReadHandOffFile(handOff);
    if (!text) return;
    std::remove(handOff.c_str());
    std::string path = RemoveEnclosingQuotes(FirstFieldOf(*text));
    if (path.empty() || !FileExists(path)) return;
    SelectFile(path);
}

void KorvixFrm::OpenSpecialParameters() {
    about_->setVisible(false);
    kvr58_->setVisible(true);
    KorvixSpec::Hooks hooks;
    hooks.reloadSettings = [this] { LoadSettings(); };
    hooks.chooseRegistryEditor = [this](QWidget* dialog) { OpenChooser("REG", QString(), dialog); };
    KorvixSpec special(this, services_, store_, phrases_, hooks);
    services_.modal->Run(special);
}

void KorvixFrm::CompileSelected() {
    int selected = file1_->firstSelected();
    if (selected < 0) return;  // nothing to compile: not even the buttons change
    CompileRequest request;
    request.folder = ToPath(file1_->folder());
    request.fileName = ToPath(file1_->entry(selected));
    request.caption = caption_;
    request.writeProgramFile = check1_->isChecked();
    request.tempFolder = TempDirectory();
    request.phrases = &phrases_;

    services_.busyPointer->On();
    CompileResult result = Compile(request);
    FileListClick();
    services_.busyPointer->Off();

    QString title = PhraseOrBuiltIn(phrases_.Phrase(kPhraseCompilerTitle), "Compilateur Korvix");
    QString message = CompletionText(result.completionMessage);
    switch (result.status) {
    case CompileStatus::NothingSelected: break;
    case CompileStatus::Compiled:
        services_.messageBoxes->Show(this, MessageIcon::Information, title, message);
        break;
    case CompileStatus::WriteFailed:
        services_.messageBoxes->Show(this, MessageIcon::Exclamation, title,
                                     message + UnwrittenFilesText(phrases_, result.unwrittenFiles));
        break;
    case CompileStatus::NotASource:
    case CompileStatus::SourceUnreadable:
        services_.messageBoxes->Show(this, MessageIcon::Exclamation, title, FromPath(result.failure));
        break;
    }
}

void KorvixFrm::FileListClick() {
    int selected = file1_->firstSelected();
    if (selected >= 0)
        programBase_ = JoinPath(ToPath(file1_->folder()), WithoutExtension(ToPath(file1_->entry(selected))));
    edit_[0]->setEnabled(selected >= 0 && CompanionExists(programBase_, ".bas"));
    edit_[1]->setEnabled(CompanionExists(programBase_, ".log"));
    bool program = CompanionExists(programBase_, ".t58");
    edit_[2]->setEnabled(program);
    command5_->setEnabled(program);
}

void KorvixFrm::ChooseFilter(int option) {
    for (PressButton* button : edit_) button->setEnabled(false);
    command5_->setEnabled(false);
    int current = file1_->currentRow();
    std::string base = current >= 0 ? WithoutExtension(ToPath(file1_->entry(current))) : std::string();

    for (int i = 0; i < 3; ++i) {
        QRadioButton* button = option1_[static_cast<std::size_t>(i)];
        QFont font = button->font();
        font.setBold(i == option);
        button->setFont(font);
    }
    const FilterRow& row = kFilters[option];
    file1_->setPattern(row.pattern);
    command1_->setEnabled(row.compiles);
    check1_->setEnabled(row.compiles);
    picture2_->setVisible(row.compiles);
    command5_->setVisible(row.testShown);
    file1_->resize(file1_->width(), TwipsToPixels(row.fileListHeight, dpi_));

    QString wanted = FromPath(base + std::string(row.pattern + 1)).toUpper();
    for (int i = 0; i < file1_->count(); ++i) {
        if (file1_->entry(i).toUpper() == wanted) {
            file1_->selectIndex(i);
            return;
        }
    }
}

void KorvixFrm::CheckClicked() {
    bool checked = check1_->isChecked();
    check1_->setText(FromCp1252(ProgramFileCheckCaption(phrases_, checked)));
    QFont font = check1_->font();
    font.setBold(checked);
    check1_->setFont(font);
}

std::string KorvixFrm::ReadProgramSetting(const std::string& key) const {
    return Trim(store_.ReadSetting(store_.LocateSettings(), kProgramsSection, key));
}

void KorvixFrm::PressEditButton(int index, Qt::MouseButton button) {
    const EditRow& row = kEditButtons[index];
    PressButton* self = edit_[static_cast<std::size_t>(index)];
    int selected = file1_->firstSelected();
    if (button == Qt::RightButton) {
        if (selected >= 0) OpenChooser(row.chooserType, self->text(), nullptr);
        return;
    }
    if (button != Qt::LeftButton) return;
    if (selected < 0) {
        self->setEnabled(false);
        return;
    }
    std::string base = JoinPath(ToPath(file1_->folder()), WithoutExtension(ToPath(file1_->entry(selected))));
    std::string command = ReadProgramSetting(row.settingsKey);
    if (command.empty()) command = kTextEditor;
    services_.starter->Start(command, {CompanionFile(base, row.extension)});
}

void KorvixFrm::PressTestButton(Qt::MouseButton button) {
    int selected = file1_->firstSelected();
    if (button == Qt::RightButton) {
        if (selected >= 0) OpenChooser("EMU", command5_->text(), nullptr);
        return;
    }
    if (button != Qt::LeftButton) return;
    if (selected < 0) {
        edit_[2]->setEnabled(false);
        return;
    }
    std::string base = JoinPath(ToPath(file1_->folder()), WithoutExtension(ToPath(file1_->entry(selected))));
    std::string command = ReadProgramSetting(kEmulatorKey);
    if (command.empty()) command = JoinPath(setup_.programDirectory, kEmulatorProgram);
    services_.starter->Start(command, {CompanionFile(base, ".t58")});
}

void KorvixFrm::OpenChooser(const std::string& chooserType, const QString& browseTitle,
                            const QWidget* specialParameters) {
    KorvixPrg::Open(this, services_, store_, {chooserType, browseTitle, specialParameters, setup_.programDirectory});
}

void KorvixFrm::DriveChanged(const QString& drive) {
    for (PressButton* button : edit_) button->setEnabled(false);
    dir1_->setPath(drive);
}

void KorvixFrm::FolderChanged() {
    for (PressButton* button : edit_) button->setEnabled(false);
    file1_->setFolder(dir1_->path());
}

void KorvixFrm::ShowAbout() {
    services_.pressFeedback->Run(picture1_);
    about_->move(TwipsToPixels(80, dpi_), 0);
    kvr58_->setVisible(false);
    about_->setVisible(true);
    picture5_->setFocus(Qt::OtherFocusReason);
}

void KorvixFrm::HideAbout() {
    services_.pressFeedback->Run(picture5_);
    about_->setVisible(false);
    kvr58_->setVisible(true);
}

void KorvixFrm::ChooseLanguage() {
    services_.pressFeedback->Run(picture3_);
    {
        KorvixLan chooser(this, services_, setup_.programDirectory, phrases_, languageCode_);
        services_.modal->Run(chooser);
        languageCode_ = chooser.code();
    }
    picture3_->setPicture(FlagPicture(FromCp1252(languageCode_), picture3_->size()));
    LoadPhrases();
    ListenForHandOff();
}
