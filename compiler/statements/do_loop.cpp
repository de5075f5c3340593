// DO WHILE condition ... LOOP and DO UNTIL condition ... LOOP; WHILE ... WEND, UNTIL ... LOOP.
#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/conditions.h"
#include "compiler/statements/control_flow.h"
#include "compiler/text/basic_text.h"

#include <algorithm>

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
    int errorsAtStart = session.errorCount;
    std::string_view rest = std::string_view(statement).substr(std::min<std::size_t>(3, statement.size()));
    // UNTIL is WHILE with the condition negated.
    std::string_view negation;
    std::size_t word = FindKeyword(rest, "WHILE");
    if (word == npos) {
        word = FindKeyword(rest, "UNTIL");
        negation = "NOT ";
    }
    if (word == npos) return Refuse(session, true);

    std::string label = Trim(ReferenceLabel(session, "", currentLine));
    if (label.empty()) return Refuse(session, false);  // no label left; ReferenceLabel said so

    std::string condition(negation);
    if (word + 6 < rest.size()) condition += Trimmed(rest.substr(word + 6));
    // The LOOP's keys, kept for it with the blank its line starts with.
    std::string closing;
    if (std::optional<ComparisonOperator> op = FindComparison(condition, kDoOperatorOrder)) {
        std::string_view text = condition;
        std::string_view left = text.substr(0, op->position);
        std::string_view right = Trimmed(text.substr(op->position + op->text.size()));
        AppendPieces(closing, {" ", ComparisonKeys(session, left, op->text, right), " ", label});
    } else if (condition.ends_with('%')) {
        bool negated = false;
        std::string_view flag = WithoutNot(condition, negated);
        AppendPieces(closing, {" ", FlagTest(session, negated, flag, " " + label)});
    } else {
        return Refuse(session, true);
    }
    // A condition the translator refused leaves the DO unwritten: its LOOP must not jump back to
    // the label it would have defined.
    if (session.errorCount != errorsAtStart) return Refuse(session, false);
    session.DoLoop.push_back(std::move(closing));
    return "LBL " + label;
}

std::string CloseDo(CompileSession& session) {
    if (session.DoLoop.empty()) return " ";
    // A refused DO left an empty entry: its LOOP gets one blank.
    std::string text = session.DoLoop.back().empty() ? std::string(" ") : std::move(session.DoLoop.back());
    session.DoLoop.pop_back();
    return text;
}
