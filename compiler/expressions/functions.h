#pragma once
#include <optional>
#include <string>
#include <string_view>

struct CompileSession;

// The calculator key of a built-in function; any other text is its own key.
std::string FunctionKey(std::string_view name);

// Names that make a "name(...)" token a function call rather than an array element.
bool IsFunctionName(std::string_view head);

// " n n NOW" for a DATE or TIME layout, "ERRDATETIME" for an unknown layout, empty for other names.
std::string DateTimeCode(std::string_view name, std::string_view format);

// Keys of one call token "NAME(argument)", each piece starting with a blank; nullopt when the
// call fails the whole expression (an unknown date or time layout).
// `afterOtherKeys`: the call follows keys of the same expression, so an argument with an operator
// is grouped in parentheses rather than completed with "=".
std::optional<std::string> TranslateFunctionCall(CompileSession& session, std::string_view token,
                                                 bool afterOtherKeys = false);
