#pragma once
#include <optional>
#include <string>

// Whole files as bytes: sources, listings and program files are cp1252 text with CR LF.
std::optional<std::string> ReadTextFile(const std::string& path);

// Writes the text in full; false when the file cannot be created or written.
bool WriteTextFile(const std::string& path, const std::string& text);
