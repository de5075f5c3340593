#include "editor/window/texte1.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// The document's raw characters with its line and paragraph separators (and the frame marks,
// which a plain text box never holds) as "\n", and every other character kept.
QString WithNewlines(QString raw) {
    for (QChar& c : raw) {
        char16_t code = c.unicode();
        if (code == QChar::ParagraphSeparator || code == QChar::LineSeparator || code == 0xFDD0 || code == 0xFDD1)
            c = u'\n';
    }
    return raw;
}

}  // namespace

Texte1::Texte1(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName("Texte1");
    setContextMenuPolicy(Qt::NoContextMenu);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(false);
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        if (undoing_ && document()->findBlock(position) != document()->findBlock(position + added)) spannedLines_ = true;
    });
}

Texte1::~Texte1() {
    QTextDocument* text = document();
    text->disconnect(this);
    for (QObject* child : children()) text->disconnect(child);
}

void Texte1::keyPressEvent(QKeyEvent* event) {
    // A shortcut (Ctrl+A, Ctrl+C...) types nothing, whatever text the key event carries.
    bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (keyPressed && !keyPressed(shortcut ? QString() : event->text(), event->key())) return;
    // Only a key that inserts one printable character (or a line break) counts as typed.
    QString text = event->text();
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter)
        typing_ = QString(QChar::ParagraphSeparator);
    else if (!shortcut && text.size() == 1 && text[0].isPrint())
        typing_ = text;
    else
        typing_.clear();
    // A typed character and what the assistants add for it are one undo step: the key's own edit
    // is closed as a block, which the assistants then join. The block starts at the caret, which
    // is where an undo of it puts the caret back.
    undoing_ = event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    spannedLines_ = false;
    inKey_ = true;
    QTextCursor group = textCursor();
    bool grouped = !typing_.isEmpty();
    if (grouped) group.beginEditBlock();
    QPlainTextEdit::keyPressEvent(event);
    if (grouped) group.endEditBlock();
    inKey_ = false;
    undoing_ = false;
    QString typed = typing_;
    typing_.clear();
    if (keyDone) keyDone(typed);
    if (spannedLines_) emit linesRestored();
}

void Texte1::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    emit resized();
}

void Texte1::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit rightPressed();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

bool Texte1::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void Texte1::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    QString text = normalise ? normalise(source->text()) : source->text();
    textCursor().insertText(text);
    ensureCursorVisible();
}

QMimeData* Texte1::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(WithNewlines(textCursor().selection().toRawText()));
    return data;
}

QString Texte1::wholeText() const { return WithNewlines(document()->toRawText()); }
