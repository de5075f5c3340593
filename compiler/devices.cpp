#include "compiler/devices.h"

#include "compiler/compile_session.h"

std::string CompileSound(CompileSession&, const std::string&) { return {}; }
std::string CompileCall(CompileSession&, const std::string&) { return {}; }
std::string CompileChain(CompileSession&, const std::string&) { return {}; }
std::string CompileSet(CompileSession&, const std::string&) { return {}; }
std::string CompileSwap(CompileSession&, const std::string&) { return {}; }
std::string CompileDim(CompileSession&, const std::string&) { return {}; }
