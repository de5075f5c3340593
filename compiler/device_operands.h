#pragma once
#include <optional>
#include <string>

struct CompileSession;

// Helpers the device and declaration statements share.

// Keys of an operand, or nullopt when the translator reported an error: its message then stands
// and the statement counts that one error only.
std::optional<std::string> TranslateOperand(CompileSession& session, const std::string& text);

// True for a non-empty run of decimal digits: the only way a program, module or address number
// can be written, since the calculator keys those numbers digit by digit into fixed-width words.
bool IsDigits(const std::string& text);

// Register number of a plain variable recall "RCL nn", or nullopt for any other keys.
std::optional<std::string> RecalledRegister(const std::string& keys);
