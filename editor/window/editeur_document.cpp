// The editor's document commands: new, open, load, save, the save question, the clipboard, and
// the dialogs of the Options and "?" menus.
#include "editor/window/editeur.h"

#include "common/gui/dialog_centring.h"
#include "common/gui/file_lists.h"
#include "common/gui/language_chooser.h"
#include "common/gui/refused_link.h"
#include "common/gui/text_encoding.h"
#include "common/language.h"
#include "common/platform/atomic_file.h"
#include "common/platform/regular_file.h"
#include "common/program_information.h"
#include "common/text_fields.h"
#include "editor/core/velmora_captions.h"
#include "editor/velmora_phrases.h"
#include "editor/window/colour_highlighter.h"
#include "editor/window/ed_colors.h"
#include "editor/window/explorer_bar.h"
#include "editor/window/live_check.h"
#include "editor/window/text_assistants.h"
#include "editor/window/text_pipelines.h"
#include "editor/window/texte1.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <cerrno>
#include <cstring>

namespace {

constexpr const char* kSaveQuestion = "Le programme a \u00e9t\u00e9 modifi\u00e9. Voulez-vous enregistrer les modifications\u00a0?";
constexpr const char* kSaveFailure = "Le fichier n'a pas pu \u00eatre enregistr\u00e9 ; le programme reste modifi\u00e9 :";
constexpr const char* kNotARegularFile =
    "Ce n'est pas un fichier ordinaire (dossier, p\u00e9riph\u00e9rique, tube ou socket) ; il n'est pas ouvert :";
constexpr const char* kFileTooLarge =
    "Fichier trop grand : l'\u00e9diteur ouvre 16 Mo (16777216 octets) au plus ; taille du fichier en octets :";
constexpr const char* kBasicFilter = "Basic (*.bas) |*.bas";

}  // namespace

std::string Editeur::TextBytes() const { return pipelines_->TextBytes(); }

EditorText& Editeur::editorText() { return *pipelines_; }

void Editeur::New() {
    if (!AskToSave()) return;
    pipelines_->ReplaceWholeText(QString());
    document_.modified = false;
    document_.documentPath.clear();
    document_.programPath.clear();
    setWindowTitle("Velmora");
    SetDocumentCommands(false);
}

void Editeur::Open() {
    if (!AskToSave()) return;
    FileDialogRequest request;
    request.title = "Ouvrir";
    request.fileName = FromPath(document_.currentDirectory.empty() ? std::string() : document_.currentDirectory + "/");
    request.filter = kBasicFilter;
    request.fileMustExist = true;
    FileDialogAnswer answer = services_.dialogs->OpenFile(this, request);
    if (answer.cancelled) return;
    QCoreApplication::processEvents();
    LoadDocument(ToPath(answer.path));
}

// The whole file is read before anything changes, so a failed read leaves the document as it was.
bool Editeur::LoadDocument(const std::string& path) {
    BusyScope busy(*services_.busyPointer);
    BoundedRead read = ReadRegularFile(path, kSourceFileLimit);
    if (!read.read()) {
        ShowLoadFailure(read, path);
        return false;
    }
    ShowLoadedText(read.bytes, path);
    explorerbar_->PointAt(DirectoryOf(path));
    setWindowTitle("Velmora - " + FromPath(FileNameOf(path)));
    return true;
}

void Editeur::ShowLoadedText(const std::string& bytes, const std::string& path) {
    pipelines_->LoadText(ControlTextOf(bytes));
    document_.documentPath = path;
    document_.programPath = ProgramPathOf(path);
    SetDocumentCommands(true);
    document_.modified = false;
    // Nothing is selected in the text just loaded: the help button goes.
    if (hooks_.selectionChanged) hooks_.selectionChanged();
    if (liveCheck_->enabled()) liveCheck_->CheckNow();
}

// A file the system could not read shows the system's error; a file the editor refuses (a
// FIFO, a device, a folder, or one beyond the size bound) says why, with its name.
void Editeur::ShowLoadFailure(const BoundedRead& read, const std::string& path) {
    QString title = FromCp1252(phrases_.Phrase(velmora::kPhraseLoadFailure));
    if (title.isEmpty()) title = "Erreur";
    QString text;
    switch (read.outcome) {
    case BoundedRead::Outcome::Read: return;
    case BoundedRead::Outcome::Unreadable:
        title = QString("%1 %2 !").arg(title).arg(read.error);
        text = QString::fromLocal8Bit(std::strerror(read.error));
        break;
    case BoundedRead::Outcome::NotRegular:
        title += " !";
        text = PhraseOrBuiltIn(phrases_.Phrase(velmora::kPhraseNotARegularFile), kNotARegularFile) + "\n" + FromPath(path);
        break;
    case BoundedRead::Outcome::TooLarge:
        title += " !";
        text = PhraseOrBuiltIn(phrases_.Phrase(velmora::kPhraseFileTooLarge), kFileTooLarge) + " " +
               QString::number(read.size) + "\n" + FromPath(path);
        break;
    }
    services_.messageBoxes->Show(this, MessageIcon::Exclamation, title, text);
}

// A file that cannot be opened is passed over in silence and the window starts without a
// document; one too large to edit is still named, so that its refusal is not taken for a hang.
void Editeur::OpenFromCommandLine(const std::string& commandLine) {
    std::string typed;
    for (char c : commandLine)
        if (c != '"') typed += c;
    typed = TrimmedBlanks(typed);
    if (typed.empty()) return;
    std::string path = QDir::isRelativePath(FromPath(typed)) ? setup_.startDirectory + "/" + typed : typed;
    BusyScope busy(*services_.busyPointer);
    BoundedRead read = ReadRegularFile(path, kSourceFileLimit);
    if (read.outcome == BoundedRead::Outcome::TooLarge) ShowLoadFailure(read, path);
    if (!read.read()) return;
    ShowLoadedText(read.bytes, path);
    document_.currentDirectory = DirectoryOf(path);
    setWindowTitle("Velmora - " + FromPath(typed).toUpper());
}

