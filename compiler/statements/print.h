#pragma once
#include <string>

struct CompileSession;

// PRINT: numbers, texts, USING formats and TAB as printer operations.
std::string CompilePrint(CompileSession& session, const std::string& statement);
