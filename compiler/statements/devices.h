#pragma once
#include <string>

struct CompileSession;

// SOUND, CALL, CHAIN, SET, SWAP and DIM (pass 2: DIM declares and checks, it writes no program).
std::string CompileSound(CompileSession& session, const std::string& statement);
std::string CompileCall(CompileSession& session, const std::string& statement);
std::string CompileChain(CompileSession& session, const std::string& statement);
std::string CompileSet(CompileSession& session, const std::string& statement);
std::string CompileSwap(CompileSession& session, const std::string& statement);
std::string CompileDim(CompileSession& session, const std::string& statement);
