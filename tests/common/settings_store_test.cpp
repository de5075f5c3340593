#include "common/language.h"
#include "common/platform/file_names.h"
#include "common/platform/registry.h"
#include "common/program_directory.h"
#include "common/settings_store.h"
#include "settings_fixture.h"

#include <filesystem>

namespace {

using namespace std::string_literals;
using Store = SettingsFolders;

std::string RegistryData(const std::string& keyPath, const std::string& name) {
    auto key = RegistryKey::CurrentUser().OpenSubKey(keyPath);
    RegistryValue value;
    if (!key || key->QueryValue(name, 1000, value) != RegistryStatus::Success) return "<none>";
    return value.data;
}

TEST_F(Store, FirstStartUsesTheRegistryAndTheFirstWriteCreatesTheKey) {
    SettingsStore velmora(VelmoraProfile(), programDir);
    ASSERT_EQ(velmora.LocateSettings(), "Register");
    EXPECT_EQ(velmora.PlaceOf("Register"), SettingsPlace::Registry);
    EXPECT_EQ(velmora.ReadSetting("Register", "Parametres", "Langue"), "");
    EXPECT_FALSE(PathExists(registryDir));
    velmora.WriteSetting("Parametres", "Langue", "EN", "Register");
    EXPECT_TRUE(std::filesystem::is_directory(registryDir + "/Software/Orvane/Compilateur/Editeur/Parametres"));
    // A text value keeps its terminating NUL in the data.
    EXPECT_EQ(RegistryData("Software\\Orvane\\Compilateur\\Editeur\\Parametres", "Langue"), "EN\0"s);
    EXPECT_EQ(velmora.ReadSetting("Register", "PARAMETRES", "langue"), "EN");
    EXPECT_EQ(velmora.LocateSettings(), "Register");
}

TEST_F(Store, LocalIniWinsOverTheWindowsDirectoryOne) {
    SettingsStore korvix(KorvixProfile(), programDir);
    const std::string local = JoinPath(programDir, "Korvix.ini");
    WriteFileText(JoinPath(windowsDir, "Korvix.ini"), "[Parametres]\r\nLangue=DE\r\n");
    ASSERT_EQ(korvix.LocateSettings(), "Korvix.ini");
    EXPECT_EQ(korvix.PlaceOf("Korvix.ini"), SettingsPlace::WindowsIni);
    EXPECT_EQ(korvix.ReadSetting("Korvix.ini", "Parametres", "Langue"), "DE");
    korvix.WriteSetting("Parametres", "Top", "1200", "Korvix.ini");
    EXPECT_EQ(ReadFileText(JoinPath(windowsDir, "Korvix.ini")), "[Parametres]\r\nLangue=DE\r\nTop=1200\r\n");
    EXPECT_FALSE(PathExists(local));

    WriteFileText(local, "[Parametres]\r\nLangue=EN\r\n");
    ASSERT_EQ(korvix.LocateSettings(), local);
    EXPECT_EQ(korvix.PlaceOf(local), SettingsPlace::LocalIni);
    EXPECT_EQ(korvix.ReadSetting(local, "Parametres", "Langue"), "EN");
    // A folder of that name is no INI file.
    std::filesystem::remove(local);
    std::filesystem::create_directory(local);
    EXPECT_EQ(korvix.LocateSettings(), "Korvix.ini");
}

TEST_F(Store, LongValuesReadAs254CharactersFromAFileAndEmptyFromTheRegistry) {
    SettingsStore velmora(VelmoraProfile(), programDir);
    const std::string local = JoinPath(programDir, "Velmora.ini");
    const std::string value(300, 'v');
    WriteFileText(local, "[Parametres]\r\nRepert=" + value + "\r\n");
    EXPECT_EQ(velmora.ReadSetting(local, "Parametres", "Repert"), value.substr(0, 254));
    velmora.WriteSetting("Parametres", "Repert", value, "Register");
    EXPECT_EQ(RegistryData("Software\\Orvane\\Compilateur\\Editeur\\Parametres", "Repert"), value + '\0');
    EXPECT_EQ(velmora.ReadSetting("Register", "Parametres", "Repert"), "");
    velmora.WriteSetting("Parametres", "Repert", std::string(254, 'w'), "Register");
    EXPECT_EQ(velmora.ReadSetting("Register", "Parametres", "Repert"), std::string(254, 'w'));
}

TEST_F(Store, ReadsTrimBlanksAndMissingThingsReadEmpty) {
    SettingsStore korvix(KorvixProfile(), programDir);
    korvix.WriteSetting("Parametres", "Repert", "  /home/a b  ", "Register");
    EXPECT_EQ(korvix.ReadSetting("Register", "Parametres", "Repert"), "/home/a b");
    EXPECT_EQ(korvix.ReadSetting("Register", "Absent", "Repert"), "");
    EXPECT_EQ(korvix.ReadSetting("Register", "Parametres", "Absent"), "");
    EXPECT_EQ(korvix.ReadSetting(JoinPath(programDir, "Korvix.ini"), "Parametres", "Repert"), "");
    EXPECT_EQ(korvix.ReadSetting("Korvix.ini", "Parametres", "Repert"), "");
}

TEST_F(Store, VelmoraAndKorvixSettingsNeverMix) {
    SettingsStore velmora(VelmoraProfile(), programDir);
    SettingsStore korvix(KorvixProfile(), programDir);
    velmora.WriteSetting("Parametres", "Langue", "EN", "Register");
    EXPECT_EQ(korvix.ReadSetting("Register", "Parametres", "Langue"), "");
    korvix.WriteSetting("Parametres", "Langue", "DE", "Register");
    EXPECT_EQ(velmora.ReadSetting("Register", "Parametres", "Langue"), "EN");

    WriteFileText(JoinPath(programDir, "Velmora.ini"), "[Parametres]\r\nLangue=IT\r\n");
    EXPECT_EQ(velmora.LocateSettings(), JoinPath(programDir, "Velmora.ini"));
    EXPECT_EQ(korvix.LocateSettings(), "Register");
    EXPECT_EQ(LanguageCode(velmora), "IT");
    EXPECT_EQ(LanguageCode(korvix), "DE");
}

TEST_F(Store, AValueWrittenByOneProgramReadsBackUnchangedInTheOthersStore) {
    SettingsStore velmora(VelmoraProfile(), programDir);
    SettingsStore korvix(KorvixProfile(), programDir);
    const std::string values[] = {"C:\\Program Files\\Orvane\\Orvane.exe", "a=b==c", "[Parametres]", "; not a comment",
                                  "\"quoted\"", "caf\xE9 \xFF\x01", std::string(254, 'x'), "x,y,z"};
    for (const std::string& location : {JoinPath(programDir, "Shared.ini"), "Shared.ini"s}) {
        for (const std::string& value : values) {
            velmora.WriteSetting("Programmes", "Commun", value, location);
            EXPECT_EQ(korvix.ReadSetting(location, "programmes", "COMMUN"), value) << location;
            korvix.WriteSetting("Programmes", "Commun", value + "!", location);
            EXPECT_EQ(velmora.ReadSetting(location, "Programmes", "Commun"), (value + "!").substr(0, 254));
        }
    }
}

TEST_F(Store, LanguageCodeIsTwoCharactersAndFrenchWhenBlank) {
    SettingsStore korvix(KorvixProfile(), programDir);
    EXPECT_EQ(LanguageCode(korvix), "FR");
    korvix.WriteSetting("Parametres", "Langue", "   ", "Register");
    EXPECT_EQ(LanguageCode(korvix), "FR");
    korvix.WriteSetting("Parametres", "Langue", "ENGLISH", "Register");
    EXPECT_EQ(LanguageCode(korvix), "EN");
    WriteLanguageCode(korvix, "E");
    EXPECT_EQ(RegistryData("Software\\Orvane\\Compilateur\\Config\\Parametres", "Langue"), "E \0"s);
    EXPECT_EQ(LanguageCode(korvix), "E ");
    // An empty choice is stored as two blanks, which read back as absent.
    WriteLanguageCode(korvix, "");
    EXPECT_EQ(RegistryData("Software\\Orvane\\Compilateur\\Config\\Parametres", "Langue"), "  \0"s);
    EXPECT_EQ(LanguageCode(korvix), "FR");
    WriteFileText(JoinPath(windowsDir, "Korvix.ini"), "");
    WriteLanguageCode(korvix, "nl");
    EXPECT_EQ(ReadFileText(JoinPath(windowsDir, "Korvix.ini")), "[Parametres]\r\nLangue=nl\r\n");
    EXPECT_EQ(LanguageCode(korvix), "nl");
}

// korvixc and both programs ask with the program directory of the running executable.
TEST_F(Store, ProgramsReadTheirCodeWhereTheStoreFindsTheirSettings) {
    for (const char* name : {"Korvix.ini", "Velmora.ini"})
        if (PathExists(JoinPath(ProgramDirectory(), name))) GTEST_SKIP() << name << " lies in the program directory";
    EXPECT_EQ(KorvixLanguageCode(), "FR");
    EXPECT_EQ(VelmoraLanguageCode(), "FR");
    SettingsStore(KorvixProfile(), ProgramDirectory()).WriteSetting("Parametres", "Langue", "EN", "Register");
    WriteFileText(JoinPath(windowsDir, "Velmora.ini"), "[Parametres]\r\nLangue=DE\r\n");
    EXPECT_EQ(KorvixLanguageCode(), "EN");
    EXPECT_EQ(VelmoraLanguageCode(), "DE");
}

}  // namespace
