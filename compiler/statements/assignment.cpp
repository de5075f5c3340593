// LET name = value: numbers, register arithmetic («LET X = X + 1»), booleans, CALL values, strings.
#include "compiler/statements/assignment.h"

#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/expressions/expression.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/devices.h"
#include "compiler/statements/let_string.h"
#include "compiler/statements/let_target.h"
#include "compiler/text/basic_text.h"

#include <optional>

namespace {

std::string AssignFlag(CompileSession& session, const std::string& name, const std::string& value) {
    std::string flag = FlagNumber(session, name);
    if (value == "0" || value == "FALSE") return "INV STF " + flag;
    if (value == "1" || value == "TRUE") return "STF " + flag;
    session.ReportError(7, kPhraseStatementSyntax);
    return {};
}

// «X = CALL(A:ML#2)»: the library program's result, in parentheses, is stored.
std::string AssignCall(CompileSession& session, const LetTarget& target, std::string value) {
    std::size_t open = value.find('(');
    if (open != std::string::npos) value[open] = ' ';
    std::size_t close = value.find(')');
    if (close != std::string::npos) value[close] = ' ';
    std::string call = CompileCall(session, Trim(value) + " ");
    if (call.empty()) return {};
    // The index set-up comes first, as for every other value, or ST* 00 would use a stale pointer.
    return target.setup + "( " + call + " )" + target.store;
}

bool IsStringValue(const std::string& statement, const std::string& value) {
    if (value.find('"') != std::string::npos && !StartsWith(value, "DATE") && !StartsWith(value, "TIME")) return true;
    return statement.find('&') != std::string::npos || Contains(statement, "CHR");
}

// «X = X + n» and its relatives as the calculator's register arithmetic; nullopt when the value
// is not of that form.
std::optional<std::string> RegisterArithmetic(CompileSession& session, const LetTarget& target,
                                              std::string_view value) {
    const std::string& name = target.name;
    if (value.find('(') != std::string_view::npos || !Contains(value, name)) return std::nullopt;
    std::string rest;
    if (StartsWith(value, name)) {
        std::size_t blank = value.find(' ');
        if (value.substr(0, blank) != name) return std::nullopt;
        rest = blank == std::string::npos ? std::string() : Trim(value.substr(blank));
    } else {
        std::size_t at = value.find(name);
        if (Trim(value.substr(at)) != name) return std::nullopt;
        rest = Trim(value.substr(0, at));
    }
    std::size_t op = std::string::npos;
    for (char candidate : {'+', '-', '/', '*'}) {
        op = rest.find(candidate);
        if (op != std::string::npos) break;
    }
    if (op == std::string::npos) return std::nullopt;
    std::string operand;
    std::string operatorText;
    if (op == 0) {
        std::size_t blank = rest.find(' ');
        if (blank == std::string::npos) return std::nullopt;
        operand = Trim(rest.substr(blank + 1));
        operatorText = rest.substr(0, blank);
    } else {
        // The operand stands before the operator: only + and * may change sides.
        operand = Trim(rest.substr(0, op));
        operatorText = Trim(rest.substr(op));
        if (operatorText == "-" || operatorText == "/") return std::nullopt;
    }
    if (!IsNumeric(operand)) return std::nullopt;
    std::string reg = TwoDigitNumber(target.reg);
    bool byOne = target.reg < 10 && operand == "1";
    if (operatorText == "+") return byOne ? "OP 2" + reg.substr(1) : TranslateExpression(session, operand) + " SUM " + reg;
    if (operatorText == "-")
        return byOne ? "OP 3" + reg.substr(1) : TranslateExpression(session, operand) + " INV SUM " + reg;
    if (operatorText == "*") return TranslateExpression(session, operand) + " PRD " + reg;
    if (operatorText == "/") return TranslateExpression(session, operand) + " INV PRD " + reg;
    return std::nullopt;
}

}  // namespace

std::string CompileLet(CompileSession& session, const std::string& statement) {
    std::string_view body = statement.size() >= 4 ? std::string_view(statement).substr(3) : std::string_view();
    std::size_t equals = body.find('=');
    if (equals == std::string::npos) {
        session.ReportError(7, kPhraseMissingEquals);
        return {};
    }
    std::string name = Trim(body.substr(0, equals));
    std::string value = CompactFunctionCalls(body.substr(equals + 1));
    if (name.find('%') != std::string::npos) return AssignFlag(session, name, Trim(value));

    int errorsBefore = session.errorCount;
    std::optional<LetTarget> target = SettleTarget(session, name);
    if (!target) {
        // An index expression the translator refused has its message already.
        if (session.errorCount == errorsBefore) session.ReportError(7, kPhraseStatementSyntax);
        return {};
    }
    if (StartsWith(value, "CALL")) return AssignCall(session, *target, value);
    if (IsStringValue(statement, value)) return CompileStringValue(session, *target, value);

    if (target->IsPlain()) {
        std::optional<std::string> arithmetic = RegisterArithmetic(session, *target, Trimmed(value));
        if (arithmetic) return *arithmetic;
        // «A$ = B$» between declared strings copies all four registers, not only the first.
        if (target->HoldsText() && target->RegisterCount(session) > 1 && IsStringOperand(Trim(value)))
            return CopyString(session, *target, Trim(value));
    }
    return target->Stored(TranslateExpression(session, value));
}
