// INPUT name, ..., INPUT "prompt"; name, INPUT key:name: a stop for each number keyed in.
#include "compiler/statements/input.h"

#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/let_target.h"
#include "compiler/statements/print_items.h"
#include "compiler/statements/print_text.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/instruction_text.h"

#include <optional>
#include <vector>

namespace {

constexpr int kMessageBlanks = 7;
constexpr std::size_t kPieceWidth = 5;
constexpr std::size_t kShortPromptWidth = 10;

using Keys = std::optional<std::string>;

Keys Reject(CompileSession& session, int phrase, const std::string& tail = {}) {
    session.ReportError(kMessageBlanks, phrase, tail);
    return std::nullopt;
}

std::string PadRight(std::string_view text, std::size_t width) {
    std::string padded(text);
    if (padded.size() < width) padded.append(width - padded.size(), ' ');
    return padded;
}

// Where the display goes after the stop: a variable's register, or an element with a variable
// index, whose address is set up before the stop because working it out would clear the display.
struct Store {
    std::string setUp;  // keys ahead of the prompt, or empty
    std::string keys;   // "STO rr" or "ST* 00"
};

std::optional<Store> TargetStore(CompileSession& session, std::string_view target) {
    // «A(J + 1)»: the element's address is worked out as LET works it out.
    if (IsComputedElement(target)) {
        int errorsBefore = session.errorCount;
        std::optional<LetTarget> element = SettleTarget(session, std::string(Trimmed(target)));
        if (!element) {
            if (session.errorCount == errorsBefore) Reject(session, kPhraseSyntax, " " + std::string(Trimmed(target)));
            return std::nullopt;
        }
        return Store{Trim(element->setup), Trim(element->store)};
    }
    Keys recall = TranslateItem(session, target);
    if (!recall) return std::nullopt;
    long reg = RecalledRegisterNumber(*recall);
    if (reg >= 0) return Store{{}, "STO " + TwoDigitNumber(reg)};
    const std::string indirect = " RC* 00";
    std::size_t call = recall->find(" SBR ");
    bool element = StartsWith(*recall, "RCL ") && EndsWith(*recall, indirect) && call != std::string::npos &&
                   call + 5 < recall->size() - indirect.size();
    if (element) return Store{recall->substr(0, recall->size() - indirect.size()), "ST* 00"};
    // An expression or a number has no register to take the input.
    Reject(session, kPhraseSyntax, " " + std::string(Trimmed(target)));
    return std::nullopt;
}

// Codes of a long prompt, five characters to a field, blanks encoded, printed a line at a time.
std::string LongPrompt(std::string_view text, const std::string& stop) {
    std::string out = "// ";
    out += text;
    out += kCrLf;
    out += "HIR 00 OP 00 ";
    out += kCrLf;
    int field = 0;
    for (std::size_t at = 0; at < text.size(); at += kPieceWidth) {
        ++field;
        out += PrinterCodes(PadRight(text.substr(at, kPieceWidth), kPieceWidth)) + " OP 0" + std::to_string(field) + kCrLf;
        if (field == 4) {
            out += "OP 05 HIR 10 ";
            if (at + kPieceWidth < text.size()) out += std::string("HIR 00 OP 00 ") + kCrLf;
            field = 0;
        }
    }
    return out + (field > 0 ? "OP 05 HIR 10 " : "") + stop + kCrLf;
}

std::string ShortPrompt(std::string_view text, const std::string& stop) {
    if (text.empty()) return std::string("OP 00") + kCrLf + "OP 55 " + stop + kCrLf;
    std::string padded = PadRight(text, text.size() <= kPieceWidth ? kPieceWidth : kShortPromptWidth);
    std::string out = "OP 00 " + PrinterCodes(padded.substr(0, kPieceWidth)) + " OP 03" + kCrLf;
    if (padded.size() > kPieceWidth) out += PrinterCodes(padded.substr(kPieceWidth)) + " OP 04" + kCrLf;
    return out + "OP 55 " + stop + kCrLf;
}

// The fields of a variable prompt: its register as codes, all of a string that DIM declared.
Keys VariablePromptFields(CompileSession& session, std::string_view prompt) {
    Keys recall = TranslateItem(session, prompt);
    if (!recall) return std::nullopt;
    std::string out = "OP 00 OP 00 " + *recall + " OP 03";
    long reg = RecalledRegisterNumber(*recall);
    const RegisterTable& regs = session.Regs;
    if (reg >= 0 && static_cast<std::size_t>(reg) + 1 < regs.size() && regs[static_cast<std::size_t>(reg) + 1] == prompt)
        out += " RCL " + TwoDigitNumber(reg + 1) + " OP 04";
    return out;
}

// "A:" or "B':" in front of the target: the key that resumes the program is defined as a label.
// Returns the stop keys and leaves the target without its label.
Keys EntryKeyStop(CompileSession& session, std::string& target) {
    std::size_t colon = target.find(':');
    if (colon == std::string::npos) return std::string("R/S");
    std::string label = target.substr(0, colon);
    if (!IsKeyLabel(label)) return Reject(session, kPhraseInputKey, " " + Trim(label));
    if (DefineLabel(session, label + ":") == "ERR") return std::nullopt;
    target = target.substr(colon + 1);
    return "R/S LBL " + label;
}

Keys CompileList(CompileSession& session, std::string_view text) {
    std::vector<std::string> lines;
    int position = 0;
    for (std::string_view part : SplitOutsideQuotes(text, ',')) {
        std::string_view target = Trimmed(part);
        if (target.empty()) break;
        if (Contains(target, "\"")) return Reject(session, kPhraseInputWithoutOperands);
        std::optional<Store> store = TargetStore(session, target);
        if (!store) return std::nullopt;
        std::string prompt = PrinterCodes(std::to_string(++position) + " ?");
        std::string line = "OP 00 " + prompt + " OP 03 OP 55 R/S " + store->keys;
        lines.push_back(store->setUp.empty() ? line : store->setUp + " " + line);
    }
    // A list that starts with an empty part names nothing to read.
    if (lines.empty()) return Reject(session, kPhraseInputWithoutOperands);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? kCrLf : "") + lines[i];
    return out;
}

