// The language files of each program come in pairs, French and English: both have a line for every
// phrase the program's catalogue names, none of them empty, and the same number of lines, so that
// a phrase added to one file is added to the other at the same index.
#include "common/phrase_table.h"
#include "compiler/korvix_phrases.h"
#include "editor/velmora_phrases.h"
#include "emulator/orvane_phrases.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct LanguageFilePair {
    const char* french;        // in data/
    const char* english;
    std::vector<int> indices;  // every phrase index of the program's catalogue
};

std::vector<int> IndicesBelow(int count) {
    std::vector<int> indices(static_cast<std::size_t>(count));
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

// The indices below the count but one, which the catalogue leaves unnamed.
std::vector<int> IndicesBelowBut(int count, int unnamed) {
    std::vector<int> indices = IndicesBelow(count);
    indices.erase(indices.begin() + unnamed);
    return indices;
}

const std::vector<LanguageFilePair> kPairs = {
    {"OrvaneFR.lan", "OrvaneEN.lan", IndicesBelow(orvane::kOrvanePhraseCount)},
    {"KORVIXFR.lan", "KORVIXEN.lan", IndicesBelowBut(kKorvixPhraseCount, kKorvixEmptyLine)},
    {"VelmorFR.lan", "VelmorEN.lan", IndicesBelow(velmora::kVelmoraPhraseCount)},
};

std::string FileBytes(const std::string& name) {
    std::ifstream file(std::string(DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Lines ended by CR LF, with no lone CR or LF and no byte that cp1252 leaves undefined.
void ExpectCp1252WithCrLf(const std::string& name, const std::string& bytes) {
    ASSERT_FALSE(bytes.empty()) << name << " is missing or empty";
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name << " does not end its last line";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << name << ": lone CR at " << i;
        }
        if (c == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << ": lone LF at " << i;
        }
        bool undefined = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
        EXPECT_FALSE(undefined || (c < 0x20 && c != '\r' && c != '\n')) << name << ": byte " << int(c) << " at " << i;
    }
}

TEST(LanguageFilePairs, BothLanguagesHoldEveryPhraseOfTheCatalogue) {
    for (const LanguageFilePair& pair : kPairs) {
        SCOPED_TRACE(std::string(pair.french) + " / " + pair.english);
        std::string frenchBytes = FileBytes(pair.french), englishBytes = FileBytes(pair.english);
        ExpectCp1252WithCrLf(pair.french, frenchBytes);
        ExpectCp1252WithCrLf(pair.english, englishBytes);
        std::vector<std::string> french = SplitLines(frenchBytes), english = SplitLines(englishBytes);
        EXPECT_EQ(french.size(), english.size());
        for (int index : pair.indices) {
            ASSERT_LT(static_cast<std::size_t>(index), std::min(french.size(), english.size())) << "phrase " << index;
            EXPECT_FALSE(french[static_cast<std::size_t>(index)].empty()) << "French phrase " << index;
            EXPECT_FALSE(english[static_cast<std::size_t>(index)].empty()) << "English phrase " << index;
        }
    }
}

}  // namespace
