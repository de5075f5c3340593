#pragma once
// The programs the editor starts, and the files it passes them.
#include <string>

class SettingsStore;

// Where the settings keep the programs: a section and a key each.
inline constexpr const char* kProgramsSection = "Programmes";
inline constexpr const char* kCompilerKey = "Korvix";
inline constexpr const char* kEmulatorKey = "Orvaneemulator";
inline constexpr const char* kRegistryEditorKey = "REGEditor";

// The programs read from their keys at every use and trimmed; when blank, the program installed
// beside the editor.
std::string CompilerCommand(const SettingsStore& store, const std::string& programDirectory);
std::string EmulatorCommand(const SettingsStore& store, const std::string& programDirectory);
// The registry editor as stored; when none is, regedit.exe in the Windows directory.
std::string RegistryEditorCommand(const SettingsStore& store);

// A path another program is given: absolute and naming a regular file, else empty.
std::string RealFilePath(const std::string& path);

// What the registry editor's command runs here, as a command text: the command itself, or what
// stands in for a Windows program that no file names (the desktop opener on the registry
// stand-in's folder of the program's own key for "regedit.exe").
std::string RegistryEditorRun(const SettingsStore& store);
