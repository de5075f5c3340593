#pragma once
#include <string>

// Runs the whole compile command on `source`, saved as a .bas file in a fresh folder of its own
// (which also takes the temporary program file), and checks that every file the compilation
// writes is complete: the listing opens and ends with its rule and holds the temporary program,
// and the program file is the temporary program without its line separators. Returns what is
// wrong, or the empty text. The folder is removed afterwards.
std::string CompileAndCheck(const std::string& source);

// Translates one expression in a fresh compilation and checks that a translation that gives
// nothing has reported an error (a text the printer cannot show, as in «ASC("")», rightly gives
// nothing). Returns what is wrong, or the empty text.
std::string TranslateAndCheck(const std::string& expression);
