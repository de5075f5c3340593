#pragma once
#include <optional>
#include <string>

// Korvix's settings and hand-off files.
inline constexpr const char* kSettingsSection = "Parametres";
inline constexpr const char* kLanguageKey = "Langue";
inline constexpr const char* kFolderKey = "Repert";
inline constexpr const char* kTopKey = "Top";
inline constexpr const char* kLeftKey = "Left";
inline constexpr const char* kProgramsSection = "Programmes";
inline constexpr const char* kEmulatorKey = "Orvaneemulator";

// In the TEMP directory: the window caption for the editor, and the file the editor hands over.
inline constexpr const char* kKorvixHandOffFile = "Korvix.tmp";
inline constexpr const char* kVelmoraHandOffFile = "Velmora.tmp";

// A stored window edge in twips: a number that fits a 16-bit signed integer, else nothing.
std::optional<int> WindowPositionValue(const std::string& text);
