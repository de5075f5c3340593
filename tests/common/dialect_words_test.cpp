// The dialect table against the programs that read it: the compiler's statements and functions,
// Velmora's colouring, keyword list and keyword help files.
#include "common/dialect_lists.h"
#include "compiler/compile_text.h"
#include "compiler/driver/dispatch.h"
#include "compiler/expressions/functions.h"
#include "compiler/korvix_phrases.h"
#include "editor/core/keyword_help.h"
#include "editor/core/keywords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

std::string HelpFile(const char* language) {
    std::ifstream file(std::string(DATA_DIR) + "/" + KeywordHelpFileName(language), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

template <typename List>
bool Holds(const List& list, std::string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

bool HasHelpIn(const std::string& helpFile, std::string_view word) {
    return LookUpKeywordHelp(helpFile, word).HasHelp();
}

const char* const kLanguages[] = {"FR", "EN"};

TEST(DialectWords, EachWordHasOneRow) {
    std::set<std::string_view> words;
    for (const DialectWord& row : kDialectWords) EXPECT_TRUE(words.insert(row.word).second) << row.word;
}

TEST(DialectWords, EveryStatementTheDispatcherCompilesHasHelpInBothLanguagesAndIsColoured) {
    int statements = 0;
    for (const char* language : kLanguages) {
        std::string help = HelpFile(language);
        ASSERT_FALSE(help.empty()) << language;
        for (const DialectWord& row : kDialectWords) {
            if (!IsStatementKeyword(row.word)) continue;
            ++statements;
            EXPECT_TRUE(HasHelpIn(help, row.word)) << language << " " << row.word;
            EXPECT_TRUE(Holds(velmora::InstructionKeywords, row.word)) << row.word;
        }
    }
    EXPECT_GE(statements, 2 * 27);  // every statement of the dialect is in the table
}

// A statement word is a statement of the dispatcher exactly when its row names a compiler of it.
TEST(DialectWords, TheDispatcherCompilesTheRowsWithACompiler) {
    for (const DialectWord& row : kDialectWords) {
        bool dispatched = row.compiler != StatementCompiler::None && row.compiler != StatementCompiler::KeyRead;
        EXPECT_EQ(IsStatementKeyword(row.word), dispatched) << row.word;
    }
    for (const char* word : {"", "LE", "LETS", "let", "FRAC", "THEN", "INKEY"})
        EXPECT_FALSE(IsStatementKeyword(word)) << word;
}

// A word the keyword list offers is compiled: a statement line of it draws no "unknown statement"
// warning, and INKEY, which the list offers as «Var = INKEY», compiles cleanly in that form.
TEST(DialectWords, EveryWordTheKeywordListOffersCompiles) {
    for (std::string_view word : velmora::KeywordListEntries) {
        SCOPED_TRACE(std::string(word));
        bool keyRead = word.starts_with("INKEY");
        std::string source =
            keyRead ? "10 K = " + std::string(word) + "\r\n20 END\r\n" : "10 " + std::string(word) + "\r\n";
        CompiledText compiled = CompileText(source, CompileOptions{});
        for (const Diagnostic& diagnostic : compiled.diagnostics) EXPECT_NE(diagnostic.phrase, kPhraseUnknownStatement);
        if (keyRead) {
            EXPECT_EQ(compiled.errorCount + compiled.warningCount, 0);
        }
    }
    // The check itself: a word no statement has is reported.
    CompiledText unknown = CompileText("10 PRONT\r\n", CompileOptions{});
    ASSERT_EQ(unknown.diagnostics.size(), 1u);
    EXPECT_EQ(unknown.diagnostics[0].phrase, kPhraseUnknownStatement);
}

// The help column is what the keyword help files hold, in both languages.
TEST(DialectWords, TheHelpColumnIsTheHelpFiles) {
    for (const char* language : kLanguages) {
        std::string help = HelpFile(language);
        for (const DialectWord& row : kDialectWords)
            EXPECT_EQ(HasHelpIn(help, row.word), row.In(kHelp)) << language << " " << row.word;
    }
}

// Velmora gives help for every word it colours or offers.
TEST(DialectWords, EveryColouredOrOfferedWordHasHelp) {
    for (const DialectWord& row : kDialectWords) {
        if (row.In(kColouredWord | kColouredFunction | kOffered)) {
            EXPECT_TRUE(row.In(kHelp)) << row.word;
        }
    }
}

TEST(DialectWords, AWordIsColouredOneWayAtMost) {
    for (const DialectWord& row : kDialectWords)
        EXPECT_FALSE(row.In(kColouredWord) && row.In(kColouredFunction)) << row.word;
}

// The lists that differ on purpose: FRC is compiled but neither coloured nor explained by the help,
// TAB and DATE$ are coloured but the compiler has no call of that name.
TEST(DialectWords, TheListsDifferWhereTheyShould) {
    EXPECT_TRUE(IsFunctionName("FRC"));
    EXPECT_FALSE(Holds(velmora::FunctionKeywords, "FRC"));
    for (const char* word : {"TAB", "DATE$"}) {
        EXPECT_TRUE(Holds(velmora::FunctionKeywords, word)) << word;
        EXPECT_FALSE(IsFunctionName(word)) << word;
    }
}

// The compiler's function lists: only functions are called, and every list of the translators
// is one of called names.
TEST(DialectWords, TheFunctionListsHoldFunctions) {
    for (const DialectWord& row : kDialectWords) {
        SCOPED_TRACE(std::string(row.word));
        EXPECT_EQ(IsFunctionName(row.word), row.In(kCalled));
        if (row.In(kCalled)) {
            EXPECT_EQ(row.kind, WordKind::Function);
        }
        if (row.In(kWholeCall | kCompacted | kKeyAfterArgument)) {
            EXPECT_TRUE(row.In(kCalled));
        }
        if (row.kind == WordKind::Function && row.keys != nullptr) {
            EXPECT_EQ(FunctionKey(row.word), row.keys);
        }
    }
    EXPECT_EQ(FunctionKey("SGN"), "OP 10");
    EXPECT_EQ(FunctionKey("DATE"), "DATE");
    EXPECT_EQ(FunctionKey("GOTO"), "GOTO");  // a statement's keys are not a function's
}

TEST(DialectWords, TheDrawnListsKeepTheTableOrder) {
    constexpr auto offered = DialectWordsIn<kOffered>();
    std::size_t row = 0;
    for (std::string_view word : offered) {
        while (row < std::size(kDialectWords) && kDialectWords[row].word != word) ++row;
        EXPECT_LT(row, std::size(kDialectWords)) << word << " out of order";
    }
    EXPECT_EQ(offered.front(), "CALL");
    EXPECT_EQ(LongestDialectWord<IsInDialectList<kOffered>>(), 6u);
}

}  // namespace
