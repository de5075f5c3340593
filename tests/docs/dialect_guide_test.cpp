#include "common/dialect_words.h"
#include "compiler/driver/dispatch.h"
#include "compiler/driver/labels.h"
#include "compiler/expressions/functions.h"
#include "editor/core/keywords.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/docs/guide_examples.h"

#include "tests/emulator/english_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifdef WITH_ORVANE
#include "emulator/machine/program.h"
#endif

void PrintTo(const GuideExample& example, std::ostream* os) {
    *os << example.entry << " (docs/dialect.md line " << example.firstLine << ")";
}

namespace {

const Guide& TheGuide() {
    static const Guide guide = DialectGuide();
    return guide;
}

std::vector<std::string> ProgramLines(const std::string& program) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < program.size();) {
        std::size_t end = program.find("\r\n", at);
        lines.push_back(program.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The statement of a source line: the text after the line number and its blank.
std::string StatementOf(const std::string& line) {
    std::size_t blank = std::min(line.find(' '), line.size());
    std::string statement = line.substr(blank);
    statement.erase(0, statement.find_first_not_of(' '));
    return statement;
}

// What a label line holds after its colon besides a remark: that part is never compiled.
std::string LostAfterLabel(const std::string& line) {
    std::string statement = StatementOf(line);
    if (!IsLabelStatement(statement) || IsFormatDeclaration(statement)) return {};
    std::string rest = statement.substr(statement.find(':') + 1);
    rest.erase(0, rest.find_first_not_of(' '));
    return rest.starts_with("REM ") ? std::string() : rest;
}

class GuideExampleTest : public ::testing::TestWithParam<GuideExample> {};

// The test of an example is named after its entry ("GOTO", "CHRDollar", "LessGreater"), with
// the example's place when an entry has more than one.
std::string ExampleName(const ::testing::TestParamInfo<GuideExample>& info) {
    const std::vector<GuideExample>& examples = TheGuide().examples;
    int same = 0;
    for (std::size_t i = 0; i < info.index; ++i) same += examples[i].entry == info.param.entry;
    std::string name = TestNameOf(info.param.entry);
    return same == 0 ? name : name + "_" + std::to_string(same + 1);
}

TEST_P(GuideExampleTest, CompilesAsTheGuideSays) {
    const GuideExample& example = GetParam();
    CompiledProgram compiled = CompileSource(example.program, "GUIDE");
    ASSERT_EQ(compiled.result.status, CompileStatus::Compiled);
    if (example.kind == "refused") {
        EXPECT_GT(compiled.result.errorCount, 0) << compiled.listing;
    } else if (example.kind == "warned") {
        EXPECT_EQ(compiled.result.errorCount, 0) << compiled.listing;
        EXPECT_GT(compiled.result.warningCount, 0) << compiled.listing;
    } else {
        ASSERT_EQ(example.kind, "") << "an example is \"basic\", \"basic refused\" or \"basic warned\"";
        EXPECT_EQ(compiled.result.errorCount, 0) << compiled.listing;
        EXPECT_EQ(compiled.result.warningCount, 0) << compiled.listing;
    }
}

// A whole program a reader can paste into a source file as it stands: every line numbered, and
// plain ASCII, the same bytes in the cp1252 of the source files as in the guide's UTF-8.
TEST_P(GuideExampleTest, IsAWholeProgramInPlainText) {
    const GuideExample& example = GetParam();
    std::vector<std::string> lines = ProgramLines(example.program);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        ASSERT_FALSE(line.empty()) << "a blank line in the example";
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line[0])) && line.find(' ') != std::string::npos) << line;
        for (char c : line) EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80) << line;
    }
}

// The guide says that the rest of a label line is not compiled: no example hides a statement
// there (a remark only).
TEST_P(GuideExampleTest, LeavesNoStatementAfterALabel) {
    const GuideExample& example = GetParam();
    if (!example.kind.empty()) return;
    for (const std::string& line : ProgramLines(example.program)) EXPECT_EQ(LostAfterLabel(line), "") << line;
}

