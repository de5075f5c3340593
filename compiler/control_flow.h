#pragma once
#include <string>

struct CompileSession;

// IF, ON ... GOTO, FOR ... NEXT and the DO, WHILE and UNTIL loops.
std::string CompileIf(CompileSession& session, const std::string& statement);
std::string CompileOnGoto(CompileSession& session, const std::string& statement);
std::string CompileFor(CompileSession& session, const std::string& currentLine, const std::string& statement);
std::string CloseFor(CompileSession& session);
std::string CompileDo(CompileSession& session, const std::string& currentLine, const std::string& statement);
std::string CloseDo(CompileSession& session);
