#include "common/platform/process.h"

// Placeholder until the platform layer lands.
CommandLine SplitCommandLine(const std::string& command) { return {command, {}}; }
bool StartProgram(const std::string&, const std::vector<std::string>&) { return false; }
