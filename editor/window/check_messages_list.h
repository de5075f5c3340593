#pragma once
// The list of the check's messages that a click on the error count opens: line, kind and text of
// each, as the listing words them; an entry clicked selects its line.
#include "editor/core/check_marks.h"

#include <QString>
#include <functional>
#include <vector>

class QListWidget;
class QWidget;

// The list, a window over `parent` that closes with it; `selectLine` gets the entry's zero-based
// line (-1 for a message of the end of the program).
QListWidget* ShowCheckMessages(QWidget* parent, const std::vector<CheckMessage>& messages, const QString& caption,
                               const QString& lineWord, std::function<void(int line)> selectLine);
