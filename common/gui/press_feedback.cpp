#include "common/gui/press_feedback.h"

#include "common/gui/picture_button.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

void LetEventsRunFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtPressFeedback::Run(QWidget* focusedControl) {
    QPointer<PictureButton> picture = qobject_cast<PictureButton*>(focusedControl);
    if (!picture) return;
    picture->setBorder(true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    LetEventsRunFor(500);
    if (picture) picture->setBorder(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    LetEventsRunFor(200);
}
