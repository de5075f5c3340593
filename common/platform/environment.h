#pragma once
#include <string>

// Value of an environment variable; empty when it is not set.
std::string EnvironmentValue(const std::string& name);

// The TEMP directory: TEMP, else TMPDIR, else "/tmp".
std::string TempDirectory();
