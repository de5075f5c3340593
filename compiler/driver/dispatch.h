#pragma once
#include <optional>
#include <string>
#include <string_view>

struct CompileSession;
struct CompileOutput;

// Compiles one statement (trimmed, followed by one blank) by its keyword. Returns the text to emit,
// or nullopt when nothing is written for the statement at all. Driver messages go straight to the
// listing; statement compilers leave theirs in PendingMessage.
std::optional<std::string> DispatchStatement(CompileSession& session, CompileOutput& output,
                                             const std::string& statement);

// Whether the word (in capitals) is the keyword of a statement.
bool IsStatementKeyword(std::string_view word);
