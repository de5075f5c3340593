#pragma once
#include <string>

// Runs the whole compile command on `source`, saved as a .bas file in a fresh folder of its own
// (which also takes the temporary program file), and checks that every file the compilation
// writes is complete: the listing opens and ends with its rule and holds the temporary program,
// and the program file is the temporary program without its line separators. Returns what is
// wrong, or the empty text. The folder is removed afterwards.
std::string CompileAndCheck(const std::string& source);
