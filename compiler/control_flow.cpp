#include "compiler/control_flow.h"

#include "compiler/compile_session.h"

std::string CompileIf(CompileSession&, const std::string&) { return {}; }
std::string CompileOnGoto(CompileSession&, const std::string&) { return {}; }
std::string CompileFor(CompileSession&, const std::string&, const std::string&) { return {}; }
std::string CompileDo(CompileSession&, const std::string&, const std::string&) { return {}; }

std::string CloseFor(CompileSession& session) {
    if (session.ForNext.empty()) return " ";
    std::string text = " " + session.ForNext.back();
    session.ForNext.pop_back();
    return text;
}

std::string CloseDo(CompileSession& session) {
    if (session.DoLoop.empty()) return " ";
    std::string text = " " + session.DoLoop.back();
    session.DoLoop.pop_back();
    return text;
}
