// CALL entry:program, CALL entry:module#program and CHAIN n: programs of the library modules, of
// the program library and other program files.
#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/device_operands.h"
#include "compiler/statements/devices.h"
#include "compiler/text/basic_text.h"

#include <array>

namespace {

struct LibraryModule {
    const char* name;
    const char* number;
};

constexpr std::array<LibraryModule, 14> kLibraryModules = {{
    {"ML", "01"},
    {"ST", "02"},
    {"RE", "03"},
    {"SY", "04"},
    {"NG", "05"},
    {"AV", "06"},
    {"LE", "07"},
    {"SA", "08"},
    {"BD", "09"},
    {"MU", "10"},
    {"EE", "11"},
    {"FM", "12"},
    {"RPN", "13"},
    {"PH", "14"},
}};

std::optional<std::string> ModuleNumberOf(const std::string& name) {
    for (const LibraryModule& module : kLibraryModules)
        if (name == module.name) return std::string(module.number);
    return std::nullopt;
}

// The offending operand follows the phrase after one blank. Separators left in an operand
// ("2#3", "B:C", "5,6") make it malformed: the translator would take it for a variable's name.
std::string InvalidOperand(CompileSession& session, const std::string& operand) {
    session.ReportError(9, kPhraseInvalidOperand, " " + operand);
    return {};
}

// A program number 0 ... 99 written in digits, as its two-digit word.
std::optional<std::string> ProgramNumber(const std::string& text) {
    if (!IsDigits(text)) return std::nullopt;
    double value = NumericValue(text).value_or(100);
    if (value >= 100) return std::nullopt;
    return TwoDigitNumber(static_cast<long>(value));
}

// The module of "module#program": a number of one or two digits, or a module's name.
std::optional<std::string> ModuleNumber(const std::string& module) {
    if (IsNumeric(module)) {
        if (!IsDigits(module) || module.size() > 2) return std::nullopt;
        return module.size() == 1 ? "0" + module : module;
    }
    return ModuleNumberOf(module);
}

// The entry point: an absolute address 0 ... 999 as two two-digit words, a key label, or the
// label the called program defines.
std::optional<std::string> EntryKeys(const std::string& entry) {
    if (IsNumeric(entry)) {
        if (!IsDigits(entry)) return std::nullopt;
        switch (entry.size()) {
        case 1: return " SBR 00 0" + entry;
        case 2: return " SBR 00 " + entry;
        case 3: return " SBR 0" + entry.substr(0, 1) + " " + entry.substr(1);
        default: return std::nullopt;
        }
    }
    // A label is one key mnemonic: a blank or "#" in it means the operand is malformed.
    if (entry.find_first_of(" #") != std::string::npos) return std::nullopt;
    if (IsKeyLabel(entry)) return " " + entry;
    return " SBR " + entry;
}

}  // namespace

std::string CompileCall(CompileSession& session, const std::string& statement) {
    std::string operands = Trim(From(statement, 6));
    std::size_t colon = operands.find(':');
    if (colon == std::string::npos || colon == 0) return InvalidOperand(session, operands);

    // Blanks around ":" and "#" only space the operand out; kept, they would make "A " no key
    // label and " 5" a program number of two characters.
    std::string entry = Trim(operands.substr(0, colon));
    std::string program = Trim(operands.substr(colon + 1));
    std::string programWord = "LPG";
    std::string prefix;

    std::size_t hash = program.find('#');
    if (hash != std::string::npos) {
        programWord = "PGM";
        std::string module = Trim(program.substr(0, hash));
        program = Trim(program.substr(hash + 1));
        std::optional<std::string> number = ModuleNumber(module);
        if (!number) return InvalidOperand(session, module);
        prefix = "LIB " + *number;
    }

    std::string text;
    if (program.find_first_of(":#,") != std::string::npos) return InvalidOperand(session, program);
    if (IsNumeric(program)) {
        std::optional<std::string> number = ProgramNumber(program);
        if (!number) return InvalidOperand(session, program);
        text = prefix + " " + programWord + " " + *number;
    } else {
        // The program number is read from a variable's register.
        std::optional<std::string> keys = TranslateDeviceOperand(session, program);
        if (!keys) return {};
        std::optional<std::string> reg = RecalledRegister(*keys);
        if (!reg) return InvalidOperand(session, *keys);
        text = prefix + " " + programWord.substr(0, 2) + "* " + *reg;
    }

    std::optional<std::string> entryKeys = EntryKeys(entry);
    if (!entryKeys) return InvalidOperand(session, entry);
    return Trim(text + *entryKeys);
}

std::string CompileChain(CompileSession& session, const std::string& statement) {
    std::string program = Trim(From(statement, 7));
    if (Contains(program, ",")) return InvalidOperand(session, program);
    if (IsNumeric(program)) {
        std::optional<std::string> number = ProgramNumber(program);
        if (!number) return InvalidOperand(session, program);
        return "LDP " + *number;
    }
    std::optional<std::string> keys = TranslateDeviceOperand(session, program);
    if (!keys) return {};
    std::optional<std::string> reg = RecalledRegister(*keys);
    if (!reg) return InvalidOperand(session, program);
    return "LD* " + *reg;
}
