// IF and loop conditions: a = b, a <> b, a < b, a > b, a <= b, a >= b, NOT a ..., a flag = TRUE.
#include "compiler/statements/conditions.h"

#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/expressions/expression.h"
#include "compiler/text/basic_text.h"

namespace {

// The calculator compares the display x with the test register t: X:T moves the first operand
// into t, and EQ or GE (or their INV forms) test x against it.
struct ComparisonTemplate {
    std::string_view op;
    std::string_view negation;
    bool rightFirst;  // the right operand goes into t
    std::string_view test;
};

constexpr std::array<ComparisonTemplate, 6> kComparisons = {{
    {"=", "<>", false, " EQ"},
    {"<>", "=", true, " INV EQ"},
    {"<=", ">", false, " GE"},
    {">=", "<", true, " GE"},
    {"<", ">=", true, " INV GE"},
    {">", "<=", false, " INV GE"},
}};

const ComparisonTemplate* TemplateOf(std::string_view op) {
    for (const ComparisonTemplate& t : kComparisons)
        if (op == t.op) return &t;
    return nullptr;
}

}  // namespace

const OperatorOrder kIfOperatorOrder = {"<>", ">=", "<=", ">", "<", "="};
const OperatorOrder kDoOperatorOrder = {"<>", "<=", ">=", "<", ">", "="};

std::optional<ComparisonOperator> FindComparison(std::string_view condition, const OperatorOrder& order) {
    for (std::string_view op : order) {
        std::size_t at = condition.find(op);
        if (at != std::string_view::npos) return ComparisonOperator{op, at};
    }
    return std::nullopt;
}

std::string_view WithoutNot(std::string_view text, bool& negated) {
    std::string_view rest = Trimmed(text);
    while (StartsWithIgnoringCase(rest, "NOT ")) {
        rest = Trimmed(rest.substr(4));
        negated = !negated;
    }
    return rest;
}

std::string ComparisonKeys(CompileSession& session, std::string_view left, std::string_view op,
                           std::string_view right) {
    bool negated = false;
    std::string_view operand = WithoutNot(left, negated);
    const ComparisonTemplate* comparison = TemplateOf(op);
    if (negated) comparison = TemplateOf(comparison->negation);
    std::string leftKeys = TranslateExpression(session, operand);
    std::string rightKeys = TranslateExpression(session, right);
    std::string& keys = comparison->rightFirst ? rightKeys : leftKeys;
    keys += " X:T ";
    keys += comparison->rightFirst ? leftKeys : rightKeys;
    keys += comparison->test;
    return std::move(keys);
}

std::string FlagTest(CompileSession& session, bool jumpWhenClear, std::string_view flag, std::string_view label) {
    std::string keys = jumpWhenClear ? " INV IFF " : " IFF ";
    keys += FlagNumber(session, flag);
    keys += label;
    return keys;
}

// The text's characters are compared as capitals, looked up: the keywords are ASCII, and no
// other character than their small and capital letters has an ASCII capital for its capital.
std::size_t FindKeyword(std::string_view text, std::string_view keyword) {
    if (keyword.size() > text.size()) return std::string_view::npos;
    if (keyword.empty()) return 0;
    for (std::size_t at = 0; at + keyword.size() <= text.size(); ++at) {
        if (UpperChar(text[at]) != keyword[0]) continue;
        std::size_t k = 1;
        while (k < keyword.size() && UpperChar(text[at + k]) == keyword[k]) ++k;
        if (k == keyword.size()) return at;
    }
    return std::string_view::npos;
}
