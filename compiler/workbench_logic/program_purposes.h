#pragma once
#include <functional>
#include <string>

// What the program chooser chooses a program for, by its three-letter code.
struct ProgramPurpose {
    const char* code;         // "BAS", "LOG", "T58", "EMU", "REG"
    const char* settingsKey;  // key in section "Programmes"
    const char* titleControl; // the button whose caption titles the browse dialog; "" for none
    bool dark;                // the registry editor's strip is dark
};

// nullptr for an unknown code.
const ProgramPurpose* FindProgramPurpose(const std::string& code);

// The installed emulator: Orvane's program `orvane` in the program directory, beside korvix.
std::string InstalledEmulatorPath(const std::string& programDirectory);

// The program proposed when none is stored: the text editor, for "EMU" the installed emulator
// when it exists (asked anew each time), for "REG" the registry editor of the Windows directory.
std::string DefaultProgram(const ProgramPurpose& purpose, const std::function<bool(const std::string&)>& fileExists,
                           const std::string& windowsDirectory, const std::string& programDirectory);
