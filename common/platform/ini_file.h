#pragma once
#include <cstddef>
#include <string>

// The Windows profile functions over INI files, with the behaviour the settings rely on.

// Size of the buffer a value is read into: at most one character less comes back.
inline constexpr std::size_t kProfileBufferSize = 255;

// The file a profile function works on: a bare file name is the file of that name in the
// Windows directory; any other path is used as it stands.
std::string ProfileFilePath(const std::string& fileName);

// The value of the key in the section, or the default when the file, the section or the key is
// missing; cut to bufferSize - 1 characters.
std::string ReadProfileString(const std::string& section, const std::string& key, const std::string& defaultValue,
                              const std::string& fileName, std::size_t bufferSize = kProfileBufferSize);

// Stores the value, creating the file, the section or the key when missing and keeping every
// other line. The file is replaced atomically. Returns false when nothing was written: the
// folder is missing or not writable, or the names or value cannot stand in an INI line (a line
// end in any of them, a key that is empty, holds "=" or starts with "[").
bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value,
                        const std::string& fileName);
