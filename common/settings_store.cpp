#include "common/settings_store.h"

#include <fstream>

// Placeholder until the store lands: every read is empty and writes are dropped.

const SettingsProfile& VelmoraProfile() {
    static const SettingsProfile profile{"Velmora.ini",
                                         "Software\\Orvane\\Compilateur\\Editeur\\",
                                         "Velmora_ini.tmp",
                                         "Velmora",
                                         "HKEY_CURRENT_USER\\Software\\Orvane\\Compilateur\\Editeur",
                                         "REGEditor"};
    return profile;
}

const SettingsProfile& KorvixProfile() {
    static const SettingsProfile profile{"Korvix.ini",
                                         "Software\\Orvane\\Compilateur\\Config\\",
                                         "Korvix_ini.tmp",
                                         "Korvix",
                                         "HKEY_CURRENT_USER\\Software\\Orvane\\Compilateur",
                                         "REGeditor"};
    return profile;
}

SettingsStore::SettingsStore(const SettingsProfile& profile, std::string programDirectory)
    : profile_(profile), programDirectory_(std::move(programDirectory)) {}

std::string SettingsStore::LocateSettings() const { return kRegistryLocation; }
std::string SettingsStore::ReadSetting(const std::string&, const std::string&, const std::string&) const { return {}; }
void SettingsStore::WriteSetting(const std::string&, const std::string&, const std::string&, const std::string&) const {}
bool SettingsStore::ExportRegistrySettings(const std::string&) const { return false; }
bool SettingsStore::ImportIniSettings() const { return false; }
bool SettingsStore::MoveSettings(const std::string&, SettingsPlace) const { return false; }
bool SettingsStore::BackupSettings() const { return false; }
void SettingsStore::OpenRegistryEditor() const {}
SettingsPlace SettingsStore::PlaceOf(const std::string&) const { return SettingsPlace::Registry; }

bool FileExists(const std::string& path) { return static_cast<bool>(std::ifstream(path, std::ios::binary)); }
