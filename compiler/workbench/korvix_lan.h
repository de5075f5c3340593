#pragma once
#include "common/gui/language_chooser.h"

class PhraseTable;

// Korvix's language chooser: the codes of the "korvix*.lan" files, caption phrase 0, a close box.
class KorvixLan : public LanguageChooser {
    Q_OBJECT
public:
    KorvixLan(QWidget* mainWindow, const GuiServices& services, const std::string& programDirectory,
              const PhraseTable& phrases, const std::string& currentCode);
};
