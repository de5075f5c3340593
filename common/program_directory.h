#pragma once
#include <string>

// The folder of the running executable: every program keeps its data files there.
std::string ProgramDirectory();
