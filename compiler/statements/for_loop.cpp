// FOR name = start TO limit [STEP increment] ... NEXT: a counted loop, Dsz for a step of -1 to 1.
#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/expressions/expression.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/control_flow.h"
#include "compiler/text/basic_text.h"

#include <algorithm>

namespace {

constexpr std::size_t npos = std::string::npos;

// A FOR that cannot be compiled still gets an entry, so that its NEXT closes it with an empty
// line instead of taking the closing text of an enclosing loop.
std::string Refuse(CompileSession& session, int phrase = -1, const std::string& tail = {}) {
    if (phrase >= 0) session.ReportError(7, phrase, tail);
    session.ForNext.emplace_back();
    return {};
}

// The loop's label key: the line after the FOR's own (line numbers are whole 16-bit numbers).
std::string LoopKey(const std::string& currentLine) {
    return std::to_string(SixteenBitValue(currentLine).value_or(0) + 1);
}

// The register number of a plain variable's recall "RCL nn"; empty for anything else.
std::string_view RegisterOf(std::string_view recall) {
    if (!recall.starts_with("RCL ")) return {};
    std::string_view reg = recall.substr(4);
    if (reg.empty() || reg.find_first_not_of("0123456789") != npos) return {};
    return reg;
}

std::string Translated(CompileSession& session, std::string_view expression) {
    return TranslateExpression(session, expression);
}

}  // namespace

std::string CompileFor(CompileSession& session, const std::string& currentLine, const std::string& statement) {
    int errorsAtStart = session.errorCount;
    std::string_view rest = std::string_view(statement).substr(std::min<std::size_t>(4, statement.size()));
    std::size_t to = rest.find(" TO ");
    // «FOR I = 1 10»: the = is there, the TO is what is missing.
    if (to == npos && rest.find('=') != npos) return Refuse(session, kPhraseForWithoutTo, " " + std::string(Trimmed(rest)));
    if (to == npos) return Refuse(session, kPhraseMissingEquals);
    std::string_view head = rest.substr(0, to);
    std::size_t equals = head.find('=');
    if (equals == npos) return Refuse(session, kPhraseMissingEquals);
    std::string_view variable = Trimmed(head.substr(0, equals));
    std::string_view start = Trimmed(head.substr(equals + 1));
    std::string_view limit = rest.substr(to + 4);
    std::string_view step = "1";
    bool countsDown = false;
    std::size_t stepAt = limit.find(" STEP ");
    if (stepAt != npos) {
        step = Trimmed(limit.substr(stepAt + 6));
        limit = limit.substr(0, stepAt);
        if (step.starts_with('-')) {
            step.remove_prefix(1);
            countsDown = true;
        }
    }

    std::string label = Trim(ReferenceLabel(session, "", LoopKey(currentLine)));
    if (label.empty()) return Refuse(session);  // no label left; ReferenceLabel said so

    // The loop counts in the variable's register: anything else (a number, an element with a
    // variable index) would make the keys store and test nothing sensible.
    if (variable.empty() || HasVariableIndex(variable)) return Refuse(session, kPhraseStatementSyntax);
    int errorsBefore = session.errorCount;
    std::string reg(RegisterOf(Translated(session, variable)));
    if (reg.empty()) return Refuse(session, session.errorCount == errorsBefore ? kPhraseStatementSyntax : -1);

    std::string startKeys = Translated(session, start);
    // The NEXT's keys, kept for it with the blank its line starts with.
    std::string next;
    // DSZ counts down registers 00 to 09 only; a register from 10 on takes the general form.
    bool dszRegister = reg.size() == 2 && reg[0] == '0';
    if (countsDown && limit == "1" && step == "1" && dszRegister) {
        AppendPieces(next, {"  DSZ ", reg, " ", label});
    } else {
        std::string limitKeys = Translated(session, Trimmed(limit));
        std::string stepKeys = Translated(session, step);
        if (countsDown)
            AppendPieces(next, {"  ", stepKeys, " INV SUM ", reg, " ", limitKeys, " X/T  RCL ", reg, " GE ", label});
        else
            AppendPieces(next, {"  ", stepKeys, " SUM ", reg, " RCL ", reg, " X/T ", limitKeys, " GE ", label});
    }
    // A start, limit or step the translator refused leaves the FOR unwritten: its NEXT must not
    // jump back to the label it would have defined.
    if (session.errorCount != errorsAtStart) return Refuse(session);
    session.ForNext.push_back(std::move(next));
    std::string opening;
    AppendPieces(opening, {" ", startKeys, " STO ", reg, " LBL ", label});
    return opening;
}

std::string CloseFor(CompileSession& session) {
    if (session.ForNext.empty()) return " ";
    // A refused FOR left an empty entry: its NEXT gets one blank.
    std::string text = session.ForNext.back().empty() ? std::string(" ") : std::move(session.ForNext.back());
    session.ForNext.pop_back();
    return text;
}
