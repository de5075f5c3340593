#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Top-left corner that centres a window of that size over the main window:
// top = main top + (main height - own height) / 2, left likewise.
QPoint CentredTopLeft(const QRect& mainFrame, const QSize& ownSize);

// Moves the dialog there (frame geometry of the main window, the dialog's current size).
void CentreOverMainWindow(QWidget* dialog, const QWidget* mainWindow);