// The operands of the prompt form: the prompt before the first ";" (one comma reads as one),
// the target part after it; without a separator, all is the target part.
struct PromptForm {
    bool hasPrompt = false;
    std::string prompt;
    std::string target;
};

PromptForm SplitPromptForm(std::string text) {
    ReplaceOutsideQuotes(text, ',', ';');
    std::size_t separator = FindOutsideQuotes(text, ';');
    if (separator == std::string::npos) return {false, {}, text};
    return {true, Trim(text.substr(0, separator)), TrimLeft(text.substr(separator + 1))};
}

bool IsListForm(std::string_view text) { return CountOutsideQuotes(text, ',') >= 2; }

Keys CompileInputText(CompileSession& session, const std::string& text) {
    if (Trimmed(text).empty()) return Reject(session, kPhraseInputWithoutOperands);
    if (IsListForm(text)) return CompileList(session, text);
    auto [hasPrompt, prompt, target] = SplitPromptForm(text);
    if (!hasPrompt && Contains(text, "\"")) return Reject(session, kPhraseInputWithoutOperands);

    Keys stop = EntryKeyStop(session, target);
    if (!stop) return std::nullopt;

    std::string promptKeys;
    Keys fields;
    if (!hasPrompt) {
        promptKeys = *stop + kCrLf;
    } else if (StartsWith(prompt, "\"")) {
        std::string_view literal = LiteralText(prompt);
        promptKeys = literal.size() <= kShortPromptWidth ? ShortPrompt(literal, *stop) : LongPrompt(literal, *stop);
    } else {
        fields = VariablePromptFields(session, prompt);
        if (!fields) return std::nullopt;
    }

    if (hasPrompt && Contains(target, "\"")) return Reject(session, kPhraseInputWithoutOperands);
    std::optional<Store> store = TargetStore(session, target);
    if (!store) return std::nullopt;
    std::string setUp = store->setUp;
    if (fields) {
        // A prompt read through register 00 would move the target's address: it is set up after
        // the read, the prompt's codes waiting in t meanwhile.
        if (!setUp.empty() && Contains(*fields, "RC* 00")) {
            *fields += " X/T " + setUp + " X/T";
            setUp.clear();
        }
        promptKeys = CollapseBlanks(*fields + " OP 55 " + *stop) + kCrLf;
    }
    return (setUp.empty() ? std::string() : setUp + kCrLf) + promptKeys + store->keys;
}

}  // namespace

std::string CompileInput(CompileSession& session, const std::string& statement) {
    return CompileInputText(session, From(statement, 7)).value_or(std::string());
}

std::string InputEntryKey(std::string_view statement) {
    std::string text = From(statement, 7);
    if (IsListForm(text)) return {};
    std::string target = SplitPromptForm(text).target;
    std::size_t colon = target.find(':');
    if (colon == std::string::npos || !IsKeyLabel(target.substr(0, colon))) return {};
    return target.substr(0, colon);
}
