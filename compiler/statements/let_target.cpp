// LET name = ..., LET name(index) = ...: the register an assignment stores its value in.
#include "compiler/statements/let_target.h"

#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/expressions/expression.h"
#include "compiler/expressions/functions.h"
#include "compiler/korvix_phrases.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/instruction_text.h"

namespace {

constexpr int kStringRegisters = 4;

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

}  // namespace

std::string LetTarget::Stored(std::string value) const {
    // A value that reads another element through register 00 leaves 00 pointing at that one: the
    // value is worked out first and waits in t while the target's own address is set up.
    if (kind == Kind::VariableElement) {
        std::string keys = CollapseBlanks(value);
        std::size_t reads = Occurrences(keys, "RC* 00");
        if (reads > Occurrences(keys, Trim(setup) + " RC* 00")) return value + " X/T" + setup + "X/T" + store;
    }
    // Mostly there is nothing to set up: the value's own text takes the store.
    if (setup.empty()) {
        value += store;
        return value;
    }
    std::string keys;
    keys.reserve(setup.size() + value.size() + store.size());
    keys += setup;
    keys += value;
    keys += store;
    return keys;
}

bool LetTarget::HoldsText() const { return name.find('$') != std::string::npos; }

int LetTarget::RegisterCount(const CompileSession& session) const {
    return reg < 0 ? 1 : NamedRegisters(session, name, reg);
}

int NamedRegisters(const CompileSession& session, const std::string& name, long reg) {
    if (reg < 0) return 0;
    int count = 0;
    while (count < kStringRegisters && static_cast<std::size_t>(reg + count) < session.Regs.size() &&
           session.Regs[static_cast<std::size_t>(reg + count)] == name)
        ++count;
    return count;
}

std::string RegisterDigits(long reg) {
    std::string number = TwoDigitNumber(reg);
    if (number.size() > 1 && number[0] == '0') number.erase(0, 1);
    std::string keys;
    for (char digit : number) keys += (keys.empty() ? "" : " ") + std::string(1, digit);
    return keys;
}

bool IsComputedElement(std::string_view name) {
    std::string_view text = Trimmed(name);
    std::size_t open = text.find('(');
    if (open == 0 || open == std::string_view::npos || !EndsWith(text, ")") || IsFunctionName(text.substr(0, open)))
        return false;
    // The element's own parenthesis closes the text: «X(I))» is no element.
    int depth = 0;
    for (std::size_t at = open; at + 1 < text.size(); ++at) {
        if (text[at] == '(') ++depth;
        if (text[at] == ')' && --depth == 0) return false;
    }
    std::string_view index = Trimmed(text.substr(open + 1, text.size() - open - 2));
    return !IsNumeric(index) && !IsIndexName(index);
}

std::optional<LetTarget> SettleTarget(CompileSession& session, const std::string& name) {
    if (name.empty() || name.find(',') != std::string::npos) return std::nullopt;
    std::optional<LetTarget> settled(std::in_place);
    LetTarget& target = *settled;
    target.name = name;
    std::size_t open = name.find('(');
    if (open == std::string::npos) {
        target.reg = session.Regs.FindOrAppend(name);
        target.store = " STO ";
        AppendRegisterNumber(target.store, target.reg);
        return settled;
    }
    std::size_t close = name.rfind(')');
    if (close < open) close = std::string::npos;
    std::string_view index = Trimmed(std::string_view(name).substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1));
    if (index.empty()) return std::nullopt;
    bool appended = false;
    if (IsNumeric(index)) {
        target.kind = LetTarget::Kind::ConstantElement;
        target.reg = session.Regs.FindOrAppend(name, &appended);
        if (appended) session.ReportWarning(9, kPhraseUndeclaredElement, " " + name);
        target.store = " STO ";
        AppendRegisterNumber(target.store, target.reg);
        return settled;
    }
    target.kind = LetTarget::Kind::VariableElement;
    if (!IsIndexName(index)) {
        std::optional<std::string> indexKeys = IndexExpressionKeys(session, index);
        if (!indexKeys) return std::nullopt;
        target.setup = " " + *indexKeys + " SBR " + ArrayLabel(session, name.substr(0, open)) + " ";
        target.store = " ST* 00";
        return settled;
    }
    long indexRegister = session.Regs.FindOrAppend(std::string(index), &appended);
    if (appended && Contains(index, "(")) session.ReportWarning(9, kPhraseNestedIndex);
    target.setup = " RCL " + TwoDigitNumber(indexRegister) + " SBR " + ArrayLabel(session, name.substr(0, open)) + " ";
    target.store = " ST* 00";
    return settled;
}
