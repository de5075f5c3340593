#pragma once
#include "common/gui/gui_services.h"
#include "common/gui/qt_translations.h"
#include "common/gui/window_setup.h"
#include "common/phrase_table.h"
#include "editor/core/editor_document.h"
#include "editor/core/editor_preferences.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>
#include <vector>

class ColourHighlighter;
class DriveList;
class EditorText;
class ExplorerBar;
class FileList;
class FolderList;
class LiveCheck;
class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class ReplacePanel;
class SettingsStore;
class Texte1;
class TextPipelines;
struct BoundedRead;

using EditeurSetup = WindowSetup;

// Commands later parts of the editor plug in; each does nothing until set.
struct EditeurHooks {
    std::function<void(const QString& word)> showKeywordHelp;  // "?" on a selection
    std::function<void()> renumber;                            // right press in the text
    std::function<void()> keywordPopUp;                        // "?" first on a line
    std::function<void()> find, findNext, replace, print, compile, runEmulator, specialParameters;
    std::function<void()> textReplaced;      // New or a load put a whole new text in the box
    std::function<void()> selectionChanged;  // the selection moved, the program not rewriting the text
};

// The actions of the menus by the names the menus give them: M1 the File menu, M12 Save...,
// MnSpc(i) the items of the special menu, Mcomp(i) those of the compile menu.
struct EditeurActions {
    QAction *M1 = nullptr, *M10 = nullptr, *M11 = nullptr, *M12 = nullptr, *M14 = nullptr, *M13 = nullptr;
    QAction *M2 = nullptr, *M21 = nullptr, *M22 = nullptr, *M23 = nullptr, *M27 = nullptr, *M24 = nullptr,
            *M25 = nullptr, *M26 = nullptr;
    QAction *M3 = nullptr, *M31 = nullptr, *M33 = nullptr, *M32 = nullptr, *M34 = nullptr;
    QAction *M4 = nullptr, *M41 = nullptr;
    std::array<QAction*, 9> MnSpc{};
    std::array<QAction*, 4> Mcomp{};
};

// Velmora's main window: one BASIC source in the text box, the toolbar, the explorer bar, the
// menus and hot keys; the text box's pipelines are a TextPipelines.
class Editeur : public QMainWindow {
    Q_OBJECT
public:
    explicit Editeur(const EditeurSetup& setup);
    ~Editeur() override;

    // Loads the preferences and phrases, then opens the file named on the command line (argv[1...]
    // joined with blanks).
    void Start(const std::string& commandLine);

    void LoadPreferences();
    // The preferences read again in full, as after the special parameters: layout, explorer
    // folder, captions, font and colours.
    void ReloadPreferences();
    void SavePreferences();
    // Qt's own texts follow the language code; the captions take its phrases when its language
    // file can be read, else they stay as they were.
    void LoadPhrases();
    // Which phrase captions which control (a menu item, a button, a label), with literals before
    // and after it.
    struct Caption {
        QObject* control;
        int phrase;
        const char* prefix = "";
        const char* suffix = "";
    };
    std::vector<Caption> Captions() const;
    // Which phrase is the tooltip of which toolbar button.
    struct ToolTip {
        QWidget* control;
        int phrase;
    };
    std::vector<ToolTip> ToolTips() const;
    void SetDocumentCommands(bool enabled);
    void LayoutWindow();

    void New();
    void Open();
    bool LoadDocument(const std::string& path);
    void OpenFromCommandLine(const std::string& commandLine);
    // True when the text reached a file.
    bool SaveDocument();
    // True to go on with the command, false when the user cancelled it (or a save did not end in a file).
    bool AskToSave();
    void Cut();
    void Copy();
    void Paste();
    void SelectAll();
    void ShowAbout();
    void ChooseFont();
    void ChooseColours();
    void ChooseLanguage();

    void ToggleToolbar();
    void ToggleExplorer();
    void ExplorerRight();
    void ExplorerLeft();
    void ToggleCompilerButton();
    void ToggleEmulatorButton();
    void ShowSpecialMenu();
    // A key of the window whatever control has the focus; true when it was a hot key.
    bool HandleHotKey(QKeyCombination key);

