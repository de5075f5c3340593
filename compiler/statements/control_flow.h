#pragma once
#include <string>
#include <string_view>

struct CompileSession;

// GOTO and GOSUB (verb "GTO" or "SBR"), IF, ON ... GOTO and ON ... GOSUB, FOR ... NEXT and the
// DO, WHILE and UNTIL loops.
std::string CompileJump(CompileSession& session, std::string_view verb, const std::string& statement);
std::string CompileIf(CompileSession& session, const std::string& statement);
// ON: ON ... GOTO or ON ... GOSUB by its jump word; an ON with neither is refused.
std::string CompileOn(CompileSession& session, const std::string& statement);
std::string CompileOnGoto(CompileSession& session, const std::string& statement);
std::string CompileOnGosub(CompileSession& session, const std::string& statement);
std::string CompileFor(CompileSession& session, const std::string& currentLine, const std::string& statement);
std::string CloseFor(CompileSession& session);
std::string CompileDo(CompileSession& session, const std::string& currentLine, const std::string& statement);
std::string CloseDo(CompileSession& session);

// The jump word of an ON statement, "GOTO" or "GOSUB" as written, whichever comes first; empty
// when it has neither.
std::string_view OnJumpWord(std::string_view statement);
