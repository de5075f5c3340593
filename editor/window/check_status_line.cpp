#include "editor/window/check_status_line.h"

#include "common/gui/text_encoding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QColor CheckStatusLine::ColourOf(MemoryFit fit) {
    switch (fit) {
    case MemoryFit::Over: return QColor(200, 0, 0);
    case MemoryFit::Near: return QColor(220, 120, 0);
    case MemoryFit::Fits: break;
    }
    return QColor(0, 130, 0);
}

CheckStatusLine::CheckStatusLine(QWidget* parent) : QWidget(parent) {
    setObjectName("CheckStatus");
    setAutoFillBackground(true);
    // A size smaller than the text's: the figures and the counts hold on one line of a narrow window.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    setFont(small);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    figures_ = new QLabel(this);
    figures_->setObjectName("CheckFigures");
    counts_ = new QPushButton(this);
    counts_->setObjectName("CheckCounts");
    counts_->setFlat(true);
    counts_->setFocusPolicy(Qt::NoFocus);
    counts_->setCursor(Qt::PointingHandCursor);
    counts_->setStyleSheet("QPushButton { padding: 0px 4px; border: none; }");
    row->addWidget(figures_, 1);
    row->addWidget(counts_);
    connect(counts_, &QPushButton::clicked, this, &CheckStatusLine::countsClicked);
}

void CheckStatusLine::Show(const CheckFigures& figures, const CheckWords& words) {
    QPalette palette = figures_->palette();
    palette.setColor(QPalette::WindowText, figures.known ? ColourOf(FitOf(figures)) : palette.color(QPalette::Text));
    figures_->setPalette(palette);
    figures_->setText(FromCp1252(MemoryFiguresText(figures, words)));
    counts_->setText(FromCp1252(MessageCountsText(figures, words)));
}

void CheckStatusLine::Clear() {
    figures_->clear();
    counts_->setText(QString());
}
