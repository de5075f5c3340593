#pragma once
#include <string_view>
#include <vector>

// The lines of a source as views into its text, split at CR LF, lone CR and lone LF as the
// language files are. Lines of blanks only are left out: both passes skip them. `fileLines`, when
// given, receives the line of the file (1-based, blank lines counted) each line stands on.
std::vector<std::string_view> SourceLines(std::string_view text, std::vector<int>* fileLines = nullptr);
