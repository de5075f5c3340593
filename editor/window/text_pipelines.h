#pragma once
#include "editor/core/editor_preferences.h"
#include "editor/window/editor_text.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class ColourHighlighter;
class Texte1;
struct EditorDocument;

// The two pipelines that every key press and every change of the text box's text go through,
// with the program's own edits of the text and its colouring, and the guard they share,
// suppressChange: set while the program rewrites the text itself (the start, a load, the
// colouring) and by Backspace, whose change is not processed; cleared by every key press and at
// the end of the colouring. The selection's handler (the help button) does nothing while it is set.
// It is also what the editor's tools see of the editor: EditorText. Every change of the text
// passes ContentsChanged, the program's own edits included (they stop there); the colours are the
// highlighter's formats, which never enter the undo history, as marks drawn over the text would not.
class TextPipelines : public QObject, public EditorText {
    Q_OBJECT
public:
    // What the pipelines call in the window.
    struct Calls {
        std::function<void()> keyTyped;                        // a key that types went in: Save is enabled
        std::function<void(const QString& word)> keywordHelp;  // "?" typed over a selection
        std::function<void()> keywordList;                     // "?" typed first on a line
        std::function<void()> nameNewDocument;                 // a change to a document without a name
        std::function<void()> selectionChanged;                // the selection moved, the guard clear
        std::function<void()> textReplaced;                    // a whole new text is in the box
    };

    // What the tools are given of the window besides the text: the window, its phrases and services.
    struct Window {
        QWidget* widget;
        const PhraseTable& phrases;
        const GuiServices& services;
    };

    TextPipelines(Texte1* text, ColourHighlighter* highlighter, EditorDocument& document,
                  const SyntaxColours& colours, Calls calls, Window window);

    // The guard set while it lives (the window's start), clear when it ends.
    class Suppressed {
    public:
        explicit Suppressed(TextPipelines& pipelines) : pipelines_(pipelines) { pipelines_.suppressChange_ = true; }
        ~Suppressed() { pipelines_.suppressChange_ = false; }
        Suppressed(const Suppressed&) = delete;
        Suppressed& operator=(const Suppressed&) = delete;

    private:
        TextPipelines& pipelines_;
    };

    QWidget* editorWindow() override { return window_.widget; }
    const GuiServices& services() const override { return window_.services; }
    const PhraseTable& phrases() const override { return window_.phrases; }
    std::string TextBytes() const override;
    QString ControlText() const override;
    TextSelection Selection() const override;
    QString SelectedText() const override;
    void Select(int anchor, int caret) override;
    void FocusText() override;
    void ProgramEdit(int position, int removed, const QString& inserted, bool ownUndoStep = false) override;
    void MarkModified() override;
    // Only the blocks whose colours changed are drawn again.
    void Recolour() override;
    // Every block drawn again, as after a change of the font or the colours.
    void RecolourAllBlocks();
    // Every block drawn again over the text as it is, which is not rewritten: after an undo or a
    // redo, a rewrite would be a new step that ends the redo history.
    void RecolourWithoutEdits();

    // A whole new text in the box (New), as the program's own edit.
    void ReplaceWholeText(const QString& text);
    // The text of a file just read: the guard set, the text in the box, coloured, with no undo.
    void LoadText(const QString& text);

private:
    // The key-press pipeline: false when the key is discarded.
    bool KeyPress(const QString& text, int key);
    void ContentsChanged(int position, int removed, int added);
    void AfterKey(const QString& typed);
    // The text-change pipeline for `added` characters at `position`; `typed` is the character the
    // change inserted when it came from a key typed at the caret (else empty).
    void TextChanged(int position, int added, const QString& typed, bool fromKey);
    void Colour(bool allBlocks, bool rewrite = true);

    Texte1* text_;
    ColourHighlighter* highlighter_;
    EditorDocument& document_;
    const SyntaxColours& colours_;
    Calls calls_;
    Window window_;
    bool suppressChange_ = false;
    bool digitTyped_ = false;

    struct Change {
        int position, removed, added;
    };
    std::vector<Change> pendingChanges_;  // made by the key being pressed
    int programEdits_ = 0;
    int lastRevision_ = -1;
};
