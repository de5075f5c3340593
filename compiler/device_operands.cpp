#include "compiler/device_operands.h"

#include "compiler/basic_text.h"
#include "compiler/compile_session.h"
#include "compiler/expression.h"

std::optional<std::string> TranslateOperand(CompileSession& session, const std::string& text) {
    int errorsBefore = session.errorCount;
    std::string keys = TranslateExpression(session, text);
    if (session.errorCount != errorsBefore) return std::nullopt;
    return keys;
}

bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::optional<std::string> RecalledRegister(const std::string& keys) {
    if (!StartsWith(keys, "RCL ")) return std::nullopt;
    std::string reg = keys.substr(4);
    if (!IsDigits(reg)) return std::nullopt;
    return reg;
}
