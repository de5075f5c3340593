// The editor's preferences in the settings: the three settings places and the stored forms,
// with the values that are no usable preference.
#include "common/settings_store.h"
#include "editor/core/editor_preferences.h"
#include "tests/common/settings_fixture.h"
#include "tests/editor/core/unusual_preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

// Velmora's settings in a private set of folders.
class PreferencesStore : public SettingsFolders {
protected:
    void SetUp() override {
        SettingsFolders::SetUp();
        folders = {programDir, windowsDir, std::filesystem::path(root) / "work"};
        store = std::make_unique<SettingsStore>(VelmoraProfile(), programDir);
    }
    void Set(const std::string& key, const std::string& value, const std::string& section = "Parametres") {
        store->WriteSetting(section, key, value, store->LocateSettings());
    }
    std::string Stored(const std::string& key, const std::string& section = "Parametres") const {
        return store->ReadSetting(store->LocateSettings(), section, key);
    }

    struct {
        std::filesystem::path program, windows, work;
    } folders;
    std::unique_ptr<SettingsStore> store;
};

const FontPreference kCurrent{"Courier New", 10, "Non", "Non"};

TEST_F(PreferencesStore, ARoundTripThroughEachSettingsPlace) {
    enum Place { Registry, WindowsIni, LocalIni };
    for (Place place : {Registry, WindowsIni, LocalIni}) {
        SCOPED_TRACE(place);
        if (place == WindowsIni) std::ofstream(folders.windows / "Velmora.ini") << "";
        if (place == LocalIni) std::ofstream(folders.program / "Velmora.ini") << "";
        WriteEditorPreferences(*store, UnusualPreferences(folders.work.string()));
        ExpectUnusualPreferences(ReadEditorPreferences(*store, folders.program.string(), kCurrent), folders.work.string());
        EXPECT_EQ(Stored("ExplorerSide"), "Right");
    }
}

TEST_F(PreferencesStore, StoredFormsAndTheirReadings) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::function<bool(const EditorPreferences&)> holds;
    };
    const Case cases[] = {
        {"Parametres", "Toolbar", "oui", [](const EditorPreferences& p) { return p.toolbarShown; }},
        {"Parametres", "Toolbar", "Non", [](const EditorPreferences& p) { return !p.toolbarShown; }},
        {"Texte", "Bold", "oui", [](const EditorPreferences& p) { return !FontFlagSet(p.font.bold); }},
        {"Texte", "Bold", "Oui", [](const EditorPreferences& p) { return FontFlagSet(p.font.bold); }},
        {"Parametres", "ExplorerSide", "Droite", [](const EditorPreferences& p) { return p.explorerRight; }},
        {"Parametres", "ExplorerSide", "right", [](const EditorPreferences& p) { return p.explorerRight; }},
        {"Parametres", "ExplorerSide", "Gauche", [](const EditorPreferences& p) { return !p.explorerRight; }},
        {"Parametres", "ExplorerSide", "Left", [](const EditorPreferences& p) { return !p.explorerRight; }},
        {"Parametres", "Orvane", "Oui", [](const EditorPreferences& p) { return !p.emulatorButtonShown; }},
        {"Parametres", "VerifFrappe", "Non", [](const EditorPreferences& p) { return !p.checkWhileTyping; }},
        {"Parametres", "VerifFrappe", "oui", [](const EditorPreferences& p) { return p.checkWhileTyping; }},
        {"Parametres", "VerifFrappe", "", [](const EditorPreferences& p) { return p.checkWhileTyping; }},
        {"Parametres", "VerifFrappe", "x", [](const EditorPreferences& p) { return !p.checkWhileTyping; }},
        {"Texte", "Taille", "200", [](const EditorPreferences& p) { return p.font.size == 10; }},
        {"Texte", "Taille", "3", [](const EditorPreferences& p) { return p.font.size == 10; }},
        {"Texte", "Taille", "14", [](const EditorPreferences& p) { return p.font.size == 14; }},
        {"Parametres", "NumIncrement", "0", [](const EditorPreferences& p) { return p.increment == 10; }},
        {"Parametres", "NumDepart", "-5", [](const EditorPreferences& p) { return p.startNumber == 100; }},
        {"Parametres", "NumDepart", "abc", [](const EditorPreferences& p) { return p.startNumber == 100; }},
        {"Parametres", "EditTop", "12x", [](const EditorPreferences& p) { return p.top == 1400; }},
        {"Couleurs", "NumLig", "4294967295", [](const EditorPreferences& p) { return p.colours[1] == 0xFFFFFFu; }},
        {"Couleurs", "Verbes", "blue", [](const EditorPreferences& p) { return p.colours[2] == 16711680u; }},
    };
    for (const Case& c : cases) {
        Set(c.key, c.value, c.section);
        EditorPreferences p = ReadEditorPreferences(*store, folders.program.string(), kCurrent);
        EXPECT_TRUE(c.holds(p)) << c.key << "=" << c.value;
        Set(c.key, "", c.section);
    }
}

}  // namespace
