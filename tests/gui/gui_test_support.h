#pragma once
// Helpers of the window tests: a private set of folders standing in for the program directory,
// TEMP, the Windows directory, the registry and the runtime folder, and waiting on the event loop.
#include <QString>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

struct TestFolders {
    std::filesystem::path root, program, temp, windows, registry, runtime, work;

    // Creates the folders and points TEMP, SystemRoot, WINDIR, WORKBENCH_REGISTRY_DIR and
    // XDG_RUNTIME_DIR at them; copies the language files of the build into the program folder.
    void Create(const std::string& name);
    void Remove();
};

// Runs the event loop until the condition holds; false when it still fails after a while.
bool WaitUntil(const std::function<bool()>& condition);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// gtest shows QString as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
