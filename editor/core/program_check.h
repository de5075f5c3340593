#pragma once
// The check of the program while it is typed: the text compiled in memory, as Save would write
// it, into the status line's figures and the messages of its lines. Nothing is written anywhere.
#include "editor/core/check_figures.h"
#include "editor/core/check_marks.h"

#include <string>
#include <vector>

class PhraseTable;

struct ProgramCheck {
    CheckFigures figures;
    std::vector<CheckMessage> messages;  // in the listing's order
};

// `bytes` as the file holds them (cp1252, CR LF); the messages are worded by `compilerPhrases`,
// the compiler's language file.
ProgramCheck CheckProgram(const std::string& bytes, const PhraseTable& compilerPhrases);