bool Editeur::AskToSave() {
    if (!document_.modified) return true;
    MessageAnswer answer =
        services_.messageBoxes->Show(this, MessageIcon::Question, "Velmora",
                                     PhraseOrBuiltIn(phrases_.Phrase(velmora::kPhraseSaveChanges), kSaveQuestion),
                                     MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::No) return true;
    if (answer == MessageAnswer::Yes) return SaveDocument();
    return false;
}

// Until its first save a new document has no folder: the dialog proposes its name in the
// current folder.
bool Editeur::SaveDocument() {
    FileDialogRequest request;
    request.title = "Enregistrer";
    std::string proposed = document_.documentPath;
    if (proposed.find('/') == std::string::npos && !document_.currentDirectory.empty())
        proposed = DirectoryOf(document_.currentDirectory + "/") + proposed;
    request.fileName = FromPath(proposed);
    request.filter = kBasicFilter;
    FileDialogAnswer answer = services_.dialogs->SaveFile(this, request);
    if (answer.cancelled) return false;
    QCoreApplication::processEvents();
    BusyScope busy(*services_.busyPointer);
    std::string path = ToPath(answer.path);
    if (FileNameOf(path).find('.') == std::string::npos) path += ".bas";
    errno = 0;
    bool saved = false;
    if (ReadOnlyFile(path))
        errno = EACCES;
    else
        saved = ReplaceFileContents(path, TextBytes());
    if (!saved) {
        ShowSaveFailure(path, errno);
        return false;
    }
    document_.modified = false;
    document_.documentPath = path;
    document_.programPath = ProgramPathOf(path);
    explorerbar_->PointAt(DirectoryOf(path));
    setWindowTitle("Velmora - " + FromPath(FileNameOf(path)));
    return true;
}

void Editeur::ShowSaveFailure(const std::string& path, int error) {
    QString text = PhraseOrBuiltIn(phrases_.Phrase(velmora::kPhraseSaveFailure), kSaveFailure) + "\n" + FromPath(path);
    // A refused link is named: it may be a folder along the path rather than the file itself.
    if (QString note = RefusedLinkNote(path); !note.isEmpty())
        text += "\n" + note;
    else if (error != 0)
        text += "\n" + QString::fromLocal8Bit(std::strerror(error));
    services_.messageBoxes->Show(this, MessageIcon::Exclamation, "Velmora", text);
}

void Editeur::Cut() {
    texte1_->cut();
    document_.modified = true;
}

void Editeur::Copy() { texte1_->copy(); }

void Editeur::Paste() {
    texte1_->paste();
    document_.modified = true;
}

void Editeur::SelectAll() { texte1_->selectAll(); }

void Editeur::ShowAbout() {
    QDialog about(this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    about.setObjectName("EDaprop");
    about.setWindowTitle(FromCp1252(WithoutAccelerator(phrases_.Phrase(velmora::kPhraseAbout))));
    auto* label = new QLabel("Version 2021.01.27", &about);
    label->setObjectName("Label1");
    label->setGeometry(20, 20, 200, 24);
    // The workbench's release, under the editor's own version.
    auto* release = new QLabel(QString::fromStdString(WorkbenchRelease()), &about);
    release->setObjectName("ProjectVersion");
    release->setGeometry(20, 44, 200, 20);
    auto* ok = new QPushButton("OK", &about);
    ok->setObjectName("Command1");
    ok->setGeometry(80, 80, 80, 28);
    QObject::connect(ok, &QPushButton::clicked, &about, &QDialog::accept);
    about.setFixedSize(240, 120);
    CentreOverMainWindow(&about, this);
    services_.modal->Run(about);
}

void Editeur::ChooseFont() {
    QFont current = texte1_->font();
    FontChoice preset{current.family(), current.pointSizeF(), current.bold(), current.italic()};
    FontChoice chosen = services_.fontPicker ? services_.fontPicker->ChooseFont(this, preset, "Police") : preset;
    QFont font = current;
    font.setFamily(chosen.family);
    font.setBold(chosen.bold);
    font.setItalic(chosen.italic);
    if (chosen.pointSize > 0) font.setPointSizeF(chosen.pointSize);
    texte1_->setFont(font);
    preferences_.font.name = ToCp1252(texte1_->font().family());
    preferences_.font.bold = chosen.bold ? "Oui" : "Non";
    preferences_.font.italic = chosen.italic ? "Oui" : "Non";
    preferences_.font.size = RoundHalfToEven(chosen.pointSize);
    pipelines_->RecolourAllBlocks();
}

void Editeur::ChooseColours() {
    EDcolors dialog(this, services_, phrases_, preferences_.colours);
    services_.modal->Run(dialog);
    preferences_.colours = dialog.colours();
    pipelines_->RecolourAllBlocks();
}

void Editeur::ChooseLanguage() {
    LanguageChooser::Setup setup{setup_.programDirectory, kVelmoraLanguagePrefix,
                                 FromCp1252(WithoutAccelerator(phrases_.Phrase(velmora::kPhraseLanguage))),
                                 preferences_.languageCode, false};
    LanguageChooser chooser(this, services_, setup);
    chooser.setObjectName("EDlang");
    services_.modal->Run(chooser);
    preferences_.languageCode = chooser.code();
    LoadPhrases();
}

void Editeur::NameNewDocument() {
    document_.modified = true;
    document_.documentPath = "program.bas";
    document_.programPath = "program.t58";
    setWindowTitle("Velmora - program.bas");
    SetDocumentCommands(true);
}
