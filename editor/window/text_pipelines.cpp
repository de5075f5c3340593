#include "editor/window/text_pipelines.h"

#include "common/gui/pickers.h"
#include "editor/core/editor_document.h"
#include "editor/window/colour_highlighter.h"
#include "editor/window/text_assistants.h"
#include "editor/window/texte1.h"

#include <QTextCursor>
#include <QTextDocument>

TextPipelines::TextPipelines(Texte1* text, ColourHighlighter* highlighter, EditorDocument& document,
                             const SyntaxColours& colours, Calls calls, Window window)
    : QObject(text), text_(text), highlighter_(highlighter), document_(document), colours_(colours),
      calls_(std::move(calls)), window_(window) {
    text_->keyPressed = [this](const QString& typed, int key) { return KeyPress(typed, key); };
    text_->keyDone = [this](const QString& typed) { AfterKey(typed); };
    connect(text_->document(), &QTextDocument::contentsChange, this, &TextPipelines::ContentsChanged);
    connect(text_, &Texte1::selectionChanged, this, [this] {
        if (!suppressChange_ && calls_.selectionChanged) calls_.selectionChanged();
    });
}

bool TextPipelines::KeyPress(const QString& text, int key) {
    suppressChange_ = false;
    QTextCursor cursor = text_->textCursor();
    if (text == "?" && cursor.hasSelection()) {
        if (calls_.keywordHelp) calls_.keywordHelp(cursor.selectedText().trimmed());
        return false;
    }
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') digitTyped_ = true;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        int caret = cursor.position();
        Recolour();
        cursor.setPosition(caret);
        text_->setTextCursor(cursor);
    }
    if (key == Qt::Key_Backspace) suppressChange_ = true;
    // Only a key that types (a character, Enter, Backspace, Tab) marks the document modified: a
    // modifier on its own, an arrow or a copy changes nothing to save.
    bool types = !text.isEmpty() && (text[0].isPrint() || key == Qt::Key_Return || key == Qt::Key_Enter ||
                                     key == Qt::Key_Backspace || key == Qt::Key_Tab);
    if (types) {
        document_.modified = true;
        if (calls_.keyTyped) calls_.keyTyped();
    }
    return true;
}

// Colours change formats only, which the document announces as a change of the same length
// without a new revision: those are no change of the text.
void TextPipelines::ContentsChanged(int position, int removed, int added) {
    if (programEdits_ > 0) return;
    int revision = text_->document()->revision();
    if (revision == lastRevision_ && removed == added) return;
    lastRevision_ = revision;
    if (text_->inKeyPress()) {
        pendingChanges_.push_back({position, removed, added});
        return;
    }
    TextChanged(position, added, QString(), false);
}

// The assistants edit the text only once the key's own edit is complete.
void TextPipelines::AfterKey(const QString& typed) {
    std::vector<Change> changes = std::move(pendingChanges_);
    pendingChanges_.clear();
    if (changes.empty()) return;
    const Change& first = changes.front();
    if (changes.size() == 1)
        TextChanged(first.position, first.added, typed, true);
    else
        TextChanged(first.position, 0, QString(), true);
}

void TextPipelines::TextChanged(int position, int added, const QString& typed, bool fromKey) {
    // Backspace sets suppressChange: the change it makes is not processed.
    if (fromKey && suppressChange_) return;
    document_.modified = true;
    QTextDocument* doc = text_->document();
    bool oneTyped = !typed.isEmpty() && added == 1 && doc->characterAt(position) == typed[0];
    // Enter never numbers a line, and the colouring pass it ran wrote the capitals: the
    // assistants would find nothing to do.
    if (typed == QString(QChar::ParagraphSeparator)) oneTyped = false;
    if (oneTyped) {
        int caret = position + 1;
        bool questionFirst = typed == "?" && (position == 0 || doc->characterAt(position - 1) == QChar::ParagraphSeparator);
        if (!digitTyped_) {
            LineNumberResult numbered = LineNumberAssistant(text_->wholeText(), caret, typed[0]);
            if (numbered.edit) {
                ProgramEdit(numbered.edit->position, numbered.edit->removed, numbered.edit->inserted);
                if (numbered.edit->recolour) Recolour();
                QTextCursor cursor = text_->textCursor();
                cursor.setPosition(numbered.edit->caret);
                text_->setTextCursor(cursor);
            }
            if (questionFirst || numbered.openKeywordList) {
                if (calls_.keywordList) calls_.keywordList();
                return;
            }
        }
        digitTyped_ = false;
        caret = text_->textCursor().position();
        if (std::optional<AssistantEdit> edit = KeywordCaseAssistant(text_->wholeText(), caret, typed[0])) {
            ProgramEdit(edit->position, edit->removed, edit->inserted);
            if (edit->recolour) Recolour();
            QTextCursor cursor = text_->textCursor();
            cursor.setPosition(edit->caret);
            text_->setTextCursor(cursor);
        }
    } else {
        digitTyped_ = false;
    }
    if (QString::fromStdString(document_.documentPath).trimmed().isEmpty() && calls_.nameNewDocument)
        calls_.nameNewDocument();
}

