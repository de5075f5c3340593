#include "common/phrase_table.h"
#include "compiler/compile_text.h"
#include "compiler/driver/labels.h"
#include "compiler/driver/memory_rule.h"
#include "compiler/files/text_file.h"
#include "compiler/text/basic_text.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The figure the summary's line gives after "NAME   :" ("Steps", "Registers").
int SummaryFigure(const std::string& listing, const std::string& name) {
    std::size_t at = listing.find(" " + name + " ");
    if (at == std::string::npos) return -1;
    std::size_t colon = listing.find(':', at);
    return std::atoi(listing.c_str() + colon + 1);
}

// The rows of the labels table that name one of the calculator's program labels (the user keys'
// rows name their key).
int ProgramLabelRows(const std::string& listing) {
    std::size_t table = listing.find("L A B E L S");
    if (table == std::string::npos) return 0;
    int rows = 0;
    for (std::size_t at = listing.find(" =>   ", table); at != std::string::npos; at = listing.find(" =>   ", at + 1)) {
        std::size_t end = listing.find("\r\n", at);
        std::string label = Trim(listing.substr(at + 6, end - at - 6));
        for (const char* pool : kLabelPool)
            if (label == Trim(pool)) ++rows;
    }
    return rows;
}

// The figures beside the texts are the listing's: its Steps and Registers, the rows of its labels
// table, the blocks of its memory warning; and each message is a line of the listing, as it words it.
TEST(CompileText, FiguresAndMessagesAreTheListings) {
    PhraseTable french;
    ASSERT_TRUE(french.LoadFile((fs::path(PROGRAM_DIR) / "KORVIXFR.lan").string()));
    for (const fs::path& path : SamplePrograms()) {
        SCOPED_TRACE(path.string());
        std::string source = ReadTextFile(path.string()).value_or("");
        CompiledText text = CompileText(source, OptionsLikeTheFixture("PROG.bas", "PROG", french));
        std::string listing = text.Listing();
        EXPECT_EQ(text.stepCount, SummaryFigure(listing, "Steps"));
        EXPECT_EQ(text.registerCount, SummaryFigure(listing, "Registers"));
        EXPECT_EQ(text.labelCount, ProgramLabelRows(listing));
        EXPECT_EQ(text.registerBlocks, RegisterBlocks(static_cast<std::size_t>(text.registerCount)));
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = listing.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(Trim(listing.substr(at, end - at)));
        for (const Diagnostic& diagnostic : text.diagnostics) {
            EXPECT_FALSE(diagnostic.listed.empty());
            EXPECT_NE(std::find(lines.begin(), lines.end(), diagnostic.listed), lines.end()) << diagnostic.listed;
        }
    }
}

TEST(CompileText, RegisterBlocksOfTheMemoryWarning) {
    struct Case {
        const char* source;
        int registers, blocks;
        bool memoryWarning;
    };
    for (const Case& c : {
             Case{"10 PRINT 1\r\n", 3, 0, false},
             Case{"10 LET A = 1\r\n", 4, 1, false},
             Case{"10 DIM A(7)\r\n20 LET A(1) = 2\r\n", 10, 1, false},
             Case{"10 DIM A(8)\r\n20 LET A(1) = 2\r\n", 11, 2, false},
             Case{"10 DIM A(48)\r\n20 LET A(1) = 2\r\n", 51, 6, true},
         }) {
        SCOPED_TRACE(c.source);
        CompiledText text = CompileText(c.source, OptionsLikeTheFixture("PROG.bas", "PROG", NumberedPhrases()));
        EXPECT_EQ(text.errorCount, 0);
        EXPECT_EQ(text.registerCount, c.registers);
        EXPECT_EQ(text.registerBlocks, c.blocks);
        EXPECT_EQ(text.warningCount > 0, c.memoryWarning);
        EXPECT_EQ(text.stepCount > StepsLeftBy(text.registerBlocks), c.memoryWarning);
    }
}

}  // namespace
