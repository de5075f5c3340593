#include "common/language.h"
#include "common/phrase_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("phrases-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(PhraseTable, LinesByZeroBasedIndexAndEmptyBeyond) {
    auto folder = FreshFolder("lines");
    std::ofstream(folder / "KORVIXEN.lan", std::ios::binary) << "zero\r\n\r\ntwo \xE9\r\n";
    PhraseTable phrases;
    ASSERT_TRUE(LoadKorvixPhrases(phrases, folder.string(), "EN"));
    EXPECT_EQ(phrases.Phrase(0), "zero");
    EXPECT_EQ(phrases.Phrase(1), "");
    EXPECT_EQ(phrases.Phrase(2), "two \xE9");
    EXPECT_EQ(phrases.Phrase(3), "");
    EXPECT_EQ(phrases.Phrase(-1), "");
}

TEST(PhraseTable, FileNameMatchedWithoutRegardToCase) {
    auto folder = FreshFolder("case");
    std::ofstream(folder / "korvixfr.LAN", std::ios::binary) << "bonjour\r\n";
    PhraseTable phrases;
    ASSERT_TRUE(LoadKorvixPhrases(phrases, folder.string(), "fr"));
    EXPECT_EQ(phrases.Phrase(0), "bonjour");
}

TEST(PhraseTable, MissingFileLeavesTheTableEmpty) {
    auto folder = FreshFolder("missing");
    std::filesystem::create_directory(folder / "KORVIXFR.lan");
    PhraseTable fromFolder;
    EXPECT_FALSE(LoadKorvixPhrases(fromFolder, folder.string(), "FR"));
    PhraseTable phrases;
    phrases.Assign({"old"});
    EXPECT_FALSE(LoadKorvixPhrases(phrases, folder.string(), "DE"));
    EXPECT_EQ(phrases.size(), 0u);
}

// The code names the file as it stands: a short one keeps its padding blanks, even a blank one.
TEST(PhraseTable, ShortCodesNameFilesWithBlanks) {
    auto folder = FreshFolder("short");
    std::ofstream(folder / "KORVIXFR.lan", std::ios::binary) << "french\r\n";
    std::ofstream(folder / "VelmorE .lan", std::ios::binary) << "padded\r\n";
    PhraseTable phrases;
    EXPECT_FALSE(LoadKorvixPhrases(phrases, folder.string(), ""));
    EXPECT_FALSE(LoadKorvixPhrases(phrases, folder.string(), "  "));
    EXPECT_FALSE(LoadVelmoraPhrases(phrases, folder.string(), ""));
    ASSERT_TRUE(LoadVelmoraPhrases(phrases, folder.string(), "E"));
    EXPECT_EQ(phrases.Phrase(0), "padded");
}

TEST(LanguageCode, TwoCharactersAndFrenchWhenBlank) {
    EXPECT_EQ(NormaliseLanguageCode("ENGLISH"), "EN");
    EXPECT_EQ(NormaliseLanguageCode("E"), "E ");
    EXPECT_EQ(NormaliseLanguageCode("  "), "FR");
    EXPECT_EQ(NormaliseLanguageCode(""), "FR");
}

TEST(SplitLines, AcceptsCrLfAndLoneLineEnds) {
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(SplitLines("").empty());
}

}  // namespace

#include "common/platform/cp1252.h"

namespace {

TEST(Cp1252, ConvertsBothWays) {
    EXPECT_EQ(Cp1252ToUtf8("termin\xE9" "e \x80 \x9C"), "termin\xC3\xA9" "e \xE2\x82\xAC \xC5\x93");
    EXPECT_EQ(Cp1252CodePoint(0x81), 0x81u);  // undefined bytes keep their value
    EXPECT_EQ(Cp1252Byte(0x20AC), 0x80);
    EXPECT_EQ(Cp1252Byte(0xE9), 0xE9);
    EXPECT_FALSE(Cp1252Byte(0x4E2D).has_value());
}

}  // namespace
