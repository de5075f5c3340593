// LET name$ = "text", CHR$(n), part & part or "": the keys that store a string value.
#include "compiler/statements/let_string.h"

#include "compiler/driver/compile_session.h"
#include "compiler/expressions/expression.h"
#include "compiler/expressions/functions.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/let_string_parts.h"
#include "compiler/statements/let_target.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/instruction_text.h"

#include <vector>

namespace {

constexpr std::size_t kRegisterCharacters = 5;
constexpr std::size_t kStringCharacters = 20;

// The printer codes of one register's piece; a piece of blanks is the number 0.
std::string PieceKeys(const std::string& piece) {
    std::string codes = Trim(EncodeText(piece));
    if (codes.find_first_not_of("0 ") == std::string::npos) return "0";
    return codes;
}

std::string StoreLine(const std::string& keys, long reg) { return keys + " STO " + TwoDigitNumber(reg) + kCrLf; }

// The text cut into pieces of five, one to each register of the target that bears its name;
// a target without a second register keeps its first piece and is warned about.
std::string LongLiteral(CompileSession& session, const LetTarget& target, const std::string& text) {
    std::string padded = PadWithBlanks(text, kStringCharacters);
    std::string lines;
    for (std::size_t k = 0; k * kRegisterCharacters < kStringCharacters; ++k) {
        long reg = target.reg + static_cast<long>(k);
        if (NamedRegisters(session, target.name, reg) > 0)
            lines += StoreLine(PieceKeys(padded.substr(k * kRegisterCharacters, kRegisterCharacters)), reg);
    }
    if (target.RegisterCount(session) < 2) session.ReportWarning(11, kPhraseStringInOneRegister, " " + target.name);
    return " " + lines;
}

}  // namespace

std::string StoreEmptyString(CompileSession& session, const LetTarget& target) {
    if (EndsWith(target.name, "$") && target.RegisterCount(session) > 1) {
        std::string keys = " 0";
        for (long k = 0; k < 4; ++k) keys += " STO " + TwoDigitNumber(target.reg + k);
        return keys;
    }
    // A variable element gets its index set-up too, or ST* 00 would store through a stale pointer.
    return target.setup + " 0" + target.store;
}

std::string StoreStringLiteral(CompileSession& session, const LetTarget& target, const std::string& part) {
    std::string text = StringLiteralText(part);
    if (!target.HoldsText()) {
        if (text.empty()) return StoreEmptyString(session, target);
        if (text.size() <= kRegisterCharacters || target.kind == LetTarget::Kind::VariableElement)
            return target.setup + " " + EncodeText(part) + target.store;
        return LongLiteral(session, target, text);
    }
    // Characters the printer lacks would leave a register short of its five codes: drop them first.
    text = PrintableText(text);
    if (text.empty()) return StoreEmptyString(session, target);
    if (target.kind == LetTarget::Kind::VariableElement) {
        if (text.size() > kRegisterCharacters) return target.setup + " " + EncodeText(part) + target.store;
        return target.setup + " " + PieceKeys(PadWithBlanks(text, kRegisterCharacters)) + target.store;
    }
    // A declared string takes every literal over its four registers, so that no old text survives.
    if (target.RegisterCount(session) > 1 || text.size() > kRegisterCharacters) return LongLiteral(session, target, text);
    return " " + PieceKeys(PadWithBlanks(text, kRegisterCharacters)) + target.store;
}

bool IsStringOperand(const std::string& part) {
    if (part.empty() || part.find_first_of(" +-*/^\"&,") != std::string::npos) return false;
    std::size_t open = part.find('(');
    std::string head = part.substr(0, open);
    if (head.size() < 2 || !EndsWith(head, "$")) return false;
    head.pop_back();
    return open == std::string::npos || !IsFunctionName(head);
}

std::string CopyString(CompileSession& session, const LetTarget& target, const std::string& source) {
    std::string recall = TranslateExpression(session, source);
    int count = target.RegisterCount(session);
    if (count == 1) return target.Stored(" " + recall);
    long from = session.Regs.Find(source);
    int available = from < 0 ? 1 : NamedRegisters(session, source, from);
    std::string lines;
    for (int k = 0; k < count; ++k) {
        std::string keys = k == 0 ? recall : k < available ? "RCL " + TwoDigitNumber(from + k) : "0";
        lines += StoreLine(keys, target.reg + k);
    }
    return " " + lines;
}

std::string CompileStringValue(CompileSession& session, const LetTarget& target, const std::string& text) {
    std::string value = text;
    std::string keys;
    while (true) {
        if (Trim(value) == "\"\"") return StoreEmptyString(session, target);
        std::vector<std::string> parts = SplitJoinedParts(value);
        if (parts.size() >= 3) {
            JoinAdjacentLiterals(parts);
            if (parts.size() >= 3) {
                session.ReportError(7, kPhraseTooManyParts);
                return {};
            }
            value = parts.size() == 1 ? parts[0] : parts[0] + " & " + parts[1];
            continue;
        }
        for (const std::string& part : parts) {
            if (part.empty()) {
                session.ReportError(9, kPhraseEmptyExpression);
                return {};
            }
        }
        if (parts.size() == 1) {
            const std::string& part = parts[0];
            if (IsStringLiteral(part)) {
                keys = StoreStringLiteral(session, target, part);
            } else if (target.HoldsText() && IsStringOperand(part)) {
                keys = CopyString(session, target, part);
            } else {
                keys = target.Stored(" " + TranslateExpression(session, part));
            }
            break;
        }
        JoinStep step = JoinTwoParts(session, target, parts[0], parts[1]);
        if (step.outcome == JoinStep::Outcome::Rejected) return {};
        if (step.outcome == JoinStep::Outcome::Again) {
            value = step.text;
            continue;
        }
        keys = step.text;
        break;
    }
    if (!target.HoldsText()) session.ReportWarning(11, kPhraseStringToNumber);
    return keys;
}
