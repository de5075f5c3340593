#include "editor/core/program_commands.h"

#include "common/platform/command_text.h"
#include "common/platform/environment.h"
#include "common/platform/file_names.h"
#include "common/settings_store.h"
#include "editor/core/editor_document.h"

#include <sys/stat.h>

namespace {

constexpr const char* kCompilerProgram = "korvix";
constexpr const char* kEmulatorProgram = "orvane";

std::string ConfiguredProgram(const SettingsStore& store, const char* key, const std::string& programDirectory,
                              const char* besideUs) {
    std::string command = TrimmedBlanks(store.ReadSetting(store.LocateSettings(), kProgramsSection, key));
    return command.empty() ? JoinPath(programDirectory, besideUs) : command;
}

}  // namespace

std::string CompilerCommand(const SettingsStore& store, const std::string& programDirectory) {
    return ConfiguredProgram(store, kCompilerKey, programDirectory, kCompilerProgram);
}

std::string EmulatorCommand(const SettingsStore& store, const std::string& programDirectory) {
    return ConfiguredProgram(store, kEmulatorKey, programDirectory, kEmulatorProgram);
}

std::string RegistryEditorCommand(const SettingsStore& store) {
    std::string stored = store.ReadSetting(store.LocateSettings(), kProgramsSection, kRegistryEditorKey);
    return stored.empty() ? JoinPath(WindowsDirectory(), "regedit.exe") : stored;
}

std::string RegistryEditorRun(const SettingsStore& store) {
    return RunCommandText(RegistryEditorCommand(store), store.profile().registryLastKey);
}

std::string RealFilePath(const std::string& path) {
    std::string trimmed = TrimmedBlanks(path);
    if (trimmed.empty() || trimmed.front() != '/') return {};
    struct stat info {};
    if (::stat(trimmed.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    return trimmed;
}
