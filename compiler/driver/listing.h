#pragma once
#include <string>

struct CompileSession;
struct LocalDateTime;

// A rule of 60 "=".
extern const std::string kRule;

// The five header lines of the listing.
std::string ListingHeader(const std::string& caption, const LocalDateTime& now, const std::string& sourcePath);

// Step count and the maps of registers, flags and labels, appended to `out`; or as a text.
void AppendListingSummary(const CompileSession& session, std::string& out);
std::string ListingSummary(const CompileSession& session);

// The program file: the temporary program without its line separators.
std::string ProgramFileText(const std::string& temporaryProgram);

// Text of the completion message box.
std::string CompletionMessage(const CompileSession& session);
