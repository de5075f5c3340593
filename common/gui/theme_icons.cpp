#include "common/gui/theme_icons.h"

QIcon ThemeIcon(const QString& name, const QIcon& fallback) {
    for (const QString& candidate : {name, name + "-symbolic"})
        if (QIcon::hasThemeIcon(candidate)) return QIcon::fromTheme(candidate);
    return fallback;
}

QIcon DrawnIcon(PictureDrawing draw) {
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48}) icon.addPixmap(draw(side));
    return icon;
}
