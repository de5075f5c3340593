#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

struct CompileSession;

// The comparison operators in the order a statement looks for them: two-character operators
// first, so that "<=" is not read as "<".
using OperatorOrder = std::array<std::string_view, 6>;
extern const OperatorOrder kIfOperatorOrder;
extern const OperatorOrder kDoOperatorOrder;

struct ComparisonOperator {
    std::string_view text;  // "<>", "=", ...
    std::size_t position;   // where it stands in the condition
};

// The first operator of `order` that occurs in the condition.
std::optional<ComparisonOperator> FindComparison(std::string_view condition, const OperatorOrder& order);

// Keys that compare left with right and jump to the label written after them when the comparison
// holds. A leading NOT of the left operand negates the operator. The operands are translated in
// source order: left first.
std::string ComparisonKeys(CompileSession& session, std::string_view left, std::string_view op,
                           std::string_view right);

// The text without its leading "NOT " words (any letter case), trimmed; each one flips `negated`.
std::string_view WithoutNot(std::string_view text, bool& negated);

// " IFF nn" + label, or " INV IFF nn" + label when the jump is taken on a clear flag.
std::string FlagTest(CompileSession& session, bool jumpWhenClear, std::string_view flag, std::string_view label);

// Where a keyword written in capitals first stands in a statement written in any letter case;
// npos when it is absent.
std::size_t FindKeyword(std::string_view text, std::string_view keyword);
