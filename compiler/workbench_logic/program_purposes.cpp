#include "compiler/workbench_logic/program_purposes.h"

#include "common/platform/file_names.h"

namespace {
constexpr ProgramPurpose kPurposes[] = {
    {"BAS", "BASeditor", "Command2", false},
    {"LOG", "LOGeditor", "Command3", false},
    {"T58", "T58editor", "Command4", false},
    {"EMU", "Orvaneemulator", "Command5", false},
    {"REG", "REGeditor", "", true},
};
constexpr const char* kTextEditor = "notepad.exe";
}  // namespace

const ProgramPurpose* FindProgramPurpose(const std::string& code) {
    for (const ProgramPurpose& purpose : kPurposes)
        if (code == purpose.code) return &purpose;
    return nullptr;
}

std::string InstalledEmulatorPath(const std::string& programDirectory) {
    return JoinPath(programDirectory, "orvane");
}

std::string DefaultProgram(const ProgramPurpose& purpose, const std::function<bool(const std::string&)>& fileExists,
                           const std::string& windowsDirectory, const std::string& programDirectory) {
    std::string code = purpose.code;
    if (code == "EMU") {
        std::string emulator = InstalledEmulatorPath(programDirectory);
        return fileExists(emulator) ? emulator : kTextEditor;
    }
    if (code == "REG") return JoinPath(windowsDirectory, "regedit.exe");
    return kTextEditor;
}
