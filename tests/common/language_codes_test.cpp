#include "common/language_codes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(LanguageCodes, CodesOfMatchingFilesWithoutRegardToCaseInNameOrder) {
    fs::path folder = fs::temp_directory_path() / ("codes-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "KORVIXZZ.lan");  // a folder is not a language file
    for (const char* name : {"KORVIXFR.lan", "korvixde.LAN", "KorvixEN.lan", "VelmorFR.lan", "KORVIXIT.txt"})
        std::ofstream(folder / name) << "x\r\n";
    EXPECT_EQ(LanguageCodesIn(folder.string(), "KORVIX"), (std::vector<std::string>{"de", "EN", "FR"}));
    EXPECT_EQ(LanguageCodesIn(folder.string(), "Velmor"), (std::vector<std::string>{"FR"}));
    EXPECT_TRUE(LanguageCodesIn((folder / "missing").string(), "KORVIX").empty());
    fs::remove_all(folder);
}
