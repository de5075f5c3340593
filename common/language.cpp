#include "common/language.h"

#include "common/phrase_table.h"

std::string KorvixLanguageCode() { return "FR"; }

bool LoadKorvixPhrases(PhraseTable& phrases, const std::string& folder, const std::string& code) {
    return phrases.LoadFile(LanguageFilePath(folder, kKorvixLanguagePrefix, NormaliseLanguageCode(code)));
}
