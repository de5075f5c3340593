/*
 * Follows a compiler message from its phrase to the line shown to the user. Phrases lose their
 * leading kind word, source lines are matched to their file lines, and a place and message are
 * joined into one line of text. Whole programs are then compiled to check the order, position and
 * severity of what is recorded. The session tests report a message first and list it afterwards,
 * because listing is what turns the pending message into listing text and a diagnostic, and then
 * clears it.
 */
#include "common/phrase_table.h"
#include "compiler/compile_text.h"
#include "compiler/driver/compile_output.h"
#include "compiler/driver/compile_session.h"
#include "compiler/driver/diagnostic.h"
#include "compiler/driver/source_lines.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Severity = DiagnosticSeverity;

// A kind word is a single word before the first colon, with blanks allowed around it; the colon
// and the blanks after it go too. Later colons stay, as in the phrase ending in 47:, and a colon
// with no word before it removes nothing.
TEST(Diagnostics, KindWordLeavesThePhrase) {
    struct Case {
        const char* phrase;
        const char* text;
    };
    // The \xE9 in the French rows is one byte, an accented e in Latin-1. The escape ends there
    // because the r after it is no hex digit.
    for (const Case& c : {
             Case{"Error: missing = sign", "missing = sign"},
             Case{"Erreur : signe = manquant", "signe = manquant"},
             Case{"Warning: line number not greater than the previous one", "line number not greater than the previous one"},
             Case{"Avertissement :   num\xE9ro de ligne non croissant", "num\xE9ro de ligne non croissant"},
             Case{"Error: too many labels, the calculator has only 47:", "too many labels, the calculator has only 47:"},
             // More than one word before the colon: the words name the fault.
             Case{"Syntax error:", "Syntax error:"},
             Case{"Erreur de syntaxe :", "Erreur de syntaxe :"},
             Case{"Invalid operand:", "Invalid operand:"},
             Case{"Malformed or repeated statement", "Malformed or repeated statement"},
             Case{": no word", ": no word"},
             Case{"   Error:", ""},
             Case{"", ""},
         }) {
        EXPECT_EQ(WithoutKindWord(c.phrase), c.text) << c.phrase;
    }
}

// Every phrase of the compiler's language files that opens with its kind loses exactly that.
TEST(Diagnostics, KindWordsOfTheLanguageFiles) {
    int prefixed = 0;
    for (const char* file : {"KORVIXEN.lan", "KORVIXFR.lan"}) {
        PhraseTable phrases;
        ASSERT_TRUE(phrases.LoadFile((std::filesystem::path(PROGRAM_DIR) / file).string()));
        for (int i = 0; i < static_cast<int>(phrases.size()); ++i) {
            const std::string& phrase = phrases.Phrase(i);
            // No phrase can start with two of these, so each one is counted at most once.
            for (const char* kind : {"Error: ", "Warning: ", "Erreur : ", "Avertissement : "}) {
                if (!phrase.starts_with(kind)) continue;
                EXPECT_EQ(WithoutKindWord(phrase), phrase.substr(std::string(kind).size())) << file << " " << i;
                ++prefixed;
            }
        }
    }
    // Without this lower bound the test would also pass if no phrase matched a prefix and nothing
    // had been compared.
    EXPECT_GT(prefixed, 40);
}

TEST(Diagnostics, PlaceAndMessage) {
    struct Case {
        Diagnostic diagnostic;
        const char* line;
    };
    for (const Case& c : {
             Case{{4, "40", Severity::Error, 33, "parenthesis not closed", ""}, "MEAN.bas:4: error: parenthesis not closed (line 40)"},
             Case{{12, "5", Severity::Warning, 36, "not greater", ""}, "MEAN.bas:12: warning: not greater (line 5)"},
             Case{{3, "", Severity::Error, 23, "a blank must", ""}, "MEAN.bas:3: error: a blank must"},
             Case{{0, "", Severity::Error, 18, "FOR loop still open", ""}, "MEAN.bas: error: FOR loop still open"},
             Case{{0, "", Severity::Warning, 45, "do not fit: 500 + 80 > 480", ""}, "MEAN.bas: warning: do not fit: 500 + 80 > 480"},
             Case{{7, "70", Severity::Error, 19, "", ""}, "MEAN.bas:7: error: (line 70)"},
         }) {
        // The two parts are joined with nothing between them, so the blanks in the expected line
        // have to come from the functions.
        EXPECT_EQ(DiagnosticPlace("MEAN.bas", c.diagnostic) + DiagnosticMessage(c.diagnostic), c.line);
    }
}

TEST(Diagnostics, FileLinesCountBlankLinesAndEveryLineEnd) {
    std::vector<int> fileLines;
    std::vector<std::string_view> lines = SourceLines("a\r\n\r\nb\n\rc\r\r\nd\n   \ne", &fileLines);
    EXPECT_EQ(lines, (std::vector<std::string_view>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(fileLines, (std::vector<int>{1, 3, 5, 7, 9}));
}

struct Expected {
    int fileLine;
    const char* basicLine;
    Severity severity;
    int phrase;
    const char* text;
};

void ExpectDiagnostics(const std::vector<Diagnostic>& got, const std::vector<Expected>& expected) {
    // The size check protects the indexing below. It returns from this helper only, so the calling
    // test continues.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        // Adds the index of the diagnostic to any failure inside the loop.
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].fileLine, expected[i].fileLine);
        EXPECT_EQ(got[i].basicLine, expected[i].basicLine);
        EXPECT_EQ(got[i].severity, expected[i].severity);
        EXPECT_EQ(got[i].phrase, expected[i].phrase);
        EXPECT_EQ(got[i].text, expected[i].text);
    }
}

