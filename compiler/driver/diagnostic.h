#pragma once
#include <string>
#include <string_view>

enum class DiagnosticSeverity { Error, Warning };

// One message of the listing, as editors and tools read it.
struct Diagnostic {
    // Line of the source file, 1-based, blank lines counted; 0 for a message of the end of the
    // program (loops left open, the memory warning).
    int fileLine = 0;
    // The BASIC line number of that line; empty when the line has none or the message belongs to
    // the end of the program.
    std::string basicLine;
    DiagnosticSeverity severity = DiagnosticSeverity::Error;
    int phrase = -1;   // index of the message's phrase in the compiler's language file
    std::string text;  // the message, cp1252, trimmed, without the kind word that opens its phrase
    // The message as the listing words it: its line of the listing, kind word and all, trimmed.
    std::string listed;
};

// A phrase without the kind word that opens it: "Error: missing = sign" and "Erreur : signe =
// manquant" give what follows the colon. Only a single word before the first colon is a kind:
// "Syntax error: X" names the fault itself and stays whole.
std::string_view WithoutKindWord(std::string_view phrase);

// "FILE:LINE: error: " or, for the end of the program, "FILE: error: ", as compilers write them.
std::string DiagnosticPlace(std::string_view file, const Diagnostic& diagnostic);
// The message, then the BASIC line number when it has one: "parenthesis not closed (line 40)".
std::string DiagnosticMessage(const Diagnostic& diagnostic);
