#include "editor/window/live_check.h"

#include "common/phrase_table.h"
#include "editor/window/check_marks_view.h"
#include "editor/window/check_messages_list.h"
#include "editor/window/check_status_line.h"
#include "editor/window/texte1.h"

#include <QTextBlock>
#include <QToolTip>
#include <QtConcurrent/QtConcurrentRun>

namespace {
constexpr int kStatusHeight = 22;
}  // namespace

LiveCheck::LiveCheck(Texte1* text, std::function<std::string()> textBytes)
    : QObject(text), text_(text), textBytes_(std::move(textBytes)), phrases_(std::make_shared<PhraseTable>()) {
    marks_ = new CheckMarksView(text_);
    status_ = new CheckStatusLine(text_);
    timer_.setSingleShot(true);
    timer_.setInterval(kPauseMs);
    connect(&timer_, &QTimer::timeout, this, &LiveCheck::Start);
    connect(text_->document(), &QTextDocument::contentsChange, this, &LiveCheck::TextChanged);
    connect(text_, &Texte1::resized, this, &LiveCheck::PlaceDecorations);
    connect(status_, &CheckStatusLine::countsClicked, this, &LiveCheck::ShowMessages);
    PlaceDecorations();
}

// A check still running is waited for: its result goes nowhere.
LiveCheck::~LiveCheck() {
    for (QFutureWatcher<ProgramCheck>* watcher : watchers_) {
        watcher->disconnect(this);
        watcher->waitForFinished();
    }
}

void LiveCheck::SetEnabled(bool enabled) {
    enabled_ = enabled;
    ++generation_;
    timer_.stop();
    marks_->Clear();
    status_->Clear();
    messages_.clear();
    PlaceDecorations();
    if (enabled_) CheckNow();
}

void LiveCheck::SetPhrases(std::shared_ptr<const PhraseTable> compilerPhrases, Words words) {
    phrases_ = std::move(compilerPhrases);
    words_ = std::move(words);
    if (enabled_) CheckNow();
}

void LiveCheck::PlaceDecorations() {
    int margin = enabled_ ? CheckMarksView::kMarginWidth : 0;
    int bottom = enabled_ ? kStatusHeight : 0;
    text_->SetMargins(margin, bottom);
    QRect viewport = text_->viewport()->geometry();
    marks_->setGeometry(viewport.left() - margin, viewport.top(), margin, viewport.height());
    status_->setGeometry(viewport.left() - margin, viewport.bottom() + 1, viewport.width() + margin, bottom);
    marks_->setVisible(enabled_);
    status_->setVisible(enabled_);
}

// Colours change formats only, which the document announces as a change of the same length
// without a new revision: those leave the text as it was checked.
void LiveCheck::TextChanged(int, int removed, int added) {
    int revision = text_->document()->revision();
    if (revision == lastRevision_ && removed == added) return;
    lastRevision_ = revision;
    ++generation_;
    if (enabled_) timer_.start();
}

void LiveCheck::CheckNow() {
    timer_.stop();
    Start();
}

void LiveCheck::Start() {
    if (!enabled_) return;
    std::uint64_t generation = generation_;
    auto* watcher = new QFutureWatcher<ProgramCheck>(this);
    watchers_.push_back(watcher);
    ++running_;
    connect(watcher, &QFutureWatcher<ProgramCheck>::finished, this, [this, watcher, generation] {
        --running_;
        std::erase(watchers_, watcher);
        watcher->deleteLater();
        Finished(generation, watcher->result());
    });
    // The worker gets its own copy of the bytes and shares the phrases, which a change of
    // language replaces rather than rewrites.
    watcher->setFuture(
        QtConcurrent::run([bytes = textBytes_(), phrases = phrases_] { return CheckProgram(bytes, *phrases); }));
}

void LiveCheck::Finished(std::uint64_t generation, const ProgramCheck& check) {
    if (generation != generation_ || !enabled_) return;
    messages_ = check.messages;
    marks_->Show(MarksOfLines(messages_));
    status_->Show(check.figures, words_.status);
    emit shown();
}

void LiveCheck::GoToMark(bool forward) {
    int from = text_->textCursor().blockNumber();
    std::optional<int> line = NextMarkedLine(marks_->MarkedLines(), from, forward);
    if (!line) return;
    QTextCursor caret(text_->document()->findBlockByNumber(*line));
    text_->setTextCursor(caret);
    text_->ensureCursorVisible();
    QPoint where = text_->viewport()->mapToGlobal(text_->cursorRect().bottomLeft());
    QToolTip::showText(where, marks_->MessagesOf(*line).join('\n'), text_);
}

void LiveCheck::ShowMessages() {
    ShowCheckMessages(text_->window(), messages_, words_.listCaption, words_.lineWord, [this](int line) {
        QTextCursor select(text_->document());
        if (line < 0) {
            select.movePosition(QTextCursor::End);
        } else {
            QTextBlock block = text_->document()->findBlockByNumber(line);
            if (!block.isValid()) return;
            select.setPosition(block.position());
            select.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        }
        text_->setTextCursor(select);
        text_->ensureCursorVisible();
    });
}
