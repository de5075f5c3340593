#pragma once
#include <array>
#include <optional>
#include <string>

struct CompileSession;

// The comparison operators in the order a statement looks for them: two-character operators
// first, so that "<=" is not read as "<".
using OperatorOrder = std::array<const char*, 6>;
extern const OperatorOrder kIfOperatorOrder;
extern const OperatorOrder kDoOperatorOrder;

struct ComparisonOperator {
    std::string text;      // "<>", "=", ...
    std::size_t position;  // where it stands in the condition
};

// The first operator of `order` that occurs in the condition.
std::optional<ComparisonOperator> FindComparison(const std::string& condition, const OperatorOrder& order);

// Keys that compare left with right and jump to the label written after them when the comparison
// holds. A leading NOT of the left operand negates the operator. The operands are translated in
// source order: left first.
std::string ComparisonKeys(CompileSession& session, const std::string& left, const std::string& op,
                           const std::string& right);

// The text without its leading "NOT " words (any letter case); each one flips `negated`.
std::string WithoutNot(const std::string& text, bool& negated);

// " IFF nn" + label, or " INV IFF nn" + label when the jump is taken on a clear flag.
std::string FlagTest(CompileSession& session, bool jumpWhenClear, const std::string& flag, const std::string& label);
