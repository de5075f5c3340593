#include "compiler/assignment.h"

#include "compiler/compile_session.h"

std::string CompileLet(CompileSession&, const std::string&) { return {}; }
std::string CompactFunctionCalls(const std::string& text) { return text; }
