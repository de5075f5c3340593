#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>

// The desktop's icon theme by the freedesktop names ("edit-cut", "document-print"): the theme's
// icon of that name, else its "-symbolic" form (themes such as Adwaita have only that one for
// their actions), else the fallback the program draws.
QIcon ThemeIcon(const QString& name, const QIcon& fallback);

// A drawn picture at the sizes a button may ask for, so that it stays sharp at every size.
using PictureDrawing = QPixmap (*)(int side);
QIcon DrawnIcon(PictureDrawing draw);
