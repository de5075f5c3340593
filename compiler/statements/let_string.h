#pragma once
#include <string>

struct CompileSession;
struct LetTarget;

// Keys that store a string value (literals, CHR$(n), parts joined by "&", the empty string) in
// the target. Strings hold their text left-aligned and whole: a literal fills every register of
// the target, blank codes padding it to five characters a register.
std::string CompileStringValue(CompileSession& session, const LetTarget& target, const std::string& value);

// A string variable or element standing alone («B$», «N$(3)», «N$(I)»), not a CHR$ call.
bool IsStringOperand(const std::string& part);

// Copies a string operand into the target, register by register; registers of the target that
// the source lacks are cleared.
std::string CopyString(CompileSession& session, const LetTarget& target, const std::string& source);
