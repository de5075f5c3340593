#pragma once
#include <string>
#include <vector>

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program of the build (in the program directory) with the arguments, no shell involved.
ProgramRun RunBuiltProgram(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment = {});
