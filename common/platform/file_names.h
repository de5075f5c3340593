#pragma once
#include <string>

// Path separator of the platform, used where a stored path joins a folder and a name.
inline constexpr char kPathSeparator = '/';

// folder + separator + name (no doubled separator).
std::string JoinPath(const std::string& folder, const std::string& name);

// The path of the file of that name in the folder, found without regard to ASCII letter case.
// When no file matches, the path as given is returned.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);
