#pragma once
#include <string_view>
#include <vector>

struct CompileSession;
struct CompileOutput;

// Translates the source line by line: echo, line checks, labels, separators, statements, messages.
// fileLines[i] is the line of the file that lines[i] stands on, for the diagnostics.
void RunPassTwo(CompileSession& session, CompileOutput& output, const std::vector<std::string_view>& lines,
                const std::vector<int>& fileLines);

// The loop-closing checks at the end of the source.
void CheckLoopsClosed(CompileSession& session, CompileOutput& output);

// A warning when the program's steps and registers exceed the calculator's memory.
void CheckMemoryFits(CompileSession& session, CompileOutput& output);
