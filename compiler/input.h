#pragma once
#include <string>

struct CompileSession;

// INPUT: prompts, user-key entries and lists of variables.
std::string CompileInput(CompileSession& session, const std::string& statement);
