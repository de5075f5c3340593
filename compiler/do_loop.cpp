#include "compiler/basic_text.h"
#include "compiler/compile_session.h"
#include "compiler/conditions.h"
#include "compiler/control_flow.h"
#include "compiler/labels.h"
#include "compiler/messages.h"

namespace {

constexpr std::size_t npos = std::string::npos;

// A loop that cannot be compiled still gets an entry, so that its LOOP or WEND closes it with an
// empty line instead of taking the closing text of an enclosing loop.
std::string Refuse(CompileSession& session, bool report) {
    if (report) session.ReportError(7, kPhraseStatementSyntax);
    session.DoLoop.emplace_back();
    return {};
}

}  // namespace

std::string CompileDo(CompileSession& session, const std::string& currentLine, const std::string& statement) {
    std::string rest = From(statement, 4);
    std::string upper = Upper(rest);
    // UNTIL is WHILE with the condition negated.
    std::string negation;
    std::size_t word = upper.find("WHILE");
    if (word == npos) {
        word = upper.find("UNTIL");
        negation = "NOT ";
    }
    if (word == npos) return Refuse(session, true);

    std::string label = Trim(ReferenceLabel(session, "", currentLine));
    if (label.empty()) return Refuse(session, false);  // no label left; ReferenceLabel said so

    std::string condition = negation + Trim(word + 6 < rest.size() ? rest.substr(word + 6) : std::string());
    std::string closing;
    if (std::optional<ComparisonOperator> op = FindComparison(condition, kDoOperatorOrder)) {
        std::string left = condition.substr(0, op->position);
        std::string right = Trim(condition.substr(op->position + op->text.size()));
        closing = ComparisonKeys(session, left, op->text, right) + " " + label;
    } else if (EndsWith(condition, "%")) {
        bool negated = false;
        std::string flag = WithoutNot(condition, negated);
        closing = FlagTest(session, negated, flag, " " + label);
    } else {
        return Refuse(session, true);
    }
    session.DoLoop.push_back(closing);
    return "LBL " + label;
}

std::string CloseDo(CompileSession& session) {
    if (session.DoLoop.empty()) return " ";
    std::string text = " " + session.DoLoop.back();
    session.DoLoop.pop_back();
    return text;
}
