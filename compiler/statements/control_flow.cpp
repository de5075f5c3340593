// IF condition THEN target, IF condition THEN GOTO target, IF condition GOTO target.
#include "compiler/statements/control_flow.h"

#include "compiler/driver/compile_session.h"
#include "compiler/driver/dispatch.h"
#include "compiler/driver/jump_targets.h"
#include "compiler/driver/labels.h"
#include "compiler/expressions/expression.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/conditions.h"
#include "compiler/text/basic_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::size_t npos = std::string::npos;

// The words that end an IF condition, in the order they are looked for; the target is the text
// after the first blank of the text from `targetFrom` characters into the word on.
struct ConditionEnd {
    std::string_view word;
    std::size_t targetFrom;
};
constexpr std::array<ConditionEnd, 3> kConditionEnds = {{{"THEN GOTO", 5}, {"THEN", 0}, {"GOTO", 0}}};

std::string SyntaxError(CompileSession& session) {
    session.ReportError(7, kPhraseStatementSyntax);
    return {};
}

// "X% = TRUE", "X% <> 0": a flag compared with a truth value.
std::string FlagComparison(CompileSession& session, std::string_view left, std::string_view op,
                           std::string_view right, std::string_view label) {
    if (op != "=" && op != "<>") return SyntaxError(session);
    bool truth;
    if (right == "1" || right == "TRUE") {
        truth = true;
    } else if (right == "0" || right == "FALSE") {
        truth = false;
    } else {
        return SyntaxError(session);
    }
    bool negated = false;
    std::string_view flag = WithoutNot(left, negated);
    if (negated) truth = !truth;
    bool jumpWhenSet = (op == "=") == truth;
    return FlagTest(session, !jumpWhenSet, flag, label);
}

// «PRINT X», «LET P = 0», «END» where THEN takes a line or a label: a statement word first, or
// an assignment. A label of such a name is taken only where a line of the program defines it.
bool ReadsAsStatement(const CompileSession& session, std::string_view target) {
    if (session.targetsCollected && IsDefinedTarget(session, target)) return false;
    std::string_view word = target.substr(0, target.find(' '));
    return IsStatementKeyword(Upper(word)) || target.find('=') != std::string_view::npos;
}

}  // namespace

std::string CompileIf(CompileSession& session, const std::string& statement) {
    std::string_view rest = std::string_view(statement).substr(std::min<std::size_t>(3, statement.size()));
    std::size_t end = npos;
    std::string_view jump;
    bool afterThen = false;
    for (const ConditionEnd& word : kConditionEnds) {
        end = FindKeyword(rest, word.word);
        if (end == npos) continue;
        jump = rest.substr(end + word.targetFrom);
        afterThen = word.word == "THEN";
        break;
    }
    if (end == npos) return SyntaxError(session);
    // Without a target the jump would take whatever label the next key is given.
    std::size_t blank = jump.find(' ');
    if (blank == npos || Trimmed(jump.substr(blank + 1)).empty()) return SyntaxError(session);
    std::string_view target = Trimmed(jump.substr(blank + 1));
    if (afterThen && ReadsAsStatement(session, target)) {
        session.ReportError(7, kPhraseStatementAfterThen, " " + std::string(target));
        return {};
    }
    if (!CheckTargetsDefined(session, {target})) return {};
    std::string label = ReferenceLabel(session, "", jump);
    if (label.empty()) return {};  // no label left; ReferenceLabel said so

    std::string_view condition = Trimmed(rest.substr(0, end));
    if (std::optional<ComparisonOperator> op = FindComparison(condition, kIfOperatorOrder)) {
        std::string_view left = Trimmed(condition.substr(0, op->position));
        std::string_view right = Trimmed(condition.substr(op->position + op->text.size()));
        if (left.ends_with('%')) return FlagComparison(session, left, op->text, right, label);
        std::string keys = ComparisonKeys(session, left, op->text, right);
        keys += label;
        return keys;
    }
    if (!condition.ends_with('%')) return SyntaxError(session);
    bool negated = false;
    std::string_view flag = WithoutNot(condition, negated);
    return FlagTest(session, negated, flag, label);
}
