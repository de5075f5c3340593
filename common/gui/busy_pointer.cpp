#include "common/gui/busy_pointer.h"

#include <QApplication>
#include <QCursor>

void QtBusyPointer::On() {
    if (busy_) return;
    busy_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtBusyPointer::Off() {
    if (!busy_) return;
    busy_ = false;
    QApplication::restoreOverrideCursor();
}
