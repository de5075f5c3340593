#include "compiler/compile_text.h"
#include "compiler/files/text_file.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> SamplePrograms() {
    std::vector<fs::path> programs;
    for (const char* folder : {"examples", "tests/compiler/golden", "tests/compiler/semantics"})
        for (const auto& entry : fs::directory_iterator(fs::path(SOURCE_DIR) / folder))
            if (entry.path().extension() == ".bas") programs.push_back(entry.path());
    return programs;
}

CompileOptions OptionsLikeTheFixture(const std::string& sourcePath, const std::string& name, const PhraseTable& phrases) {
    CompileOptions options;
    options.sourcePath = sourcePath;
    options.programName = name;
    options.caption = "KORVIX";
    options.clock = [] { return LocalDateTime{2026, 12, 20, 9, 5, 7}; };
    options.phrases = &phrases;
    return options;
}

// The compile command writes exactly the texts of the compilation in memory.
TEST(CompileText, GivesTheTextsTheCompileCommandWrites) {
    const PhraseTable phrases = NumberedPhrases();
    std::vector<fs::path> programs = SamplePrograms();
    ASSERT_GT(programs.size(), 30u);
    for (const fs::path& path : programs) {
        SCOPED_TRACE(path.string());
        std::string source = ReadTextFile(path.string()).value_or("");
        std::string name = path.stem().string();
        CompiledProgram files = CompileSource(source, name);
        fs::path sourcePath = fs::path(files.result.listingPath).replace_extension(".bas");
        CompiledText text = CompileText(source, OptionsLikeTheFixture(sourcePath.string(), name, phrases));
        EXPECT_EQ(text.Listing(), files.listing);
        EXPECT_EQ(text.temporaryProgram, files.temporary);
        EXPECT_EQ(text.programFile, files.program);
        EXPECT_EQ(text.errorCount, files.result.errorCount);
        EXPECT_EQ(text.warningCount, files.result.warningCount);
        EXPECT_EQ(text.stepCount, files.result.stepCount);
        EXPECT_EQ(text.completionMessage, files.result.completionMessage);
        EXPECT_EQ(text.diagnostics.size(), files.result.diagnostics.size());
    }
}

// A variable of the environment set for the test's time.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Compiling in memory writes nothing: neither into TEMP nor into the working folder, which here
// cannot be written anyway.
TEST(CompileText, TouchesNoFile) {
    fs::path temp = FreshTestFolder("temp");
    fs::path work = FreshTestFolder("work");
    ScopedVariable tempVariable("TEMP", temp.string());
    ScopedVariable tmpdirVariable("TMPDIR", temp.string());
    fs::path started = fs::current_path();
    fs::permissions(work, fs::perms::owner_read | fs::perms::owner_exec);
    fs::current_path(work);
    const PhraseTable phrases = NumberedPhrases();
    int errors = 0;
    for (const fs::path& path : SamplePrograms()) {
        std::string source = ReadTextFile((started / path).string()).value_or("");
        CompiledText text = CompileText(source, OptionsLikeTheFixture("PROG.bas", "PROG", phrases));
        EXPECT_FALSE(text.Listing().empty());
        errors += text.errorCount;
    }
    fs::current_path(started);
    fs::permissions(work, fs::perms::owner_all);
    EXPECT_GT(errors, 0);  // the faulty goldens went through their messages too
    EXPECT_TRUE(fs::is_empty(temp));
    EXPECT_TRUE(fs::is_empty(work));
}

}  // namespace