#ifdef WITH_ORVANE
// What compiles cleanly is a program the emulator takes: every word known, every jump a label.
TEST_P(GuideExampleTest, LoadsInTheEmulator) {
    const GuideExample& example = GetParam();
    if (example.kind == "refused") return;
    CompiledProgram compiled = CompileSource(example.program, "GUIDE");
    orvane::LoadResult loaded = orvane::LoadProgramText(compiled.program);
    EXPECT_TRUE(loaded.program.has_value()) << (loaded.error ? EnglishText(orvane::DescribeLoadError(*loaded.error)) : "")
                                            << "\n" << compiled.program;
}
#endif

INSTANTIATE_TEST_SUITE_P(DialectGuide, GuideExampleTest, ::testing::ValuesIn(TheGuide().examples), ExampleName);

bool HasEntry(std::string_view word) {
    for (const GuideEntry& entry : TheGuide().entries)
        if (entry.name == word) return true;
    return false;
}

TEST(DialectGuide, IsThere) {
    EXPECT_GE(TheGuide().entries.size(), 60u);
    EXPECT_GE(TheGuide().examples.size(), 60u);
}

// Every word Velmora colours, offers in its keyword list or has help for is explained.
TEST(DialectGuide, HasAnEntryForEveryKeyword) {
    std::vector<std::string_view> words(velmora::InstructionKeywords.begin(), velmora::InstructionKeywords.end());
    words.insert(words.end(), velmora::FunctionKeywords.begin(), velmora::FunctionKeywords.end());
    words.insert(words.end(), velmora::KeywordListEntries.begin(), velmora::KeywordListEntries.end());
    for (std::string_view word : words) EXPECT_TRUE(HasEntry(word)) << word;
}

TEST(DialectGuide, EachEntryOnceWithAnExample) {
    std::map<std::string, int> examples;
    for (const GuideExample& example : TheGuide().examples)
        if (example.kind.empty()) ++examples[example.entry];
    std::set<std::string> seen;
    for (const GuideEntry& entry : TheGuide().entries) {
        EXPECT_TRUE(seen.insert(entry.name).second) << "two entries " << entry.name;
        EXPECT_GT(examples[entry.name], 0) << entry.name << " has no example";
    }
}

// The section of the guide that explains a word of each kind.
std::string_view SectionOf(WordKind kind) {
    switch (kind) {
    case WordKind::Statement: return "Statements";
    case WordKind::Word: return "Words used inside statements";
    case WordKind::Function: return "Functions";
    case WordKind::Constant: return "Constants";
    case WordKind::Operator: return "Operators";
    }
    return {};
}

// The guide and the dialect table hold the same words: one entry for each row, in the section of
// the row's kind.
TEST(DialectGuide, HasOneEntryForEachRowOfTheDialectTable) {
    std::map<std::string, std::string> sections;
    for (const GuideEntry& entry : TheGuide().entries) sections[entry.name] = entry.section;
    for (const DialectWord& row : kDialectWords) {
        auto entry = sections.find(std::string(row.word));
        if (entry == sections.end()) {
            ADD_FAILURE() << row.word << " has no entry";
            continue;
        }
        EXPECT_EQ(entry->second, SectionOf(row.kind)) << row.word;
        sections.erase(entry);
    }
    for (const auto& [name, section] : sections)
        ADD_FAILURE() << name << " (" << section << ") is no row of the dialect table";
}

// The entries under "Statements" are statements the compiler compiles (INKEY is an assignment
// of its own), those under "Functions" functions it knows.
TEST(DialectGuide, StatementsAndFunctionsAreTheCompilers) {
    int statements = 0;
    int functions = 0;
    for (const GuideEntry& entry : TheGuide().entries) {
        if (entry.section == "Statements") {
            ++statements;
            EXPECT_TRUE(IsStatementKeyword(entry.name) || entry.name.starts_with("INKEY")) << entry.name;
        }
        if (entry.section == "Functions") {
            ++functions;
            std::string name = entry.name.ends_with("$") ? entry.name.substr(0, entry.name.size() - 1) : entry.name;
            EXPECT_TRUE(IsFunctionName(name)) << entry.name;
        }
    }
    EXPECT_GE(statements, 27);
    EXPECT_GE(functions, 20);
}

}  // namespace
