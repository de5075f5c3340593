#include "compiler/input.h"

#include "compiler/compile_session.h"

std::string CompileInput(CompileSession&, const std::string&) { return {}; }
