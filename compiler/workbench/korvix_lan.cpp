#include "compiler/workbench/korvix_lan.h"

#include "common/gui/text_encoding.h"
#include "common/language.h"
#include "common/phrase_table.h"
#include "compiler/korvix_phrases.h"

namespace {
LanguageChooser::Setup KorvixSetup(const std::string& programDirectory, const PhraseTable& phrases,
                                   const std::string& currentCode) {
    return {programDirectory, kKorvixLanguagePrefix, FromCp1252(phrases.Phrase(kPhraseLanguageChooser)), currentCode,
            true};
}
}  // namespace

KorvixLan::KorvixLan(QWidget* mainWindow, const GuiServices& services, const std::string& programDirectory,
                     const PhraseTable& phrases, const std::string& currentCode)
    : LanguageChooser(mainWindow, services, KorvixSetup(programDirectory, phrases, currentCode)) {
    setObjectName("KorvixLan");
}