void TextPipelines::ProgramEdit(int position, int removed, const QString& inserted, bool ownUndoStep) {
    ++programEdits_;
    QTextCursor cursor(text_->document());
    if (ownUndoStep)
        cursor.beginEditBlock();
    else
        cursor.joinPreviousEditBlock();
    cursor.setPosition(position);
    cursor.setPosition(position + removed, QTextCursor::KeepAnchor);
    cursor.insertText(inserted);
    cursor.endEditBlock();
    lastRevision_ = text_->document()->revision();
    --programEdits_;
}

std::string TextPipelines::TextBytes() const { return FileBytesOf(text_->wholeText()); }

QString TextPipelines::ControlText() const { return text_->wholeText(); }

TextSelection TextPipelines::Selection() const {
    QTextCursor cursor = text_->textCursor();
    return {cursor.anchor(), cursor.position()};
}

QString TextPipelines::SelectedText() const { return text_->textCursor().selectedText(); }

void TextPipelines::Select(int anchor, int caret) {
    QTextCursor cursor = text_->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    text_->setTextCursor(cursor);
}

void TextPipelines::FocusText() { text_->setFocus(Qt::OtherFocusReason); }

void TextPipelines::MarkModified() { document_.modified = true; }

void TextPipelines::ReplaceWholeText(const QString& text) {
    ++programEdits_;
    text_->setPlainText(text);
    lastRevision_ = text_->document()->revision();
    --programEdits_;
    if (calls_.textReplaced) calls_.textReplaced();
}

void TextPipelines::LoadText(const QString& text) {
    suppressChange_ = true;
    ReplaceWholeText(text);
    Recolour();
    // The capitals the colouring wrote belong to the loaded text, not to an edit to undo.
    text_->document()->clearUndoRedoStacks();
}

void TextPipelines::Recolour() { Colour(false); }

void TextPipelines::RecolourAllBlocks() { Colour(true); }

namespace {

// A keyword the pass would have written in capitals, left as it is, is no keyword yet: it takes
// the text colour, as it had before its capitals were written.
void KeepUnwrittenInTextColour(const QString& text, ControlColours& coloured) {
    std::size_t line = 0, column = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            ++line;
            column = 0;
            continue;
        }
        if (text[i] != coloured.text[i] && line < coloured.classesByLine.size() &&
            column < coloured.classesByLine[line].size())
            coloured.classesByLine[line][column] = 0;
        ++column;
    }
}

}  // namespace

void TextPipelines::RecolourWithoutEdits() { Colour(true, false); }

void TextPipelines::Colour(bool allBlocks, bool rewrite) {
    suppressChange_ = true;
    ++programEdits_;
    highlighter_->setColours(colours_);
    // Text the pass has not classed yet (joined by a Backspace, say) shows in the text colour.
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Text, ColourOfWord(colours_[0]));
    text_->setPalette(palette);
    QString before = text_->wholeText();
    ControlColours coloured = RecolourControlText(before);
    // Keywords come back upper-cased: only the characters that changed are rewritten.
    if (rewrite && coloured.text != before && coloured.text.size() == before.size()) {
        QTextCursor caret = text_->textCursor();
        int anchor = caret.anchor(), position = caret.position();
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before[i] == coloured.text[i]) continue;
            qsizetype end = i;
            while (end < before.size() && before[end] != coloured.text[end]) ++end;
            ProgramEdit(static_cast<int>(i), static_cast<int>(end - i), coloured.text.mid(i, end - i));
            i = end;
        }
        caret.setPosition(anchor);
        caret.setPosition(position, QTextCursor::KeepAnchor);
        text_->setTextCursor(caret);
    }
    if (!rewrite) KeepUnwrittenInTextColour(before, coloured);
    highlighter_->Apply(coloured.classesByLine, allBlocks);
    --programEdits_;
    suppressChange_ = false;
}
