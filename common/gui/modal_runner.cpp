#include "common/gui/modal_runner.h"

#include <QDialog>

void QtModalRunner::Run(QDialog& dialog) { dialog.exec(); }
