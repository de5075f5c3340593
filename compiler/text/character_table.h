#pragma once
#include "common/character_codes.h"

#include <optional>
#include <string>
#include <string_view>

// The printer's character codes (common/character_codes.h); five codes fit in one data register.
const CharacterTable& Caract();

// First code of a cp1252 character, or nullopt when the printer has none.
std::optional<int> CodeOf(char character);

// Character of a code; empty for the unused codes and codes out of range.
std::string CharacterOf(int code);
// The same as a view into the table.
std::string_view CharacterAt(int code);

// Code the printer prints for a character of a text: small letters as capitals, accented
// capitals as their base letter; -1 when the printer has no such character.
int PrintedCodeOf(char character);

// Printer codes of a text appended as the keys that load them: " d d" for each character the
// printer has (one quote at each end dropped), as EncodeText gives them.
void AppendEncodedText(std::string& out, std::string_view text);

// The four string subroutines of the program prologue, with their comment line.
std::string StringSubroutines();

// The subroutines of a program that appends characters to strings, in place of those above,
// with the same comment line. «SBR (» is called with the first register of the string in 02 and
// its last in 00; it leaves in 00 the register the next character goes to and in 01 the factor
// of the character's code (0 when the string is full), so that «code * RCL 01 = SM* 00» puts it
// after the last character that is not a blank.
std::string AppendSubroutines();
