#include "editor/core/editor_preferences.h"

#include "common/phrase_table.h"
#include "common/settings_snapshot.h"
#include "common/settings_store.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr const char* kParameters = "Parametres";
constexpr const char* kTextSection = "Texte";
constexpr const char* kColoursSection = "Couleurs";

// A decimal number that fits a 16-bit signed integer (geometry, numbering, font size).
std::optional<int> SixteenBit(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > 32768) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < -32768 || value > 32767) return std::nullopt;
    return static_cast<int>(value);
}

// A colour word: a decimal number, of which the low 24 bits are the colour.
std::optional<std::uint32_t> Colour(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    if (text[0] == '-') value = -value;
    return static_cast<std::uint32_t>(value) & 0xFFFFFFu;
}

bool StartsWithO(const std::string& text) { return !text.empty() && (text[0] == 'O' || text[0] == 'o'); }

const char* YesNo(bool yes) { return yes ? "Oui" : "Non"; }

}  // namespace

bool FontFlagSet(const std::string& stored) { return stored.compare(0, 3, "Oui") == 0; }

int RoundHalfToEven(double size) { return static_cast<int>(std::nearbyint(size)); }

EditorPreferences ReadEditorPreferences(const SettingsStore& store, const std::string& programDirectory,
                                        const FontPreference& currentFont) {
    EditorPreferences p;
    // One read of the settings serves every value.
    SettingsSnapshot settings(store, store.LocateSettings());
    auto read = [&](const char* section, const char* key) { return settings.ReadSetting(section, key); };
    auto number = [&](const char* key, int& target) {
        if (std::optional<int> value = SixteenBit(read(kParameters, key))) target = *value;
    };

    p.languageCode = NormaliseLanguageCode(read(kParameters, "Langue"));
    p.currentDirectory = read(kParameters, "Repert");
    if (p.currentDirectory.empty()) p.currentDirectory = programDirectory;
    number("EditTop", p.top);
    number("EditLeft", p.left);
    number("EditHeight", p.height);
    number("EditWidth", p.width);
    p.toolbarShown = StartsWithO(read(kParameters, "Toolbar"));
    p.explorerShown = StartsWithO(read(kParameters, "Explorerbar"));
    std::string side = read(kParameters, "ExplorerSide");
    p.explorerRight = !side.empty() && std::string("DdRr").find(side[0]) != std::string::npos;
    p.emulatorButtonShown = StartsWithO(read(kParameters, "Orvane"));
    p.compilerButtonShown = StartsWithO(read(kParameters, "Korvix"));
    if (!p.compilerButtonShown) p.emulatorButtonShown = false;
    p.autoCompile = StartsWithO(read(kParameters, "QirAuto"));
    // Checked while typed unless the settings say otherwise.
    std::string checking = read(kParameters, "VerifFrappe");
    p.checkWhileTyping = checking.empty() || StartsWithO(checking);

    // Numbering values that renumbering would refuse are no usable preference.
    number("NumDepart", p.startNumber);
    number("NumIncrement", p.increment);
    if (p.startNumber < 1 || p.increment < 1) {
        p.startNumber = 100;
        p.increment = 10;
    }

    p.font = currentFont;
    if (std::string name = read(kTextSection, "Police"); !name.empty()) p.font.name = name;
    if (std::optional<int> size = SixteenBit(read(kTextSection, "Taille")))
        if (*size >= kSmallestFontSize && *size <= kLargestFontSize) p.font.size = *size;
    if (std::string bold = read(kTextSection, "Bold"); !bold.empty()) p.font.bold = bold;
    if (std::string italic = read(kTextSection, "Italic"); !italic.empty()) p.font.italic = italic;

    for (std::size_t i = 0; i < kColourKeys.size(); ++i)
        if (std::optional<std::uint32_t> colour = Colour(read(kColoursSection, kColourKeys[i]))) p.colours[i] = *colour;
    return p;
}

void WriteEditorPreferences(const SettingsStore& store, const EditorPreferences& p, void (*pendingEvents)()) {
    // Each value goes to the place in force as it is written (a move may run meanwhile).
    auto write = [&](const char* section, const char* key, const std::string& value) {
        store.WriteSetting(section, key, value);
        if (pendingEvents) pendingEvents();
    };
    store.WriteSetting(kParameters, "Langue", TwoCharacterCode(p.languageCode));
    write(kParameters, "Repert", p.currentDirectory);
    write(kParameters, "EditTop", std::to_string(p.top));
    write(kParameters, "EditLeft", std::to_string(p.left));
    write(kParameters, "EditHeight", std::to_string(p.height));
    write(kParameters, "EditWidth", std::to_string(p.width));
    write(kParameters, "Toolbar", YesNo(p.toolbarShown));
    write(kParameters, "Explorerbar", YesNo(p.explorerShown));
    bool french = TwoCharacterCode(p.languageCode) == "FR";
    write(kParameters, "ExplorerSide",
          p.explorerRight ? (french ? "Droite" : "Right") : (french ? "Gauche" : "Left"));
    write(kParameters, "Korvix", YesNo(p.compilerButtonShown));
    write(kParameters, "Orvane", YesNo(p.emulatorButtonShown));
    write(kParameters, "QirAuto", YesNo(p.autoCompile));
    write(kParameters, "VerifFrappe", YesNo(p.checkWhileTyping));
    write(kParameters, "NumDepart", std::to_string(p.startNumber));
    write(kParameters, "NumIncrement", std::to_string(p.increment));
    write(kTextSection, "Police", p.font.name);
    write(kTextSection, "Taille", std::to_string(p.font.size));
    write(kTextSection, "Bold", p.font.bold);
    write(kTextSection, "Italic", p.font.italic);
    for (std::size_t i = 0; i < kColourKeys.size(); ++i)
        write(kColoursSection, kColourKeys[i], std::to_string(p.colours[i] & 0xFFFFFFu));
}
