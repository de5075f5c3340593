#pragma once
#include <string>

// The Windows directory of this platform (%SystemRoot%, %WINDIR%): SystemRoot, else WINDIR, else
// XDG_CONFIG_HOME, else ~/.config.
std::string WindowsFolder();
