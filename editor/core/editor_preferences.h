#pragma once
// What Velmora remembers between runs, read from and written to its settings.
#include <array>
#include <cstdint>
#include <string>

class SettingsStore;

// The font of the editing area as the settings hold it; bold and italic are kept as the stored
// texts, since only an exact "Oui" makes the font bold or italic.
struct FontPreference {
    std::string name;
    int size = 10;
    std::string bold = "Non";
    std::string italic = "Non";
};

// True when the stored text makes the font bold (or italic): its first three characters are "Oui".
bool FontFlagSet(const std::string& stored);

// The six colours of the syntax classes, in the order of the colours dialog's rows: text, line
// numbers, instructions, labels, comments, constants. Windows colour words, red in the low byte.
using SyntaxColours = std::array<std::uint32_t, 6>;
inline constexpr SyntaxColours kDefaultColours = {0, 16711935, 16711680, 8388863, 57344, 12632064};
inline constexpr std::array<const char*, 6> kColourKeys = {"Texte", "NumLig", "Verbes", "Labels", "REM", "Const"};

struct EditorPreferences {
    std::string languageCode = "FR";
    std::string currentDirectory;  // file-system bytes
    int top = 1400, left = 1400, height = 8000, width = 12000;  // twips
    bool toolbarShown = false;
    bool explorerShown = false;
    bool explorerRight = false;
    bool compilerButtonShown = false;
    bool emulatorButtonShown = false;
    bool autoCompile = false;
    bool checkWhileTyping = true;  // the program checked while it is typed
    int startNumber = 100;
    int increment = 10;
    FontPreference font;
    SyntaxColours colours = kDefaultColours;
};

// Reads every preference where the store finds the settings. Absent, blank or unusable values
// take the defaults: the program directory for the folder, `currentFont` for the font.
EditorPreferences ReadEditorPreferences(const SettingsStore& store, const std::string& programDirectory,
                                        const FontPreference& currentFont);
// Writes every preference; `pendingEvents` runs after each write from the folder on.
void WriteEditorPreferences(const SettingsStore& store, const EditorPreferences& preferences,
                            void (*pendingEvents)() = nullptr);

// A font size as the font dialog gives it, rounded to the nearest integer, halves to the even one.
int RoundHalfToEven(double size);

// Font sizes the editor accepts from its settings.
inline constexpr int kSmallestFontSize = 4;
inline constexpr int kLargestFontSize = 96;
