#pragma once
#include "common/platform/process.h"

#include <string>

// A command line written back as one command text that SplitCommandLine takes apart into the same
// program and arguments: a word with blanks, quotes, backslashes or shell characters goes in
// double quotes, with the characters that need it escaped.
std::string CommandText(const CommandLine& line);

// What a command runs here, as a command text: the command itself, or what stands in for a
// Windows program that no file names (MapWindowsProgramAt), the registry editor's "LastKey"
// holding registryLastKey.
std::string RunCommandText(const std::string& command, const std::string& registryLastKey);
