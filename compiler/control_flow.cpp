#include "compiler/control_flow.h"

#include "compiler/basic_text.h"
#include "compiler/compile_session.h"
#include "compiler/conditions.h"
#include "compiler/expression.h"
#include "compiler/labels.h"
#include "compiler/messages.h"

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

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        pieces.push_back(Trim(text.substr(start, comma == npos ? npos : comma - start)));
        if (comma == npos) return pieces;
        start = comma + 1;
    }
}

}  // namespace

std::string CompileIf(CompileSession& session, const std::string& statement) {
    std::string_view rest = std::string_view(statement).substr(std::min<std::size_t>(3, statement.size()));
    std::size_t end = npos;
    std::string_view jump;
    for (const ConditionEnd& word : kConditionEnds) {
        end = FindKeyword(rest, word.word);
        if (end == npos) continue;
        jump = rest.substr(end + word.targetFrom);
        break;
    }
    if (end == npos) return SyntaxError(session);
    // Without a target the jump would take whatever label the next key is given.
    std::size_t blank = jump.find(' ');
    if (blank == npos || Trimmed(jump.substr(blank + 1)).empty()) return SyntaxError(session);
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

std::string CompileOnGoto(CompileSession& session, const std::string& statement) {
    std::string rest = From(statement, 4);
    std::size_t blank = rest.find(' ');
    if (blank == npos) return {};
    std::string selector = rest.substr(0, blank);
    std::string list = rest.substr(blank + 1);
    std::size_t go = list.find("GOTO");
    if (go == npos) return {};  // "ON GOTO 100": no selector
    list = go + 5 < list.size() ? list.substr(go + 5) : std::string();
    for (std::size_t more; (more = list.find("GOTO")) != npos;) list.erase(more, 5);

    std::string keys = " " + TranslateExpression(session, selector) + " X/T";
    bool anyTarget = false;
    std::vector<std::string> targets = SplitAtCommas(list);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // An empty place ("100,,300") jumps nowhere: its number falls through to the next line.
        if (targets[i].empty()) continue;
        // The leading blank makes the whole target the label key, blanks and all.
        std::string label = ReferenceLabel(session, "", " " + targets[i]);
        if (label.empty()) continue;
        keys += " " + TranslateExpression(session, std::to_string(i + 1)) + " EQ" + label;
        anyTarget = true;
    }
    return anyTarget ? keys : std::string();
}
