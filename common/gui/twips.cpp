#include "common/gui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

double LogicalDpi(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen) return 96;
    double dpi = screen->logicalDotsPerInchX();
    return dpi > 0 ? dpi : 96;
}

QRect TwipsRect(int left, int top, int width, int height, double logicalDpi) {
    return QRect(TwipsToPixels(left, logicalDpi), TwipsToPixels(top, logicalDpi), TwipsToPixels(width, logicalDpi),
                 TwipsToPixels(height, logicalDpi));
}