// Driver messages, statement messages and the messages of the end of the program, in the order of
// the listing, each with its file line and BASIC line.
TEST(Diagnostics, EveryMessageOfTheListingInItsOrder) {
    PhraseTable english;
    ASSERT_TRUE(english.LoadFile((std::filesystem::path(PROGRAM_DIR) / "KORVIXEN.lan").string()));
    std::string source = "10 LET A = (1 + 2\r\n"
                         "\r\n"
                         "20 NEXT\n"
                         "\r"
                         "30 LET B = \"X\"\r"
                         "25 FOR I = 1 TO 3\r\n"
                         "x\r\n"
                         "4O PRINT 1\r\n"
                         "   \r\n"
                         "50 SLEEP Z\r\n";
    CompileOptions options;
    options.sourcePath = "/src/P.bas";
    options.programName = "P";
    options.phrases = &english;
    CompiledText compiled = CompileText(source, options);
    ExpectDiagnostics(compiled.diagnostics,
                      {
                          {1, "10", Severity::Error, 33, "parenthesis not closed"},
                          {3, "20", Severity::Error, 29, "NEXT without an open FOR"},
                          {5, "30", Severity::Warning, 34, "text assigned to a variable that is not a string (no $)"},
                          {6, "25", Severity::Warning, 36, "line number not greater than the previous one"},
                          {7, "", Severity::Error, 23, "a blank must separate the line number from the statement"},
                          {8, "", Severity::Error, 24, "line number is not a number"},
                          {10, "50", Severity::Error, 19, "Syntax error: Z"},
                          {0, "", Severity::Error, 18, "FOR loop still open at the end of the program"},
                      });
    EXPECT_EQ(compiled.errorCount, 6);
    EXPECT_EQ(compiled.warningCount, 2);
}

TEST(Diagnostics, TheTailFollowsThePhrase) {
    SessionFixture f;
    CompileOutput output;
    output.fileLine = 9;
    output.basicLine = "90";
    // The first argument is the indent: seven blanks precede P43 in the listing, while the
    // diagnostic text has none. Without a phrase table the text is just P, the number and the
    // tail.
    f.session.ReportError(7, 43, " 101");
    ListPendingMessage(f.session, output);
    EXPECT_EQ(output.listing, "       P43 101\r\n");
    ExpectDiagnostics(output.diagnostics, {{9, "90", Severity::Error, 43, "P43 101"}});
    EXPECT_EQ(output.diagnostics[0].listed, "P43 101");
    // Listing consumes the message, so it cannot be listed again under the next statement.
    EXPECT_EQ(f.session.PendingMessage, "");
}

// A later message of a statement replaces an earlier one: the listing shows the last, and so does
// its diagnostic, with the last one's kind.
TEST(Diagnostics, TheLastMessageOfAStatementIsTheOneListed) {
    SessionFixture f;
    CompileOutput output;
    output.fileLine = 2;
    output.basicLine = "20";
    f.session.ReportError(3, 31);
    // Indent, number and severity all come from this second call; nothing of P31 reaches the
    // output.
    f.session.ReportWarning(5, 38);
    ListPendingMessage(f.session, output);
    EXPECT_EQ(output.listing, "     P38\r\n");
    ExpectDiagnostics(output.diagnostics, {{2, "20", Severity::Warning, 38, "P38"}});
    // Nothing pending: nothing listed, nothing recorded.
    ListPendingMessage(f.session, output);
    // The output was not cleared between the calls, so the one entry is the P38 from the first.
    EXPECT_EQ(output.diagnostics.size(), 1u);
}

TEST(Diagnostics, MemoryWarningBelongsToTheEndOfTheProgram) {
    std::string source;
    // The numbers rise from 10 to 1000, which avoids the warning about line order. The 100
    // statements together are too large for the memory.
    for (int i = 1; i <= 100; ++i) source += std::to_string(i * 10) + " PRINT 12345\r\n";
    CompiledProgram compiled = CompileSource(source);
    // back() on an empty vector is undefined, so the test has to stop here if nothing was
    // recorded.
    ASSERT_FALSE(compiled.result.diagnostics.empty());
    const Diagnostic& last = compiled.result.diagnostics.back();
    EXPECT_EQ(last.fileLine, 0);
    EXPECT_EQ(last.basicLine, "");
    EXPECT_EQ(last.severity, Severity::Warning);
    EXPECT_EQ(last.phrase, 45);
    // Only the start is compared, since the figures after P45 depend on the size of the generated
    // program.
    EXPECT_TRUE(last.text.starts_with("P45 ")) << last.text;
}

}  // namespace
