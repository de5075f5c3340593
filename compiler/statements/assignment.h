#pragma once
#include <string>
#include <string_view>

struct CompileSession;

// LET in all its forms: numeric, register arithmetic, booleans, CALL values and strings.
std::string CompileLet(CompileSession& session, const std::string& statement);

// Removes the blanks inside the function calls of a value text.
std::string CompactFunctionCalls(std::string_view text);
