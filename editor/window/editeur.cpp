// The editor window: its controls, start-up, preferences, layout and hot keys. Its menus and
// captions are in editeur_menus.cpp, the document commands in editeur_document.cpp.
#include "editor/window/editeur.h"

#include "common/gui/file_lists.h"
#include "common/gui/pictures.h"
#include "common/gui/text_encoding.h"
#include "common/gui/twips.h"
#include "common/gui/window_keys.h"
#include "common/settings_store.h"
#include "editor/core/editor_layout.h"
#include "editor/core/keywords.h"
#include "editor/window/colour_highlighter.h"
#include "editor/window/editor_tools.h"
#include "editor/window/explorer_bar.h"
#include "editor/window/live_check.h"
#include "editor/window/print_command.h"
#include "editor/window/replace_panel.h"
#include "editor/window/text_assistants.h"
#include "editor/window/text_pipelines.h"
#include "editor/window/texte1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

// Borders and title bar of the window, and the menu bar, which the window's twips count.
constexpr int kFrameWidthTwips = 120;
constexpr int kFrameHeightTwips = 660;

}  // namespace

Editeur::Editeur(const EditeurSetup& setup)
    : QMainWindow(nullptr), setup_(setup), store_(*setup.store), services_(setup.services) {
    setObjectName("Editeur");
    setWindowTitle("Velmora");
    setWindowIcon(QIcon(EditorIconPicture(64)));
    dpi_ = LogicalDpi(this);
    client_ = new QWidget(this);
    client_->setObjectName("client");
    setCentralWidget(client_);

    BuildTextBox();
    list1_ = new QListWidget(client_);
    list1_->setObjectName("List1");
    list1_->setVisible(false);
    for (std::string_view keyword : velmora::KeywordListEntries)
        list1_->addItem(QString::fromLatin1(keyword.data(), static_cast<qsizetype>(keyword.size())));

    // The replace confirmation panel; the replace command shows it.
    image1_ = new QWidget(client_);
    image1_->setObjectName("Image1");
    image1_->setVisible(false);
    replacePanel_ = new ReplacePanel(image1_, texte1_);

    BuildToolbar();
    // The current folder follows the explorer's; a file double-clicked there is opened.
    explorerbar_ = new ExplorerBar(client_, dpi_);
    connect(explorerbar_, &ExplorerBar::folderChanged, this,
            [this](const std::string& folder) { document_.currentDirectory = folder; });
    connect(explorerbar_, &ExplorerBar::fileChosen, this, [this](const std::string& path) {
        if (AskToSave() && LoadDocument(path)) texte1_->setFocus(Qt::OtherFocusReason);
    });
    BuildMenus();
    BuildSpecialMenu();
    BuildCompileMenu();
    hooks_.print = [this] { PrintListing(this, TextBytes(), document_, services_); };
    AttachEditorTools(*this);
    qApp->installEventFilter(this);
}

Editeur::~Editeur() { qApp->removeEventFilter(this); }

// The hooks are read when they run: a test may replace them.
std::function<void()> Editeur::Hook(std::function<void()> EditeurHooks::*member) {
    return [this, member] {
        if (hooks_.*member) (hooks_.*member)();
    };
}

void Editeur::BuildTextBox() {
    texte1_ = new Texte1(client_);
    // The editing area starts with the system's fixed-width font: BASIC lines align by column.
    texte1_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    texte1_->normalise = NormaliseOutsideText;
    highlighter_ = new ColourHighlighter(texte1_->document());
    TextPipelines::Calls calls;
    calls.keyTyped = [this] { actions_.M12->setEnabled(true); };
    calls.keywordHelp = [this](const QString& word) {
        if (hooks_.showKeywordHelp) hooks_.showKeywordHelp(word);
    };
    calls.keywordList = Hook(&EditeurHooks::keywordPopUp);
    calls.nameNewDocument = [this] { NameNewDocument(); };
    calls.selectionChanged = Hook(&EditeurHooks::selectionChanged);
    calls.textReplaced = Hook(&EditeurHooks::textReplaced);
    pipelines_ = new TextPipelines(texte1_, highlighter_, document_, preferences_.colours, calls,
                                   {this, phrases_, services_});
    connect(texte1_, &Texte1::rightPressed, this, [this] {
        if (hooks_.renumber) {
            hooks_.renumber();
            pipelines_->Recolour();
            if (liveCheck_->enabled()) liveCheck_->CheckNow();
        }
    });
    // An undo or redo of a whole renumbering or Replace all brings back text the colours of which
    // the highlighter no longer holds.
    connect(texte1_, &Texte1::linesRestored, this, [this] { pipelines_->RecolourWithoutEdits(); });
    liveCheck_ = new LiveCheck(texte1_, [this] { return pipelines_->TextBytes(); });
}