    // What the editor's tools see of it: the text box, its pipelines, the phrases.
    EditorText& editorText();
    const GuiServices& services() const { return services_; }
    const PhraseTable& phrases() const { return phrases_; }
    // The whole text as the file holds it: cp1252 with CR LF line ends.
    std::string TextBytes() const;

    EditorDocument& document() { return document_; }
    const std::string& programDirectory() const { return setup_.programDirectory; }
    const EditorPreferences& preferences() const { return preferences_; }
    EditorPreferences& preferences() { return preferences_; }
    EditeurHooks& hooks() { return hooks_; }
    const EditeurSetup& setup() const { return setup_; }

    Texte1* text() const { return texte1_; }
    QWidget* toolbar() const { return toolbar_; }
    QWidget* explorerBar() const;
    QPushButton* button(int index) const { return btn_[static_cast<std::size_t>(index)]; }
    QPushButton* helpButton() const { return hlpBtn_; }
    QListWidget* keywordList() const { return list1_; }
    ReplacePanel& replacePanel() const { return *replacePanel_; }
    DriveList* driveList() const;
    FolderList* folderList() const;
    FileList* fileList() const;
    const EditeurActions& actions() const { return actions_; }
    QMenu* specialMenu() const { return mnuSpec_; }
    QMenu* compileMenu() const { return mCompile_; }
    ColourHighlighter* highlighter() const { return highlighter_; }
    LiveCheck* liveCheck() const { return liveCheck_; }
    // The check while typing on or off, as the Options menu's item and the preferences hold it.
    void SetCheckWhileTyping(bool on);

    // The "shown" states, kept in the preferences apart from Qt's visibility (a child of a hidden
    // bar is never visible).
    bool toolbarShown() const { return preferences_.toolbarShown; }
    bool explorerShown() const { return preferences_.explorerShown; }
    bool explorerRight() const { return preferences_.explorerRight; }
    bool compilerButtonShown() const { return preferences_.compilerButtonShown; }
    bool emulatorButtonShown() const { return preferences_.emulatorButtonShown; }

    // The window's width and height in twips, as the layout rules count them.
    int WidthTwips() const;
    int HeightTwips() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Runs the hook when it is set.
    std::function<void()> Hook(std::function<void()> EditeurHooks::*member);
    void BuildTextBox();
    void BuildMenus();
    void BuildSpecialMenu();
    void BuildCompileMenu();
    void BuildToolbar();
    void ApplyToolTips();
    void ApplyButtonVisibility();
    // The text of a file just read becomes the document's, coloured, unmodified, with no undo.
    void ShowLoadedText(const std::string& bytes, const std::string& path);
    void ShowLoadFailure(const BoundedRead& read, const std::string& path);
    void ShowSaveFailure(const std::string& path, int error);
    void ApplyFont();
    // The check's words in the window's language, its messages in the compiler's.
    void LoadCheckPhrases();
    void PlaceWindow();
    void NameNewDocument();

    EditeurSetup setup_;
    const SettingsStore& store_;
    GuiServices services_;
    EditeurHooks hooks_;
    PhraseTable phrases_;
    QtTranslations qtTranslations_;  // Qt's own texts (standard buttons, dialogs) in the same language
    EditorDocument document_;
    EditorPreferences preferences_;
    double dpi_;
    bool closing_ = false;

    QWidget* client_ = nullptr;
    QWidget* toolbar_ = nullptr;
    std::array<QPushButton*, 10> btn_{};
    QPushButton* hlpBtn_ = nullptr;
    ExplorerBar* explorerbar_ = nullptr;
    Texte1* texte1_ = nullptr;
    ColourHighlighter* highlighter_ = nullptr;
    TextPipelines* pipelines_ = nullptr;
    LiveCheck* liveCheck_ = nullptr;
    QListWidget* list1_ = nullptr;
    QWidget* image1_ = nullptr;
    ReplacePanel* replacePanel_ = nullptr;
    QMenu* mnuSpec_ = nullptr;
    QMenu* mCompile_ = nullptr;
    EditeurActions actions_;
};
