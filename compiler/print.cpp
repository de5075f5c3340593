#include "compiler/print.h"

#include "compiler/compile_session.h"

std::string CompilePrint(CompileSession&, const std::string&) { return {}; }
