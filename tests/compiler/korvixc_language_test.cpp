#include "common/platform/file_names.h"
#include "common/settings_store.h"
#include "compiler/files/text_file.h"
#include "tests/common/scoped_environment.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/run_program.h"

#include <gtest/gtest.h>


namespace {

namespace fs = std::filesystem;

// korvixc without --lang speaks the language of Korvix's settings, wherever the store finds them.
class KorvixcLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        if (fs::exists(fs::path(PROGRAM_DIR) / "Korvix.ini")) GTEST_SKIP() << "Korvix.ini lies in the program directory";
        work = FreshTestFolder("language-work");
        windows = FreshTestFolder("language-windows");
        registry = FreshTestFolder("language-registry");
        Set("SystemRoot", windows.string());
        Set("WORKBENCH_REGISTRY_DIR", registry.string());
        source = (work / "P.bas").string();
        WriteTextFile(source, Lines({"10 END"}));
    }
    void Set(const std::string& name, const std::string& value) { environment.Set(name, value); }
    std::string Completion(std::vector<std::string> options = {}, const std::vector<std::string>& locale = kFrench) {
        options.insert(options.end(), {"--temp", work.string(), source});
        return RunBuiltProgram("korvixc", options, locale).out;
    }

    // Locales that ask for French and for English.
    static inline const std::vector<std::string> kFrench{"LC_ALL=", "LC_MESSAGES=", "LANG=fr_FR.UTF-8"};
    static inline const std::vector<std::string> kEnglish{"LC_ALL=", "LC_MESSAGES=", "LANG=en_GB.UTF-8"};

    fs::path work, windows, registry;
    std::string source;
    ScopedEnvironment environment;
};

TEST_F(KorvixcLanguage, FollowsTheStoredLanguageUnlessTheCommandLineNamesOne) {
    const std::string english = Completion({"--lang", "EN"});
    const std::string french = Completion({"--lang", "FR"});
    ASSERT_NE(english, french);
    EXPECT_EQ(Completion({"--lang=EN"}), english);
    EXPECT_EQ(Completion({"--lang", "en"}, kFrench), english);

    SettingsStore korvix(KorvixProfile(), PROGRAM_DIR);
    korvix.WriteSetting("Parametres", "Langue", "en", "Register");
    EXPECT_EQ(Completion({}, kFrench), english);
    EXPECT_EQ(Completion({"--lang", "FR"}, kEnglish), french);
    korvix.WriteSetting("Parametres", "Langue", "FR", "Register");
    EXPECT_EQ(Completion({}, kEnglish), french);

    // The Windows-directory file now holds the settings, with a blank language: the locale decides.
    WriteTextFile(JoinPath(windows.string(), "Korvix.ini"), "[Parametres]\r\nLangue=\r\n");
    EXPECT_EQ(Completion({}, kFrench), french);
    EXPECT_EQ(Completion({}, kEnglish), english);
}

// With no stored language the first of LC_ALL, LC_MESSAGES and LANG that is set decides: French
// for "fr...", English for anything else.
TEST_F(KorvixcLanguage, WithoutAStoredLanguageTheLocaleDecides) {
    const std::string english = Completion({"--lang", "EN"});
    const std::string french = Completion({"--lang", "FR"});
    struct Case {
        std::vector<std::string> locale;
        bool french;
    };
    for (const Case& c : {
             Case{{"LC_ALL=fr_FR.UTF-8", "LC_MESSAGES=en_US", "LANG=en_US"}, true},
             Case{{"LC_ALL=", "LC_MESSAGES=fr_CA", "LANG=en_US"}, true},
             Case{{"LC_ALL=", "LC_MESSAGES=", "LANG=fr_BE.UTF-8"}, true},
             Case{{"LC_ALL=C", "LC_MESSAGES=fr_FR", "LANG=fr_FR"}, false},
             Case{{"LC_ALL=", "LC_MESSAGES=de_DE", "LANG=fr_FR"}, false},
             Case{{"LC_ALL=", "LC_MESSAGES=", "LANG="}, false},
         }) {
        SCOPED_TRACE(c.locale[0] + " " + c.locale[1] + " " + c.locale[2]);
        EXPECT_EQ(Completion({}, c.locale), c.french ? french : english);
    }
}

// A language named on the command line must have its file: nothing is compiled without it.
TEST_F(KorvixcLanguage, ALanguageWithoutItsFileIsRefused) {
    ProgramRun run = RunBuiltProgram("korvixc", {"--lang", "XX", "--temp", work.string(), source});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "korvixc: no language file for XX\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(work / "P.log"));
    EXPECT_FALSE(fs::exists(work / "P.t58"));
    EXPECT_FALSE(fs::exists(work / "~P.t58"));
}

}  // namespace
