#pragma once
#include <optional>
#include <string>
#include <string_view>

struct CompileSession;

// BASIC expression -> keys that leave its value in the display. A single variable gives exactly
// "RCL nn"; a result with an operator or "YX" is " keys =". Empty after an error (PendingMessage set).
std::string TranslateExpression(CompileSession& session, std::string_view text);

// Text -> printer codes: " d d" for each character the printer has (one quote at each end dropped).
std::string EncodeText(std::string_view text);

// Keys of an operand, or nullopt when the translator reported an error: its message then stands
// and the statement counts that one error only.
std::optional<std::string> TranslateOperand(CompileSession& session, std::string_view text);

// Register number of a plain variable recall "RCL nn", or nullopt for any other keys.
std::optional<std::string> RecalledRegister(std::string_view keys);

// Appends the keys of a number to `out`: one word a character; "E" becomes "EE" inside
// parentheses (ended by INV EE, so the display keeps its format), signs become "+/-".
void AppendNumberKeys(std::string& out, std::string_view number);

// A register's number as TwoDigitNumber writes it ("07", "12"), appended to `out`.
void AppendRegisterNumber(std::string& out, long reg);

// Label of the subroutine of the array named `arrayName` (key "name(n)"); empty, and an error
// reported, when no DIM declared it.
std::string ArrayLabel(CompileSession& session, std::string_view arrayName);

// An element's index that is a variable's name (or empty), not an expression to compute.
bool IsIndexName(std::string_view index);

// «X(I)», «X(J + 1)»: an element whose index is no number, reached through its array's
// subroutine rather than being a register of its own.
bool HasVariableIndex(std::string_view name);

// Keys leaving an index expression's value in the display without completing the operations
// pending before it; nullopt after the translator's error.
std::optional<std::string> IndexExpressionKeys(CompileSession& session, std::string_view index);

// Keys leaving an expression's value in the display as one group, as an index or an exponent
// needs it: neither completing nor joining the operations pending before it. nullopt after the
// translator's error.
std::optional<std::string> GroupedKeys(CompileSession& session, std::string_view expression);
