#include "compiler/driver/labels.h"

#include "compiler/driver/compile_session.h"
#include "compiler/korvix_phrases.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/instruction_text.h"

const std::array<const char*, kLabelPoolSize> kLabelPool = {
    "COS", "SIN", "TAN", "DEG", "GRD", "RAD", "X2",  "1/X", "P/R", "YX ", "SQR", "IXI",
    "LNX", "LOG", "STA", "AVR", "EE ", "ENG", "ADV", "PRT", "LST", "WRT", "NOP", "OP ",
    "CE ", "CLR", "CMS", "CP ", "DMS", "FIX", "INT", "PAU", "PGM", "PI ", "STO", "RCL",
    "SUM", "PRD", "EXC", "X/T", "-  ", "*  ", ".  ", "/  ", "+  ", "+/-", "=  ",
};

const std::array<const char*, 10> kKeyLabels = {"A", "B", "C", "D", "E", "A'", "B'", "C'", "D'", "E'"};

bool IsKeyLabel(std::string_view text) {
    // Every key label is one letter, with or without a prime: most texts fail on their length.
    if (text.empty() || text.size() > 2) return false;
    for (const char* key : kKeyLabels)
        if (text == key) return true;
    return false;
}

std::optional<std::string> PoolLabel(int slot) {
    if (slot < 0 || slot >= kLabelPoolSize) return std::nullopt;
    return std::string(kLabelPool[static_cast<std::size_t>(slot)]);
}

int FindLabelSlot(const CompileSession& session, std::string_view key) {
    std::string_view wanted = Trimmed(key);
    for (int k = 0; k < kLabelSlotCount; ++k) {
        const std::string& entry = session.LabelSlots[static_cast<std::size_t>(k)];
        if (entry.empty()) return -1;
        if (entry == wanted) return k;
    }
    return -1;
}

int LabelSlotOf(CompileSession& session, std::string_view key) {
    std::string_view wanted = Trimmed(key);
    for (int k = 0; k < kLabelSlotCount; ++k) {
        std::string& entry = session.LabelSlots[static_cast<std::size_t>(k)];
        if (entry.empty()) {
            entry = wanted;
            return k;
        }
        if (entry == wanted) return k;
    }
    return -1;
}

namespace {
void RememberKeyLabel(CompileSession& session, std::string_view key) {
    for (std::string& slot : session.KeyLabelSlots) {
        if (slot == key) return;
        if (slot.empty()) {
            slot = key;
            return;
        }
    }
}

bool KeyLabelDefined(const CompileSession& session, std::string_view key) {
    for (const std::string& defined : session.DefinedKeyLabels)
        if (defined == key) return true;
    return false;
}

// The pool label of a key, allocating its slot. The calculator has 47 labels: a key beyond them
// would jump nowhere, so it is reported instead of generating wrong code.
std::optional<std::string_view> LabelForKey(CompileSession& session, std::string_view key) {
    std::string_view trimmed = Trimmed(key);
    // An empty key would leave its slot empty, so the next key would get the same label.
    if (trimmed.empty()) {
        session.ReportError(7, kPhraseStatementSyntax);
        return std::nullopt;
    }
    int slot = LabelSlotOf(session, trimmed);
    if (slot < 0 || slot >= kLabelPoolSize) {
        std::string tail = " ";
        tail += trimmed;
        session.ReportError(7, kPhraseTooManyLabels, tail);
        return std::nullopt;
    }
    return kLabelPool[static_cast<std::size_t>(slot)];
}

// verb + " " + label: a jump, a call or a label definition.
std::string Jump(std::string_view verb, std::string_view label) {
    std::string text;
    text.reserve(verb.size() + 1 + label.size());
    text += verb;
    text += ' ';
    text += label;
    return text;
}
}  // namespace

std::string ReferenceLabel(CompileSession& session, std::string_view verb, std::string_view statement) {
    std::size_t blank = statement.find(' ');
    std::string_view target = Trimmed(blank == std::string_view::npos ? statement : statement.substr(blank + 1));
    if (IsKeyLabel(target)) {
        RememberKeyLabel(session, target);
        return verb == "SBR" ? std::string(target) : Jump(verb, target);
    }
    std::optional<std::string_view> label = LabelForKey(session, target);
    if (!label) return {};
    return Jump(verb, *label);
}

std::string DefineLabel(CompileSession& session, std::string_view text) {
    std::string_view name = text.substr(0, text.find(':'));
    std::string_view trimmed = Trimmed(name);
    if (IsKeyLabel(Upper(trimmed))) {
        // Only a second definition is refused: a call written before its subroutine is the
        // usual layout, subroutines after the main program.
        if (KeyLabelDefined(session, trimmed)) {
            session.ReportError(7, kPhraseKeyLabelInUse);
            return "ERR";
        }
        session.DefinedKeyLabels.emplace_back(trimmed);
        RememberKeyLabel(session, trimmed);
        return Jump("LBL", name);
    }
    std::optional<std::string_view> label = LabelForKey(session, trimmed);
    if (!label) return {};
    return Jump("LBL", *label);
}

bool IsFormatDeclaration(std::string_view statement) {
    return StartsWith(statement, ": ") && StartsWith(Trimmed(statement.substr(2)), "USING ");
}

bool IsLabelStatement(std::string_view statement) {
    if (statement.find(':') == std::string_view::npos) return false;
    for (std::string_view keyword : {"LET ", "CALL ", "INPUT ", "REM "})
        if (StartsWithIgnoringCase(statement, keyword)) return false;
    return true;
}

std::string ArraySubroutines(const CompileSession& session) {
    std::string text;
    long base = 0;
    for (int k = 0; k < kLabelSlotCount; ++k) {
        const std::string& key = session.LabelSlots[static_cast<std::size_t>(k)];
        if (key.empty()) break;
        if (!Contains(key, "(n)")) continue;
        std::optional<std::string> label = PoolLabel(k);
        if (!label) continue;  // reported where the array is used
        std::string first = key.substr(0, key.find('(') + 1) + "1)";
        long index = session.Regs.Find(first);
        if (index >= 0) base = index - 1;
        std::string digits;
        for (char c : std::to_string(base)) digits += std::string(" ") + c;
        text += "// ===== " + key + " =====" + kCrLf;
        // The index is stored, then the base added in the register: no operation key, so the
        // operations pending in the caller («S + A(I)») stay pending.
        text += " LBL " + *label + " STO 00" + digits + " SUM 00 RTN" + kCrLf;
    }
    return text;
}

std::string PrologueJump(int prologueSteps) {
    if (prologueSteps <= 0) return {};
    // The jump's own three steps come first; the address is written as two two-digit words.
    std::string address = std::to_string(prologueSteps + 3);
    address.insert(0, 4 - address.size(), '0');
    return "GTO " + address.substr(0, 2) + " " + address.substr(2) + kCrLf;
}

std::string FlagNumber(CompileSession& session, std::string_view name) {
    for (std::size_t i = 0; i < session.Flags.size(); ++i)
        if (session.Flags[i] == name) return TwoDigitNumber(static_cast<long>(i));
    // Flag 8 stops a program on an error and flag 9 makes the printer trace it: a program has
    // flags 00 to 07 only.
    if (session.Flags.size() >= kProgramFlagCount) {
        std::string tail = " ";
        tail += name;
        session.ReportError(7, kPhraseTooManyFlags, tail);
        return {};
    }
    session.Flags.emplace_back(name);
    return TwoDigitNumber(static_cast<long>(session.Flags.size()) - 1);
}
