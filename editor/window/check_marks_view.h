#pragma once
// The marks of the check on the text: a wavy underline under the statement of each marked line
// (red for an error, orange for a warning), drawn as extra selections over the colours, so that
// they never enter the text, its undo history or the file; a dot in a narrow margin beside the
// line; the line's messages as its tooltip. A mark follows its line through the edits until the
// next check, and goes with its line.
#include "editor/core/check_marks.h"

#include <QStringList>
#include <QTextCursor>
#include <QWidget>
#include <vector>

class Texte1;

class CheckMarksView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMarginWidth = 10;
    static QColor ColourOf(bool error);

    explicit CheckMarksView(Texte1* text);

    void Show(const std::vector<LineMark>& marks);
    void Clear();

    // The lines that hold a mark now, in increasing order.
    std::vector<int> MarkedLines() const;
    // The messages of a line, each as the listing words it; empty for a line without a mark.
    QStringList MessagesOf(int line) const;
    bool ErrorOn(int line) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Mark {
        QTextCursor statement;  // over the statement; collapsed when the line went
        bool error;
        QStringList messages;
    };
    int LineOf(const Mark& mark) const;
    void TextChanged();
    void Prune();
    void ApplyUnderlines();
    // Shows the messages of the line at that height of the text as a tooltip.
    bool ShowTooltip(QPoint global, int y);

    Texte1* text_;
    QWidget* viewport_;
    bool pruneQueued_ = false;
    std::vector<Mark> marks_;
};
