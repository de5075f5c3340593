#pragma once
#include <string>
#include <string_view>

// Generated code: key mnemonics separated by blanks, one program step a word; lines joined by
// CR LF; a line starting with "//" is a comment and no step.

inline constexpr const char* kCrLf = "\r\n";

// Replaces every run of blanks by a single blank.
std::string CollapseBlanks(std::string_view text);

// Program steps of a text: its words outside comment lines (CR and LF separate words too).
int CountSteps(std::string_view text);
