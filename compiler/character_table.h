#pragma once
#include <array>
#include <optional>
#include <string>

// The printer's character codes: index = two-digit code, 78 entries, the last two of every row of
// ten empty. Five codes fit in one data register.
inline constexpr int kCharacterCodeCount = 78;
using CharacterTable = std::array<std::string, kCharacterCodeCount>;

// The table, built once for the whole run.
const CharacterTable& Caract();

// First code of a cp1252 character, or nullopt when the printer has none.
std::optional<int> CodeOf(char character);

// Character of a code; empty for the unused codes and codes out of range.
std::string CharacterOf(int code);

// The four string subroutines of the program prologue, with their comment line.
std::string StringSubroutines();
