#include "common/gui/dialog_centring.h"

#include <QWidget>

QPoint CentredTopLeft(const QRect& mainFrame, const QSize& ownSize) {
    return {mainFrame.left() + (mainFrame.width() - ownSize.width()) / 2,
            mainFrame.top() + (mainFrame.height() - ownSize.height()) / 2};
}

void CentreOverMainWindow(QWidget* dialog, const QWidget* mainWindow) {
    if (!dialog || !mainWindow) return;
    dialog->move(CentredTopLeft(mainWindow->frameGeometry(), dialog->size()));
}
