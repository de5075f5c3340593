#pragma once
#include <optional>
#include <string>

struct CompileSession;
struct CompileOutput;

// Compiles one statement (trimmed, followed by one blank) by its keyword. Returns the text to emit,
// or nullopt when nothing is written for the statement at all. Driver messages go straight to the
// listing; statement compilers leave theirs in PendingMessage.
std::optional<std::string> DispatchStatement(CompileSession& session, CompileOutput& output,
                                             const std::string& statement);
