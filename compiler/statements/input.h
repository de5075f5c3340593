#pragma once
#include <string>
#include <string_view>

struct CompileSession;

// INPUT: prompts, user-key entries and lists of variables.
std::string CompileInput(CompileSession& session, const std::string& statement);

// The key label an INPUT statement defines («INPUT A:X», «INPUT "X="; B':X»), or empty.
std::string InputEntryKey(std::string_view statement);
