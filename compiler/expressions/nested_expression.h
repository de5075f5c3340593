#pragma once
#include <string>
#include <string_view>

struct CompileSession;

// Keys of an expression with two or more directly nested parentheses. `remainder` is the
// operator-spaced expression ending in one blank.
std::string TranslateNestedExpression(CompileSession& session, std::string_view remainder);
