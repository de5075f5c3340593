#pragma once
#include <optional>
#include <string>

struct CompileSession;

// The calculator key of a built-in function; any other text is its own key.
std::string FunctionKey(const std::string& name);

// Names that make a "name(...)" token a function call rather than an array element.
bool IsFunctionName(const std::string& head);

// " n n NOW" for a DATE or TIME layout, "ERRDATETIME" for an unknown layout, empty for other names.
std::string DateTimeCode(const std::string& name, const std::string& format);

// Keys of one call token "NAME(argument)", each piece starting with a blank; nullopt when the
// call fails the whole expression (an unknown date or time layout).
// `afterOtherKeys`: the call follows keys of the same expression, so an argument with an operator
// is grouped in parentheses rather than completed with "=".
std::optional<std::string> TranslateFunctionCall(CompileSession& session, const std::string& token,
                                                 bool afterOtherKeys = false);
