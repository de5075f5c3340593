#pragma once
// The status line under the text while the program is checked as it is typed: the memory figures
// in the colour of their fit, and the counts of errors and warnings, a button that opens the list
// of the messages.
#include "editor/core/check_figures.h"

#include <QWidget>

class QLabel;
class QPushButton;

class CheckStatusLine : public QWidget {
    Q_OBJECT
public:
    explicit CheckStatusLine(QWidget* parent);

    void Show(const CheckFigures& figures, const CheckWords& words);
    void Clear();

    QLabel* figures() const { return figures_; }
    QPushButton* counts() const { return counts_; }
    static QColor ColourOf(MemoryFit fit);

signals:
    void countsClicked();

private:
    QLabel* figures_;
    QPushButton* counts_;
};
