#pragma once
#include <string>

struct CompileSession;

// Keys of an expression with two or more directly nested parentheses. `remainder` is the
// operator-spaced expression ending in one blank.
std::string TranslateNestedExpression(CompileSession& session, const std::string& remainder);
