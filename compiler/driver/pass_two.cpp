#include "compiler/driver/pass_two.h"

#include "compiler/driver/compile_output.h"
#include "compiler/driver/compile_session.h"
#include "compiler/driver/dispatch.h"
#include "compiler/driver/labels.h"
#include "compiler/driver/memory_rule.h"
#include "compiler/expressions/expression.h"
#include "compiler/korvix_phrases.h"
#include "compiler/text/basic_text.h"

namespace {

void DriverMessage(CompileSession& session, CompileOutput& output, const std::string& prefix, int phrase) {
    ListDriverMessage(session, output, static_cast<int>(prefix.size()), phrase, DiagnosticSeverity::Error);
}

bool StartsWithKeyword(std::string_view statement, std::string_view keyword) {
    return StartsWithIgnoringCase(statement, keyword);
}

// "K = INKEY$" stores the key pressed in K's register. Only a variable (or an element with a
// constant index) can take it: the key is stored straight into its register.
void CompileInkey(CompileSession& session, CompileOutput& output, const std::string& statement) {
    std::size_t at = statement.find("INKEY");
    std::string target = Trim(statement.substr(0, at));
    std::string source = Trim(statement.substr(at));
    if ((source != "INKEY" && source != "INKEY$") || !EndsWith(target, "=")) {
        DriverMessage(session, output, "   ", kPhraseMalformed);
        return;
    }
    std::string variable = Trim(target.substr(0, target.size() - 1));
    if (StartsWithKeyword(variable, "LET ")) variable = Trim(variable.substr(4));
    if (variable.empty() || HasVariableIndex(variable)) {
        DriverMessage(session, output, "   ", kPhraseMalformed);
        return;
    }
    std::optional<std::string> recall = TranslateOperand(session, variable);
    if (!recall) return;  // the translator left its message
    std::optional<std::string> reg = RecalledRegister(*recall);
    if (!reg) {
        DriverMessage(session, output, "   ", kPhraseMalformed);
        return;
    }
    EmitText(session, output, "KEY STO " + *reg);
}

// What pass 2 carries from one line to the next.
struct LineState {
    // The number of the line before, as the line order check reads it.
    std::optional<int> previousNumber;
    // The statement as the statement compilers take it, followed by one blank; one buffer for all.
    std::string statement;
};

void CompileLine(CompileSession& session, CompileOutput& output, LineState& state, std::string_view line) {
    output.basicLine.clear();
    output.listing += "  ";
    output.ListingLine(line);
    std::size_t blank = line.find(' ');
    // A line number alone is a line with nothing after it, as a number followed by blanks is.
    bool numberAlone = blank == std::string_view::npos && SixteenBitValue(line);
    if (!numberAlone && (blank == std::string_view::npos || blank == 0)) {
        DriverMessage(session, output, "  ", kPhraseNoBlank);
        return;
    }
    std::optional<int> previousNumber = state.previousNumber;
    session.currentLine.assign(line.substr(0, blank));
    // Line numbers are 16-bit: a number beyond that range is no line number.
    std::optional<int> number = SixteenBitValue(session.currentLine);
    state.previousNumber = number;
    if (!number) {
        DriverMessage(session, output, "   ", kPhraseLineNumberNotNumeric);
        return;
    }
    output.basicLine = session.currentLine;
    if (previousNumber && *previousNumber >= *number)
        ListDriverMessage(session, output, 3, kPhraseLineOrder, DiagnosticSeverity::Warning);
    if (session.AdrsNum.count(session.currentLine)) EmitText(session, output, DefineLabel(session, session.currentLine + ":"));
    AppendLineSeparator(output.program, session.currentLine);
    output.program += "\r\n";

    std::string_view statement = numberAlone ? std::string_view() : Trimmed(line.substr(blank + 1));
    if (statement.empty()) {
        // Said, so that a line that lost its statement is not taken for a complete one.
        session.ReportWarning(3, kPhraseEmptyLine);
    } else if (IsFormatDeclaration(statement)) {
        // A format declaration, collected in pass 1: nothing to generate, but the message of its
        // jump-target label still belongs under this line.
    } else if (IsLabelStatement(statement)) {
        std::string label = DefineLabel(session, std::string(statement));
        if (label == "ERR") {
            ListPendingMessage(session, output, true);
        } else {
            EmitText(session, output, label);
            // Only the label is compiled: a statement written after its colon would be lost unsaid.
            std::string_view rest = Trimmed(statement.substr(statement.find(':') + 1));
            if (session.PendingMessage.empty() && !rest.empty() && !StartsWithKeyword(rest, "REM"))
                session.ReportWarning(3, kPhraseAfterLabel, " " + std::string(rest));
        }
    } else if (!StartsWithKeyword(statement, "REM") && Contains(statement, "INKEY")) {
        CompileInkey(session, output, std::string(statement));
    } else {
        int errorsBefore = session.errorCount;
        state.statement.assign(statement);
        state.statement += ' ';
        std::optional<std::string> text = DispatchStatement(session, output, state.statement);
        // A statement with an error generates nothing: keys translated before the error would
        // compute something else than the statement says.
        if (text && session.errorCount != errorsBefore) text = std::string();
        if (text) EmitText(session, output, *text);
    }
    ListPendingMessage(session, output);
}

}  // namespace

void RunPassTwo(CompileSession& session, CompileOutput& output, const std::vector<std::string_view>& lines,
                const std::vector<int>& fileLines) {
    LineState state;
    state.previousNumber = SixteenBitValue(session.currentLine);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Trimmed(lines[i]).empty()) continue;
        output.fileLine = i < fileLines.size() ? fileLines[i] : 0;
        CompileLine(session, output, state, lines[i]);
    }
}

namespace {

// The messages below belong to the program as a whole, not to a line of it.
void AtTheEnd(CompileOutput& output) {
    output.fileLine = 0;
    output.basicLine.clear();
}

}  // namespace

void CheckLoopsClosed(CompileSession& session, CompileOutput& output) {
    AtTheEnd(output);
    if (session.doDepth > 0) ListDriverMessage(session, output, 0, kPhraseDoLeftOpen, DiagnosticSeverity::Error);
    if (session.forDepth > 0) ListDriverMessage(session, output, 0, kPhraseForLeftOpen, DiagnosticSeverity::Error);
}

void CheckMemoryFits(CompileSession& session, CompileOutput& output) {
    long blocks = RegisterBlocks(session.Regs.size());
    if (session.stepCount <= StepsLeftBy(static_cast<int>(blocks))) return;
    AtTheEnd(output);
    ListDriverMessage(session, output, 0, kPhraseMemoryFull, DiagnosticSeverity::Warning,
                      " " + std::to_string(session.stepCount) + " + " + std::to_string(blocks * kStepsPerRegisterBlock) +
                          " > " + std::to_string(kCalculatorSteps));
}
