#pragma once
#include <string_view>
#include <vector>

struct CompileSession;

// What the program's lines define as jump targets: every line number, every label name and every
// key label (label statements and INPUT entries), read from every line before pass 2 compiles
// the first jump.
void CollectProgramTargets(CompileSession& session, const std::vector<std::string_view>& lines);

// Whether a line of the program defines the target (a label key or a key label, trimmed);
// always true when no program's targets were collected.
bool IsDefinedTarget(const CompileSession& session, std::string_view target);

// Reports the targets that no line defines, all of them in one message under the referencing
// line; false when there was any.
bool CheckTargetsDefined(CompileSession& session, const std::vector<std::string_view>& targets);
