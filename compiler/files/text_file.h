#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Whole files as bytes: sources, listings and program files are cp1252 text with CR LF. Nothing
// when the file cannot be read; `error`, when given, then receives the system's error number.
std::optional<std::string> ReadTextFile(const std::string& path, int* error = nullptr);

// Replaces the file with the text, atomically: a full disk or a crash leaves the old file whole,
// and a link or FIFO planted under that name is replaced, never written through. False when the
// file could not be replaced; it is then as it was.
bool WriteTextFile(const std::string& path, const std::string& text);
// The same for a text held in pieces, in their order.
bool WriteTextFile(const std::string& path, std::span<const std::string_view> pieces);
