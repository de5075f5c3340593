#pragma once
// The check of the program while it is typed: after a pause in typing (kPauseMs without a
// change of the text), or at once after a load or a renumbering, the text as Save would write it
// is compiled in memory on a worker thread; the result is shown as marks on the lines and in the
// status line, unless the text changed meanwhile (it is then dropped). The check writes nothing
// and touches neither the caption, nor `modified`, nor the undo history.
#include "editor/core/program_check.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CheckMarksView;
class CheckStatusLine;
class PhraseTable;
class Texte1;

class LiveCheck : public QObject {
    Q_OBJECT
public:
    static constexpr int kPauseMs = 300;

    // The texts the check shows besides the compiler's messages, from Velmora's language file.
    struct Words {
        CheckWords status;
        QString listCaption, lineWord;
    };

    LiveCheck(Texte1* text, std::function<std::string()> textBytes);
    ~LiveCheck() override;

    // Off removes the marks and the figures; on checks the text at once.
    void SetEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // The compiler's phrases word the messages.
    void SetPhrases(std::shared_ptr<const PhraseTable> compilerPhrases, Words words);

    // Checks the text now, without waiting for a pause.
    void CheckNow();
    // The caret to the next (previous) marked line, wrapping, with its messages shown.
    void GoToMark(bool forward);
    // The list of the last check's messages.
    void ShowMessages();

    CheckMarksView* marks() const { return marks_; }
    CheckStatusLine* statusLine() const { return status_; }
    // A check started and not shown yet.
    bool pending() const { return timer_.isActive() || running_ > 0; }

signals:
    // A check's result is on the screen.
    void shown();

private:
    void TextChanged(int position, int removed, int added);
    void Start();
    void Finished(std::uint64_t generation, const ProgramCheck& check);
    void PlaceDecorations();

    Texte1* text_;
    std::function<std::string()> textBytes_;
    CheckMarksView* marks_;
    CheckStatusLine* status_;
    QTimer timer_;
    std::shared_ptr<const PhraseTable> phrases_;
    Words words_;
    bool enabled_ = true;
    std::uint64_t generation_ = 0;  // counts the changes of the text
    int lastRevision_ = -1;
    int running_ = 0;
    std::vector<CheckMessage> messages_;
    std::vector<QFutureWatcher<ProgramCheck>*> watchers_;
};