void Editeur::Start(const std::string& commandLine) {
    TextPipelines::Suppressed starting(*pipelines_);
    LoadPreferences();
    explorerbar_->PointAt(document_.currentDirectory);
    LoadPhrases();
    SetDocumentCommands(false);
    std::string trimmed = commandLine;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.erase(0, 1);
    if (!trimmed.empty()) OpenFromCommandLine(commandLine);
}

namespace {
FontPreference CurrentFontOf(const QWidget* text) {
    QFont font = text->font();
    return {ToCp1252(font.family()), RoundHalfToEven(font.pointSizeF()), font.bold() ? "Oui" : "Non",
            font.italic() ? "Oui" : "Non"};
}
}  // namespace

void Editeur::LoadPreferences() {
    preferences_ = ReadEditorPreferences(store_, setup_.programDirectory, CurrentFontOf(texte1_));
    document_.currentDirectory = preferences_.currentDirectory;
    document_.autoCompile = preferences_.autoCompile;
    actions_.MnSpc[5]->setEnabled(preferences_.explorerShown);
    actions_.MnSpc[6]->setEnabled(preferences_.explorerShown);
    actions_.MnSpc[5]->setChecked(!preferences_.explorerRight);
    actions_.MnSpc[6]->setChecked(preferences_.explorerRight);
    actions_.MnSpc[1]->setEnabled(preferences_.toolbarShown);
    actions_.MnSpc[2]->setEnabled(preferences_.toolbarShown);
    PlaceWindow();
    ApplyButtonVisibility();
    ApplyFont();
    highlighter_->setColours(preferences_.colours);
    actions_.M34->setChecked(preferences_.checkWhileTyping);
    if (liveCheck_->enabled() != preferences_.checkWhileTyping) liveCheck_->SetEnabled(preferences_.checkWhileTyping);
    LayoutWindow();
}

void Editeur::SetCheckWhileTyping(bool on) {
    preferences_.checkWhileTyping = on;
    actions_.M34->setChecked(on);
    liveCheck_->SetEnabled(on);
}

void Editeur::ReloadPreferences() {
    LoadPreferences();
    explorerbar_->PointAt(document_.currentDirectory);
    LoadPhrases();
    pipelines_->RecolourAllBlocks();
}

// The stored geometry is the window's frame; a window that would stand on no screen is centred
// on the primary screen instead.
void Editeur::PlaceWindow() {
    QRect frame(TwipsToPixels(preferences_.left, dpi_), TwipsToPixels(preferences_.top, dpi_),
                TwipsToPixels(preferences_.width, dpi_), TwipsToPixels(preferences_.height, dpi_));
    QSize client(std::max(1, TwipsToPixels(preferences_.width - kFrameWidthTwips, dpi_)),
                 std::max(1, TwipsToPixels(preferences_.height - kFrameHeightTwips, dpi_)));
    resize(client.width(), client.height() + (menuBar() ? menuBar()->sizeHint().height() : 0));
    bool onAScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(frame)) onAScreen = true;
    if (!onAScreen) {
        if (const QScreen* primary = QGuiApplication::primaryScreen()) {
            QRect area = primary->availableGeometry();
            frame.moveTopLeft({area.left() + (area.width() - frame.width()) / 2,
                               area.top() + (area.height() - frame.height()) / 2});
        }
    }
    move(frame.topLeft());
}

