// SWAP a, b: exchanges two variables or array elements through the calculator's exchange keys.
#include "compiler/driver/compile_session.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/device_operands.h"
#include "compiler/statements/devices.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/instruction_text.h"

#include <sstream>
#include <vector>

namespace {

constexpr int kVariableIndexElement = 2;
constexpr int kVariable = 3;

struct SwapOperand {
    int kind = 0;
    std::string keys;     // the recall of the operand
    std::string reg;      // a variable's register
    std::string address;  // an element's keys that leave its register number in register 00
};

std::vector<std::string> Words(const std::string& keys) {
    std::istringstream in(keys);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Only a lone variable or a lone element can be exchanged; anything more (an expression whose
// last operand happens to be a variable, an element of an array that has no subroutine) would
// give keys that exchange the wrong registers.
bool Describe(SwapOperand& operand) {
    if (operand.kind == kVariable) {
        std::optional<std::string> reg = RecalledRegister(operand.keys);
        if (!reg) return false;
        operand.reg = *reg;
        return true;
    }
    if (operand.kind == kVariableIndexElement) {
        // "RCL ii SBR lbl RC* 00": the subroutine call leaves the element's register number in
        // register 00; the recall through it is not needed to exchange.
        std::vector<std::string> w = Words(operand.keys);
        if (w.size() != 6 || w[0] != "RCL" || !IsDigits(w[1]) || w[2] != "SBR" || w[4] != "RC*" || w[5] != "00")
            return false;
        operand.address = "RCL " + w[1] + " SBR " + w[3] + " ";
        return true;
    }
    return false;
}

// False when the statement must stop: the translator's message stands, or the operand is no
// variable or element (reported here).
bool Translate(CompileSession& session, const std::string& text, SwapOperand& operand) {
    std::optional<std::string> keys = TranslateOperand(session, text);
    if (!keys) return false;
    operand.keys = *keys;
    operand.kind = session.LastOperandKind;
    if (Describe(operand)) return true;
    session.ReportError(7, kPhraseStatementSyntax);
    return false;
}

}  // namespace

std::string CompileSwap(CompileSession& session, const std::string& statement) {
    std::string operands = From(statement, 6);
    std::size_t comma = operands.find(',');
    if (comma == std::string::npos) {
        session.ReportError(7, kPhraseSwapWithoutComma);
        return {};
    }
    std::string second = Trim(operands.substr(comma + 1));
    if (Contains(second, ",")) {
        session.ReportError(7, kPhraseStatementSyntax);
        return {};
    }
    SwapOperand x;
    SwapOperand y;
    if (!Translate(session, Trim(operands.substr(0, comma)), x)) return {};
    if (!Translate(session, second, y)) return {};

    // The subroutine of an array ends with "=", so nothing is left pending after the address
    // part and the register number is copied without a closing parenthesis.
    const std::string crLf = kCrLf;
    if (x.kind == kVariable && y.kind == kVariable) return " " + y.keys + " EXC " + x.reg + " STO " + y.reg;
    if (x.kind == kVariable)
        return " " + y.address + "RCL 00 STO 01" + crLf + " RC* 01 EXC " + x.reg + " ST* 01";
    if (y.kind == kVariable)
        return " " + x.address + "RCL 00 STO 01" + crLf + " " + y.keys + " EX* 01 " + " STO " + y.reg;
    return " " + x.address + "RCL 00 STO 01" + crLf + " " + y.address + "RCL 00 STO 02" + crLf +
           " RC* 02 EX* 01 ST* 02";
}
