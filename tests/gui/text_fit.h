#pragma once
// Whether the texts of a window are shown whole: each label, option, check box and button is at
// least as large as its text needs, and no other control stands over it.
#include <QString>
#include <QStringList>

class QWidget;

// One line for each text that is cut or covered among the visible controls under root: its
// object name, its text and why.
QStringList TextsNotShownWhole(const QWidget* root);
