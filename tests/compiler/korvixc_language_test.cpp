#include "common/platform/file_names.h"
#include "common/settings_store.h"
#include "compiler/text_file.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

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
    void TearDown() override {
        for (auto& [name, value] : saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    void Set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    std::string Completion(std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--temp", work.string(), source});
        return RunBuiltProgram("korvixc", options).out;
    }

    fs::path work, windows, registry;
    std::string source;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(KorvixcLanguage, FollowsTheStoredLanguageUnlessTheCommandLineNamesOne) {
    const std::string english = Completion({"--lang", "EN"});
    const std::string french = Completion({"--lang", "FR"});
    ASSERT_NE(english, french);
    EXPECT_EQ(Completion(), french);

    SettingsStore korvix(KorvixProfile(), PROGRAM_DIR);
    korvix.WriteSetting("Parametres", "Langue", "en", "Register");
    EXPECT_EQ(Completion(), english);
    EXPECT_EQ(Completion({"--lang", "FR"}), french);

    WriteTextFile(JoinPath(windows.string(), "Korvix.ini"), "[Parametres]\r\nLangue=\r\n");
    EXPECT_EQ(Completion(), french);  // the Windows-directory file now holds the settings, blank means French
}

}  // namespace
