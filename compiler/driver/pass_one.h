#pragma once
#include <string_view>
#include <vector>

struct CompileSession;

// Collects jump targets, DIM arrays and strings, and USING formats before any code is generated.
void RunPassOne(CompileSession& session, const std::vector<std::string_view>& lines);
