#pragma once
#include <string>
#include <vector>

// The language codes a program offers: characters 7 and 8 of the name of every file in the folder
// that matches prefix + "*.lan" without regard to case, in file-list order (names sorted without
// regard to case).
std::vector<std::string> LanguageCodesIn(const std::string& folder, const std::string& prefix);
