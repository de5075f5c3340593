#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "compiler/expressions/expression.h"  // TranslateOperand, RecalledRegister

struct CompileSession;

// Helpers the device and declaration statements share.

// True for a non-empty run of decimal digits: the only way a program, module or address number
// can be written, since the calculator keys those numbers digit by digit into fixed-width words.
bool IsDigits(std::string_view text);

// Keys of a CALL, CHAIN or SOUND operand; nullopt when the translator refused it, reported as the
// statement's invalid operand (kPhraseInvalidOperand and the operand, one error).
std::optional<std::string> TranslateDeviceOperand(CompileSession& session, std::string_view operand);
