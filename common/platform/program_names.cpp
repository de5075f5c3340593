#include "common/platform/program_names.h"

#include "common/platform/registry.h"
#include "common/platform/text_case.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <system_error>

namespace {

bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

// The last part of a path, whichever separator the configured text used.
std::string FileNameOf(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Explorer's switches, such as "/n,/e,": letters, slashes and commas, with at least one comma.
bool IsExplorerSwitch(const std::string& word) {
    if (word.size() < 2 || word[0] != '/' || word.find(',') == std::string::npos) return false;
    for (char c : word)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '/' && c != ',') return false;
    return true;
}

std::string LowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string RegistryEditorFolder() {
    std::string lastKey;
    if (auto editor = RegistryKey::CurrentUser().OpenSubKey(kRegistryEditorKey)) {
        RegistryValue value;
        if (editor->QueryValue("LastKey", 255, value) == RegistryStatus::Success)
            lastKey = value.data.substr(0, value.data.find('\0'));
    }
    return RegistryFolderOf(lastKey);
}

std::string RegistryFolderOf(std::string lastKey) {
    // Newer registry editors write the key under "Computer\".
    for (const char* root : {"Computer\\", "HKEY_CURRENT_USER"}) {
        std::size_t size = std::string(root).size();
        if (lastKey.size() >= size && EqualIgnoringCase(std::string_view(lastKey).substr(0, size), root))
            lastKey.erase(0, size);
    }
    RegistryKey root = RegistryKey::CurrentUser();
    if (auto created = root.CreateSubKey("")) root = *created;
    return root.OpenDeepestSubKey(lastKey).folder();
}

namespace {

// The mapping, with the registry editor's folder found only when the command is the registry editor.
CommandLine MapProgram(CommandLine command, const std::function<std::string()>& registryFolder) {
    if (command.program.empty() || Exists(command.program)) return command;
    std::string name = FileNameOf(command.program);
    if (EqualIgnoringCase(name, "notepad.exe")) return {kDesktopOpener, command.arguments};
    if (EqualIgnoringCase(name, "regedit.exe")) return {kDesktopOpener, {registryFolder()}};
    if (EqualIgnoringCase(name, "explorer.exe")) {
        std::string folder;
        for (const std::string& word : command.arguments) {
            if (folder.empty() && IsExplorerSwitch(word)) continue;
            // A folder that came unquoted in the command text was cut at its blanks.
            folder += (folder.empty() ? "" : " ") + word;
        }
        return {kDesktopOpener, folder.empty() ? std::vector<std::string>{} : std::vector<std::string>{folder}};
    }
    if (name.size() > 4 && EqualIgnoringCase(std::string_view(name).substr(name.size() - 4), ".exe")) {
        std::string native = command.program.substr(0, command.program.size() - 4);
        std::size_t start = command.program.size() - name.size();
        native = native.substr(0, start) + LowerCase(native.substr(start));
        if (Exists(native)) return {native, command.arguments};
    }
    return command;
}

}  // namespace

CommandLine MapWindowsProgram(CommandLine command) {
    return MapProgram(std::move(command), [] { return RegistryEditorFolder(); });
}

CommandLine MapWindowsProgramAt(CommandLine command, const std::string& registryLastKey) {
    return MapProgram(std::move(command), [&registryLastKey] { return RegistryFolderOf(registryLastKey); });
}
