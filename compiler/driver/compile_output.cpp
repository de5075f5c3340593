#include "compiler/driver/compile_output.h"

#include "compiler/driver/compile_session.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/instruction_text.h"

void CompileOutput::ListingLine(std::string_view line) {
    listing += line;
    listing += kCrLf;
}

namespace {

void RecordDiagnostic(const CompileSession& session, CompileOutput& output, int phrase, std::string_view tail,
                      DiagnosticSeverity severity, std::string_view listed) {
    // The phrase is trimmed already: only the tail can bring blanks at the end, and only an empty
    // phrase lets the tail's own blanks come first.
    std::string_view head = WithoutKindWord(session.Phrase(phrase));
    std::string_view rest = head.empty() ? TrimmedLeft(tail) : tail;
    std::string text;
    text.reserve(head.size() + rest.size());
    text += head;
    text += rest;
    text.resize(TrimmedRight(text).size());
    output.diagnostics.push_back({output.fileLine, output.basicLine, severity, phrase, std::move(text), std::string(Trimmed(listed))});
}

}  // namespace

void ListDriverMessage(CompileSession& session, CompileOutput& output, int blanks, int phrase,
                       DiagnosticSeverity severity, const std::string& tail) {
    std::size_t start = output.listing.size();
    output.listing.append(static_cast<std::size_t>(blanks), ' ');
    output.listing += session.Phrase(phrase);
    output.listing += tail;
    std::string_view listed = std::string_view(output.listing).substr(start);
    ++(severity == DiagnosticSeverity::Error ? session.errorCount : session.warningCount);
    RecordDiagnostic(session, output, phrase, tail, severity, listed);
    output.listing += kCrLf;
}

void ListPendingMessage(CompileSession& session, CompileOutput& output, bool evenWhenBlank) {
    if (evenWhenBlank || !Trimmed(session.PendingMessage).empty()) {
        output.ListingLine(session.PendingMessage);
        RecordDiagnostic(session, output, session.pendingPhrase, session.pendingTail, session.pendingSeverity,
                         session.PendingMessage);
    }
    session.ClearPendingMessage();
}

void EmitText(CompileSession& session, CompileOutput& output, std::string_view text) {
    session.stepCount += CountSteps(text);
    output.program += TrimmedLeft(text);
    output.program += kCrLf;
}

void AppendLineSeparator(std::string& program, std::string_view lineNumber) {
    // 45 dashes, then the words.
    constexpr std::string_view kHead = "--------------------------------------------- Basic Line ";
    program += kHead;
    program += lineNumber;
}

// "Basic Line" stands in columns 47 to 56 of a separator.
bool IsLineSeparator(std::string_view programLine) {
    return programLine.size() >= 56 && programLine.compare(46, 10, "Basic Line") == 0;
}
