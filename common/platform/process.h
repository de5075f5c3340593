#pragma once
#include <string>
#include <vector>

// A command line taken apart: the program and its arguments.
struct CommandLine {
    std::string program;
    std::vector<std::string> arguments;

    friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// Splits a command as shell words are split (blanks separate, double and single quotes group,
// backslash escapes), except that a command naming an existing file as a whole is the program itself.
CommandLine SplitCommandLine(const std::string& command);

// Starts the command in a normal window, with the extra arguments appended one each (paths with
// blanks stay whole). Never runs through a shell. The platform's names are mapped: "notepad.exe"
// and "explorer.exe" become the desktop opener. Returns false when the program cannot be started.
bool StartProgram(const std::string& command, const std::vector<std::string>& extraArguments = {});