void Editeur::ApplyFont() {
    QFont font = texte1_->font();
    font.setFamily(FromCp1252(preferences_.font.name));
    font.setPointSize(preferences_.font.size);
    font.setBold(FontFlagSet(preferences_.font.bold));
    font.setItalic(FontFlagSet(preferences_.font.italic));
    texte1_->setFont(font);
}

void Editeur::SavePreferences() {
    preferences_.currentDirectory = document_.currentDirectory;
    preferences_.autoCompile = document_.autoCompile;
    QRect frame = isMinimized() || isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    // The position stored is the frame's corner, which PlaceWindow moves the window to again.
    QPoint corner = frame.topLeft() - (geometry().topLeft() - frameGeometry().topLeft());
    preferences_.top = PixelsToTwips(corner.y(), dpi_);
    preferences_.left = PixelsToTwips(corner.x(), dpi_);
    preferences_.width = WidthTwips();
    preferences_.height = HeightTwips();
    if (isMinimized() || isMaximized() || isFullScreen()) {
        preferences_.width = PixelsToTwips(frame.width(), dpi_) + kFrameWidthTwips;
        preferences_.height = PixelsToTwips(frame.height() - menuBar()->sizeHint().height(), dpi_) + kFrameHeightTwips;
    }
    WriteEditorPreferences(store_, preferences_, [] { QCoreApplication::processEvents(); });
}

int Editeur::WidthTwips() const { return PixelsToTwips(client_->width(), dpi_) + kFrameWidthTwips; }
int Editeur::HeightTwips() const { return PixelsToTwips(client_->height(), dpi_) + kFrameHeightTwips; }

void Editeur::SetDocumentCommands(bool enabled) {
    for (QAction* item : {actions_.M12, actions_.M14, actions_.M21, actions_.M22, actions_.M24, actions_.M25,
                          actions_.M26, actions_.M27})
        item->setEnabled(enabled);
    for (int i : {2, 3, 4, 5, 7, 8, 9}) btn_[static_cast<std::size_t>(i)]->setEnabled(enabled);
}

void Editeur::ApplyButtonVisibility() {
    toolbar_->setVisible(preferences_.toolbarShown);
    explorerbar_->setVisible(preferences_.explorerShown);
    btn_[8]->setVisible(preferences_.compilerButtonShown);
    btn_[9]->setVisible(preferences_.emulatorButtonShown);
}

void Editeur::LayoutWindow() {
    LayoutState state;
    state.windowWidth = WidthTwips();
    state.windowHeight = HeightTwips();
    state.toolbarShown = preferences_.toolbarShown;
    state.explorerShown = preferences_.explorerShown;
    state.explorerRight = preferences_.explorerRight;
    state.fileListTop = ExplorerBar::kFileListTop;
    state.keywordListTop = PixelsToTwips(list1_->y(), dpi_);
    state.keywordListItems = list1_->count();
    WindowLayout layout = ::LayoutWindow(state);
    auto place = [this](QWidget* widget, const TwipsBox& box) {
        widget->setGeometry(TwipsRect(box.left, box.top, std::max(0, box.width), std::max(0, box.height), dpi_));
    };
    place(texte1_, layout.text);
    place(explorerbar_, layout.explorer);
    FileList* files = explorerbar_->fileList();
    files->resize(files->width(), std::max(0, TwipsToPixels(layout.fileListHeight, dpi_)));
    toolbar_->setGeometry(0, 0, std::max(0, TwipsToPixels(layout.toolbarWidth, dpi_)), TwipsToPixels(kToolbarHeight, dpi_));
    list1_->resize(list1_->width(), std::max(0, TwipsToPixels(layout.keywordListHeight, dpi_)));
    hlpBtn_->move(TwipsToPixels(layout.helpButtonLeft, dpi_), hlpBtn_->y());
}

void Editeur::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayoutWindow();
}

