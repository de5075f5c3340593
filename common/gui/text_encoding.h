#pragma once
#include <QString>
#include <string>

// Phrases, listings and hand-off files are cp1252 bytes; the widgets show QString.
QString FromCp1252(const std::string& bytes);

// Characters without a cp1252 code become "?".
std::string ToCp1252(const QString& text);

// File paths travel as the bytes the file system uses (UTF-8 on this platform).
QString FromPath(const std::string& path);
std::string ToPath(const QString& path);
