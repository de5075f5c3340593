#pragma once
#include <string>

class PhraseTable;

// Prefixes of the two programs' language files: folder + prefix + code + ".lan".
inline constexpr const char* kKorvixLanguagePrefix = "KORVIX";
inline constexpr const char* kVelmoraLanguagePrefix = "Velmor";

// Korvix's language code from its settings ("Langue" in "Parametres"); "FR" when blank.
std::string KorvixLanguageCode();

// Fills the table from Korvix's language file of that code in the folder (found without regard
// to case). Returns false when the file cannot be read; the table then holds nothing.
bool LoadKorvixPhrases(PhraseTable& phrases, const std::string& folder, const std::string& code);