void Editeur::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) LayoutWindow();
}

void Editeur::ToggleToolbar() {
    preferences_.toolbarShown = !preferences_.toolbarShown;
    actions_.MnSpc[1]->setEnabled(preferences_.toolbarShown);
    actions_.MnSpc[2]->setEnabled(preferences_.toolbarShown);
    ApplyButtonVisibility();
    LayoutWindow();
    QCoreApplication::processEvents();
}

void Editeur::ToggleExplorer() {
    preferences_.explorerShown = !preferences_.explorerShown;
    actions_.MnSpc[5]->setEnabled(preferences_.explorerShown);
    actions_.MnSpc[6]->setEnabled(preferences_.explorerShown);
    ApplyButtonVisibility();
    LayoutWindow();
    QCoreApplication::processEvents();
}

void Editeur::ExplorerRight() {
    preferences_.explorerRight = true;
    actions_.MnSpc[6]->setChecked(true);
    actions_.MnSpc[5]->setChecked(false);
    LayoutWindow();
}

void Editeur::ExplorerLeft() {
    preferences_.explorerRight = false;
    actions_.MnSpc[5]->setChecked(true);
    actions_.MnSpc[6]->setChecked(false);
    LayoutWindow();
}

// The emulator button is never shown without the compiler button.
void Editeur::ToggleCompilerButton() {
    preferences_.compilerButtonShown = !preferences_.compilerButtonShown;
    if (!preferences_.compilerButtonShown) preferences_.emulatorButtonShown = false;
    ApplyButtonVisibility();
}

void Editeur::ToggleEmulatorButton() {
    preferences_.emulatorButtonShown = !preferences_.emulatorButtonShown;
    if (preferences_.emulatorButtonShown) preferences_.compilerButtonShown = true;
    ApplyButtonVisibility();
}

void Editeur::ShowSpecialMenu() {
    actions_.MnSpc[0]->setChecked(preferences_.toolbarShown);
    actions_.MnSpc[1]->setChecked(preferences_.compilerButtonShown);
    actions_.MnSpc[2]->setChecked(preferences_.compilerButtonShown && preferences_.emulatorButtonShown);
    actions_.MnSpc[4]->setChecked(preferences_.explorerShown);
    mnuSpec_->popup(mapToGlobal(QPoint(width() / 3, height() / 3)));
}

bool Editeur::HandleHotKey(QKeyCombination key) {
    // F8 and Shift+F8: the next and the previous line the check marked.
    if (key.key() == Qt::Key_F8 && (key.keyboardModifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        liveCheck_->GoToMark(key.keyboardModifiers() == Qt::NoModifier);
        return true;
    }
    if (key.keyboardModifiers() != (Qt::ShiftModifier | Qt::AltModifier)) return false;
    switch (key.key()) {
    case Qt::Key_B: ToggleToolbar(); return true;
    case Qt::Key_P: ToggleExplorer(); return true;
    case Qt::Key_D:
    case Qt::Key_R: ExplorerRight(); return true;
    case Qt::Key_G:
    case Qt::Key_L: ExplorerLeft(); return true;
    case Qt::Key_F1: ShowSpecialMenu(); return true;
    case Qt::Key_I:
        if (hooks_.specialParameters) hooks_.specialParameters();
        return true;
    default: return false;
    }
}

bool Editeur::eventFilter(QObject* watched, QEvent* event) {
    if (std::optional<QKeyCombination> key = WindowKeyPress(watched, event, this))
        if (HandleHotKey(*key)) return true;
    return QMainWindow::eventFilter(watched, event);
}

void Editeur::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    if (!AskToSave()) {
        event->ignore();
        return;
    }
    closing_ = true;
    SavePreferences();
    event->accept();
}

QWidget* Editeur::explorerBar() const { return explorerbar_; }
DriveList* Editeur::driveList() const { return explorerbar_->driveList(); }
FolderList* Editeur::folderList() const { return explorerbar_->folderList(); }
FileList* Editeur::fileList() const { return explorerbar_->fileList(); }
