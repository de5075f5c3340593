#include "common/gui/press_button.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

PressButton::PressButton(QWidget* parent) : QPushButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
}

void PressButton::mousePressEvent(QMouseEvent* event) {
    if (!isEnabled()) return;
    setFocus(Qt::MouseFocusReason);
    emit pressedWith(event->button());
}

// The action has already run on the press; the release must not click the button a second time.
void PressButton::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void PressButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, caption);
}
