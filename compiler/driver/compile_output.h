#pragma once
#include "compiler/driver/diagnostic.h"

#include <string>
#include <string_view>
#include <vector>

struct CompileSession;

// What a compilation writes as it goes: the listing, the temporary program file, and every
// message line of the listing once more as a diagnostic, in the listing's order.
struct CompileOutput {
    std::string listing;
    std::string program;
    std::vector<Diagnostic> diagnostics;
    // Where the messages written now belong: the file line and the BASIC line number of the line
    // being compiled (0 and empty at the end of the program).
    int fileLine = 0;
    std::string basicLine;

    void ListingLine(std::string_view line);
};

// A message of the driver, written at once: `blanks` blanks, the phrase and `tail`, counted as an
// error or a warning.
void ListDriverMessage(CompileSession& session, CompileOutput& output, int blanks, int phrase,
                       DiagnosticSeverity severity, const std::string& tail = {});
// The message a statement left in PendingMessage, when it is not blank (or even then, for a label
// that could not be defined); PendingMessage is then empty.
void ListPendingMessage(CompileSession& session, CompileOutput& output, bool evenWhenBlank = false);

// Counts the program steps of a text and writes it, leading blanks removed, as one record.
void EmitText(CompileSession& session, CompileOutput& output, std::string_view text);

// The separator written before each source line's program text.
void AppendLineSeparator(std::string& program, std::string_view lineNumber);
bool IsLineSeparator(std::string_view programLine);
