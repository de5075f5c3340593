// LET name$ = part & part: the values of two parts joined by "&".

#include "compiler/driver/compile_session.h"
#include "compiler/expressions/expression.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/let_string.h"
#include "compiler/statements/let_string_parts.h"
#include "compiler/statements/let_target.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/instruction_text.h"

#include <vector>

namespace {

constexpr std::size_t kRegisterCharacters = 5;
constexpr std::size_t kFollowingCharacters = 15;

JoinStep Keys(std::string text) { return {JoinStep::Outcome::Keys, std::move(text)}; }
JoinStep Again(std::string value) { return {JoinStep::Outcome::Again, std::move(value)}; }

JoinStep Rejected(CompileSession& session, int phrase, const std::string& part) {
    session.ReportError(7, phrase, " " + part);
    return {JoinStep::Outcome::Rejected, {}};
}

std::string KeyPart(CompileSession& session, const std::string& part) {
    return IsStringLiteral(part) ? EncodeText(part) : " " + TranslateExpression(session, part);
}

// Each code goes after the last character of the string that is not a blank: «SBR (» is given
// the string's first register in 02 and its last in 00, and leaves in 00 the register of the
// place and in 01 the factor that puts the code there (0 when the string is full). 02 stays, so
// only 00 is set again for the next code. A variable element is one register, which its array
// subroutine leaves in 00.
std::string AppendKeys(CompileSession& session, const LetTarget& target, const std::vector<std::string>& codes) {
    session.appendsText = true;
    std::string keys;
    std::string again;
    if (target.reg < 0) {
        keys = target.setup + "RCL 00 STO 02";
        again = " RCL 02 STO 00";
    } else {
        int count = target.RegisterCount(session);
        std::string last = RegisterDigits(target.reg + count - 1);
        keys = RegisterDigits(target.reg) + " STO 02" + (count > 1 ? " " + last : std::string()) + " STO 00";
        again = " " + last + " STO 00";
    }
    for (std::size_t k = 0; k < codes.size(); ++k) {
        if (k > 0) keys += again;
        keys += " SBR (" + codes[k] + " * RCL 01 = SM* 00";
    }
    return keys;
}

// The first part stored as the whole string: a declared target has its other registers cleared.
std::string AssignWhole(CompileSession& session, const LetTarget& target, const std::string& first) {
    if (first == target.name) return {};
    if (IsStringLiteral(first)) return StoreStringLiteral(session, target, first);
    if (IsStringOperand(first)) return CopyString(session, target, first);
    std::string keys = target.Stored(" " + TranslateExpression(session, first));
    int count = target.RegisterCount(session);
    if (count > 1) {
        keys += kCrLf;
        for (int k = 1; k < count; ++k) keys += "0 STO " + TwoDigitNumber(target.reg + k) + kCrLf;
    }
    return keys;
}

std::string OneAfterTheOther(std::string assign, const std::string& append) {
    if (assign.empty()) return append;
    if (!EndsWith(assign, kCrLf)) assign += kCrLf;
    return assign + TrimLeft(append);
}

// A literal of five or more characters goes to the registers after the first part's.
std::string FollowingRegisters(CompileSession& session, const LetTarget& target, const std::string& first,
                               const std::string& text) {
    std::string keys = target.Stored(KeyPart(session, first) + " ") + kCrLf;
    if (target.reg < 0 || NamedRegisters(session, target.name, target.reg + 1) == 0) {
        session.ReportWarning(21, kPhraseStringInOneRegister, " " + target.name);
        return keys;
    }
    std::string padded = PadWithBlanks(text, kFollowingCharacters);
    std::string lines;
    for (std::size_t k = 0; k * kRegisterCharacters < kFollowingCharacters; ++k) {
        long reg = target.reg + 1 + static_cast<long>(k);
        if (NamedRegisters(session, target.name, reg) == 0) continue;
        if (!lines.empty()) lines += kCrLf;
        lines += EncodeText(padded.substr(k * kRegisterCharacters, kRegisterCharacters)) + " STO " + TwoDigitNumber(reg);
    }
    return keys + lines;
}

// A string target gets the first part, then the literal's characters appended one by one. A
// blank followed by more text cannot be appended: the next character's search for the end of
// the string would take it for padding.
JoinStep AppendLiteral(CompileSession& session, const LetTarget& target, const std::string& first,
                       const std::string& text) {
    std::string characters = TrimRight(PrintableText(text));
    if (characters.empty()) return Again(first);
    if (Contains(characters, " ")) return Rejected(session, kPhraseJoinedBlank, MakeStringLiteral(text));
    std::vector<std::string> codes;
    for (char c : characters) codes.push_back(EncodeText(std::string(1, c)));
    return Keys(OneAfterTheOther(AssignWhole(session, target, first), AppendKeys(session, target, codes)));
}

// A number target: the first part shifted left by two digits a character, plus the codes.
JoinStep ShiftedLiteral(CompileSession& session, const LetTarget& target, const std::string& first,
                        const std::string& literal) {
    std::string codes = EncodeText(literal);
    if (codes.empty()) return Again(first);
    std::string shift = std::to_string(codes.size() / 2);  // two digits a code, " d d" four characters
    return Keys(target.Stored(KeyPart(session, first) + " * " + shift + " INV LOG +" + codes + " =") + kCrLf);
}

}  // namespace

JoinStep JoinTwoParts(CompileSession& session, const LetTarget& target, const std::string& first,
                      const std::string& second) {
    if (first == target.name && IsStringLiteral(second) && StringLiteralText(second).size() == 1) {
        std::string code = EncodeText(second);
        // A blank is the padding a string has anyway: there is nothing to add.
        if (target.HoldsText() && (code.empty() || code == " 0 0")) return Keys({});
        if (code.empty()) return Again(first);
        return Keys(AppendKeys(session, target, {code}));
    }
    if (IsStringLiteral(first) && IsStringLiteral(second)) return Again(MakeStringLiteral(StringLiteralText(first) + StringLiteralText(second)));
    if (IsStringLiteral(second) && StringLiteralText(second).empty()) return Again(first);
    if (IsStringLiteral(first) && StringLiteralText(first).empty()) return Again(second);
    // Two values have no keys that join their texts: the statement is reported rather than
    // compiled into keys that lose the first part.
    if (!IsStringLiteral(second)) return Rejected(session, kPhraseJoinNeedsLiteral, second);
    std::string text = StringLiteralText(second);
    if (text.size() >= kRegisterCharacters) return Keys(FollowingRegisters(session, target, first, text));
    if (target.HoldsText()) return AppendLiteral(session, target, first, text);
    return ShiftedLiteral(session, target, first, second);
}
