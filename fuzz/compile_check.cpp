#include "fuzz/compile_check.h"

#include "common/phrase_table.h"
#include "compiler/compile_text.h"
#include "compiler/driver/compile_session.h"
#include "compiler/expressions/expression.h"
#include "compiler/text/basic_text.h"
#include "fuzz/checked_lines.h"

#include <optional>
#include <vector>

namespace {

const std::string kRuleLine = std::string(60, '=') + "\r\n";

// Phrase n reads "P<n>", so every message leaves a line in the listing.
const PhraseTable& NumberedPhrases() {
    static const PhraseTable table = [] {
        std::vector<std::string> lines;
        for (int i = 0; i < 100; ++i) lines.push_back("P" + std::to_string(i));
        PhraseTable phrases;
        phrases.Assign(lines);
        return phrases;
    }();
    return table;
}

bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

// Whether the program file holds every line of the temporary program but those with "Basic Line"
// in columns 47 to 56, in their order. Lines end at CR LF; the lines between two separators are
// compared as one run.
bool IsWithoutSeparators(std::string_view programFile, std::string_view program) {
    std::size_t start = 0, kept = 0, run = 0;  // the run of kept lines starts at `run`
    auto keepRun = [&](std::size_t end) {
        std::size_t size = end - run;
        if (programFile.substr(kept, size) != program.substr(run, size)) return false;
        kept += size;
        return true;
    };
    while (start < program.size()) {
        std::size_t end = start;
        while ((end = program.find('\n', end)) != std::string_view::npos && (end == start || program[end - 1] != '\r')) ++end;
        std::size_t next = end == std::string_view::npos ? program.size() : end + 1;
        std::size_t size = (end == std::string_view::npos ? program.size() : end - 1) - start;
        bool separator = size >= 56 && program.substr(start + 46, 10) == "Basic Line";
        if (separator) {
            if (!keepRun(start)) return false;
            run = next;
        }
        start = next;
    }
    return keepRun(program.size()) && kept == programFile.size();
}

// Lines of the file: CR LF, a lone CR and a lone LF each end one; a last line may have no end.
// Each LF and each CR not before an LF ends a line.
int FileLineCount(std::string_view source) {
    int count = 0;
    for (std::size_t at = source.find('\n'); at != std::string_view::npos; at = source.find('\n', at + 1)) ++count;
    for (std::size_t at = source.find('\r'); at != std::string_view::npos; at = source.find('\r', at + 1))
        if (at + 1 == source.size() || source[at + 1] != '\n') ++count;
    bool lastEnded = !source.empty() && (source.back() == '\r' || source.back() == '\n');
    return count + (source.empty() || lastEnded ? 0 : 1);
}

std::string CheckTexts(const CompiledText& compiled) {
    const std::string& temporary = compiled.temporaryProgram;
    if (compiled.listingHead.compare(0, kRuleLine.size(), kRuleLine) != 0) return "the listing does not open with its rule";
    if (compiled.listingTail != kRuleLine) return "the listing does not end with its rule after the program";
    if (!temporary.empty() && !EndsWith(temporary, "\r\n")) return "the temporary program's last line is cut";
    if (!IsWithoutSeparators(compiled.programFile, temporary))
        return "the program file is not the temporary program without separators";
    return {};
}

// Each diagnostic is a message line of the listing, in the listing's order: its text stands
// there, its file line follows the one before, and the messages of the end come last.
std::string CheckDiagnostics(const CompiledText& compiled, const std::string& source) {
    int errors = 0, warnings = 0, previousLine = 0;
    bool atTheEnd = false;
    int lines = FileLineCount(source);
    std::size_t at = 0;
    for (const Diagnostic& diagnostic : compiled.diagnostics) {
        ++(diagnostic.severity == DiagnosticSeverity::Error ? errors : warnings);
        if (diagnostic.fileLine == 0) {
            atTheEnd = true;
            if (!diagnostic.basicLine.empty()) return "a message of the end of the program names a BASIC line";
        } else if (atTheEnd || diagnostic.fileLine < previousLine || diagnostic.fileLine > lines) {
            return "a diagnostic's file line is out of order or beyond the file";
        }
        previousLine = diagnostic.fileLine;
        at = FindText(compiled.listingHead, diagnostic.text, at);
        if (at == std::string::npos) return "a diagnostic's text is not in the listing, or not in its order";
        at += diagnostic.text.size();
    }
    if (errors > compiled.errorCount || warnings > compiled.warningCount) return "more diagnostics than counted messages";
    return {};
}

std::string TranslateInSessionAndCheck(CompileSession& session, const std::string& expression) {
    session.Reset();
    std::string keys = TranslateExpression(session, expression);
    if (keys.find('\r') != std::string::npos || keys.find('\n') != std::string::npos)
        return "the keys of an expression hold a line break";
    bool holdsText = expression.find('"') != std::string::npos;
    if (keys.empty() && session.errorCount == 0 && !holdsText) return "an expression gave no keys and no error";
    if (session.errorCount + session.warningCount > 0 && session.PendingMessage.empty())
        return "a counted message left no text";
    return {};
}

}  // namespace

std::string CompileAndCheck(const std::string& source) {
    CompileOptions options;
    options.sourcePath = "/fuzz/PROG.bas";
    options.programName = "PROG";
    options.caption = "Korvix";
    options.clock = [] { return LocalDateTime{2024, 2, 29, 23, 59, 58}; };
    options.phrases = &NumberedPhrases();
    CompiledText compiled = CompileText(source, options);
    std::string failure = CheckTexts(compiled);
    return failure.empty() ? CheckDiagnostics(compiled, source) : failure;
}

std::string TranslateAndCheck(const std::string& expression) {
    CompileSession session(NumberedPhrases());
    return TranslateInSessionAndCheck(session, expression);
}

std::string TranslateEveryLineAndCheck(const std::string& source, CheckedLines* checked) {
    // One session for all the lines, reset before each: as fresh as a new one, without building
    // its tables anew for every line. Made at the first line to translate: mostly, every
    // line of a fuzzer's input has been translated before.
    std::optional<CompileSession> session;
    std::string expression;
    std::size_t start = 0;
    for (int lines = 0; start < source.size() && lines < 200; ++lines) {
        std::size_t end = source.find('\n', start);
        if (end == std::string::npos) end = source.size();
        std::string_view line = std::string_view(source).substr(start, end - start);
        std::size_t blank = line.find(' ');
        start = end + 1;
        std::string_view text = blank == std::string_view::npos ? line : line.substr(blank + 1);
        if (checked && checked->Contains(text)) continue;
        expression.assign(text);
        if (!session) session.emplace(NumberedPhrases());
        std::string failure = TranslateInSessionAndCheck(*session, expression);
        if (!failure.empty()) return failure;
        if (checked) checked->Add(text);
    }
    return {};
}
