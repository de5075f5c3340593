#pragma once
#include "common/platform/process.h"

// Maps the Windows programs that the settings and windows name to what stands in for them here,
// when no file of that name exists: "notepad.exe" is the desktop opener with the same arguments;
// "explorer.exe /n,/e, FOLDER" the opener with the folder; "regedit.exe" the opener with the
// registry stand-in's folder of the key that the registry editor's "LastKey" names; any other
// "NAME.exe" the program "name" beside it when that exists. Anything else is returned as it is.
CommandLine MapWindowsProgram(CommandLine command);
// The same mapping, as it will be once the registry editor's "LastKey" holds registryLastKey.
CommandLine MapWindowsProgramAt(CommandLine command, const std::string& registryLastKey);

// Where the registry editor's "LastKey" value keeps the key it opens at, below HKEY_CURRENT_USER.
inline constexpr const char* kRegistryEditorKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Regedit";
inline constexpr const char* kDesktopOpener = "xdg-open";

// The registry stand-in's folder of the deepest existing key along the path that "LastKey" names.
std::string RegistryEditorFolder();
// The registry stand-in's folder of the deepest existing key along the path of a "LastKey" text.
std::string RegistryFolderOf(std::string lastKey);
