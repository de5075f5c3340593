#include "editor/window/check_marks_view.h"

#include "common/gui/text_encoding.h"
#include "editor/window/texte1.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>

QColor CheckMarksView::ColourOf(bool error) { return error ? QColor(220, 0, 0) : QColor(240, 140, 0); }

CheckMarksView::CheckMarksView(Texte1* text) : QWidget(text), text_(text) {
    setObjectName("CheckMargin");
    connect(text_->document(), &QTextDocument::contentsChange, this, [this] { TextChanged(); });
    connect(text_, &QPlainTextEdit::updateRequest, this, [this] { update(); });
    viewport_ = text_->viewport();
    viewport_->installEventFilter(this);
}

void CheckMarksView::Show(const std::vector<LineMark>& marks) {
    marks_.clear();
    QTextDocument* document = text_->document();
    for (const LineMark& mark : marks) {
        QTextBlock block = document->findBlockByNumber(mark.line);
        if (!block.isValid()) continue;
        ColumnSpan span = StatementSpan(ToCp1252(block.text()));
        if (span.length == 0) continue;
        QTextCursor statement(document);
        statement.setPosition(block.position() + span.start);
        statement.setPosition(block.position() + span.start + span.length, QTextCursor::KeepAnchor);
        QStringList messages;
        for (const std::string& message : mark.messages) messages << FromCp1252(message);
        marks_.push_back({statement, mark.error, messages});
    }
    ApplyUnderlines();
}

void CheckMarksView::Clear() {
    marks_.clear();
    ApplyUnderlines();
}

int CheckMarksView::LineOf(const Mark& mark) const {
    return text_->document()->findBlock(mark.statement.selectionStart()).blockNumber();
}

std::vector<int> CheckMarksView::MarkedLines() const {
    std::vector<int> lines;
    for (const Mark& mark : marks_)
        if (mark.statement.hasSelection()) lines.push_back(LineOf(mark));
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

QStringList CheckMarksView::MessagesOf(int line) const {
    QStringList messages;
    for (const Mark& mark : marks_)
        if (mark.statement.hasSelection() && LineOf(mark) == line) messages << mark.messages;
    return messages;
}

bool CheckMarksView::ErrorOn(int line) const {
    for (const Mark& mark : marks_)
        if (mark.statement.hasSelection() && LineOf(mark) == line && mark.error) return true;
    return false;
}

// The cursors moved with the edit; a mark whose statement is gone (its line deleted) no longer
// counts, and goes once the document has finished its change: a cursor must not be destroyed
// while the document clears or edits itself.
void CheckMarksView::TextChanged() {
    if (!pruneQueued_) {
        pruneQueued_ = true;
        QMetaObject::invokeMethod(this, &CheckMarksView::Prune, Qt::QueuedConnection);
    }
    update();
}

void CheckMarksView::Prune() {
    pruneQueued_ = false;
    std::size_t before = marks_.size();
    std::erase_if(marks_, [](const Mark& mark) { return !mark.statement.hasSelection(); });
    if (marks_.size() != before) ApplyUnderlines();
}

void CheckMarksView::ApplyUnderlines() {
    QList<QTextEdit::ExtraSelection> selections;
    for (const Mark& mark : marks_) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = mark.statement;
        selection.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        selection.format.setUnderlineColor(ColourOf(mark.error));
        selections << selection;
    }
    text_->setExtraSelections(selections);
    update();
}

// Only the marks of the lines in view are placed: the place of a line out of view would have the
// text box lay that line out.
void CheckMarksView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    int viewportTop = text_->viewport()->y() - y();
    int firstLine = text_->cursorForPosition(QPoint(0, 0)).blockNumber();
    int lastLine = text_->cursorForPosition(QPoint(0, text_->viewport()->height())).blockNumber();
    for (const Mark& mark : marks_) {
        int line = LineOf(mark);
        if (!mark.statement.hasSelection() || line < firstLine || line > lastLine) continue;
        QTextCursor start(text_->document());
        start.setPosition(mark.statement.selectionStart());
        QRect place = text_->cursorRect(start);
        int diameter = std::min(kMarginWidth - 2, place.height());
        painter.setBrush(ColourOf(mark.error));
        painter.drawEllipse(
            QRect((width() - diameter) / 2, viewportTop + place.center().y() - diameter / 2, diameter, diameter));
    }
}

bool CheckMarksView::ShowTooltip(QPoint global, int y) {
    int line = text_->cursorForPosition(QPoint(0, y)).blockNumber();
    QStringList messages = MessagesOf(line);
    if (messages.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(global, messages.join('\n'), text_);
    return true;
}

bool CheckMarksView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        ShowTooltip(help->globalPos(), help->pos().y() + y() - text_->viewport()->y());
        return true;
    }
    return QWidget::event(event);
}

bool CheckMarksView::eventFilter(QObject* watched, QEvent* event) {
    // Compared with the viewport met at the start: the text box may be going already.
    if (event->type() == QEvent::ToolTip && watched == viewport_) {
        auto* help = static_cast<QHelpEvent*>(event);
        ShowTooltip(help->globalPos(), help->pos().y());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
