// Orvane speaks Korvix's language: the language stored in Korvix's settings, else the locale's;
// a language without its file speaks English. Its phrases fill in their values.
#include "common/platform/file_names.h"
#include "common/settings_store.h"
#include "compiler/files/text_file.h"
#include "emulator/orvane_phrases.h"
#include "tests/common/scoped_environment.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/run_program.h"

#include <gtest/gtest.h>


namespace {

namespace fs = std::filesystem;

TEST(OrvanePhrases, FillPhraseReplacesEachNumberedPlace) {
    struct Case {
        const char* phrase;
        std::vector<std::string> values;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{
             {"stopped after %1 steps at step %2", {"1000", "12"}, "stopped after 1000 steps at step 12"},
             {"%2 before %1", {"a", "b"}, "b before a"},
             {"%1%1", {"x"}, "xx"},
             {"100% of %1", {"it"}, "100% of it"},  // a % before no number stays
             {"%3 is missing", {"a"}, "%3 is missing"},
             {"ends in %", {"a"}, "ends in %"},
             {"%0 and %1", {"a"}, "%0 and a"},
         }) {
        EXPECT_EQ(orvane::FillPhrase(c.phrase, c.values), c.text) << c.phrase;
    }
}

class OrvaneLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        if (fs::exists(fs::path(PROGRAM_DIR) / "Korvix.ini")) GTEST_SKIP() << "Korvix.ini lies in the program directory";
        windows = FreshTestFolder("orvane-language-windows");
        registry = FreshTestFolder("orvane-language-registry");
        Set("SystemRoot", windows.string());
        Set("WORKBENCH_REGISTRY_DIR", registry.string());
    }
    void Set(const std::string& name, const std::string& value) { environment.Set(name, value); }
    static void StoreKorvixLanguage(const std::string& code) {
        SettingsStore(KorvixProfile(), PROGRAM_DIR).WriteSetting("Parametres", "Langue", code, "Register");
    }
    static ProgramRun Orvane(const std::vector<std::string>& arguments, const std::vector<std::string>& locale) {
        return RunBuiltProgram("orvane", arguments, locale);
    }

    static inline const std::vector<std::string> kFrench{"LC_ALL=", "LC_MESSAGES=", "LANG=fr_FR.UTF-8"};
    static inline const std::vector<std::string> kEnglish{"LC_ALL=", "LC_MESSAGES=", "LANG=en_GB.UTF-8"};

    fs::path windows, registry;
    ScopedEnvironment environment;
};

TEST_F(OrvaneLanguage, HelpAndMessagesFollowKorvixsLanguageElseTheLocale) {
    const std::string frenchHelp = "Utilisation : orvane --run FICHIER.t58";
    const std::string englishHelp = "Usage: orvane --run FILE.t58";
    struct Case {
        const char* stored;  // Korvix's Langue; nullptr: none stored
        const std::vector<std::string>* locale;
        bool french;
    };
    for (const Case& c : {
             Case{nullptr, &kFrench, true},
             Case{nullptr, &kEnglish, false},
             Case{"en", &kFrench, false},
             Case{"FR", &kEnglish, true},
             Case{"DE", &kFrench, false},  // no OrvaneDE.lan: English
         }) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + " " + c.locale->back());
        if (c.stored) StoreKorvixLanguage(c.stored);
        ProgramRun help = Orvane({"--help"}, *c.locale);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out.rfind(c.french ? frenchHelp : englishHelp, 0), 0u) << help.out;
        ProgramRun wrong = Orvane({"--bogus"}, *c.locale);
        EXPECT_EQ(wrong.exitCode, 2);
        std::string message = c.french ? "orvane: argument inconnu --bogus\n" : "orvane: unknown argument --bogus\n";
        EXPECT_EQ(wrong.err.rfind(message, 0), 0u) << wrong.err;
    }
}

// The phrases are cp1252: a UTF-8 terminal gets them converted.
TEST_F(OrvaneLanguage, AccentsReachAUtf8TerminalConverted) {
    StoreKorvixLanguage("FR");
    ProgramRun help = Orvane({"--help"}, {"LC_ALL=C.UTF-8"});
    EXPECT_NE(help.out.find("Ex\xC3\xA9" "cute le programme"), std::string::npos) << help.out;
    ProgramRun plain = Orvane({"--help"}, {"LC_ALL=C"});
    EXPECT_NE(plain.out.find("Ex\xE9" "cute le programme"), std::string::npos) << plain.out;
}

}  // namespace
