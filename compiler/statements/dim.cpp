// DIM item, item, ...: declares arrays, strings, booleans and variables; writes no program.
// Pass 1 gave arrays with a numeric size and strings their registers; here, in pass 2, the other
// names are declared at their line and the items are checked.
#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/devices.h"
#include "compiler/text/basic_text.h"

#include <algorithm>
#include <vector>

namespace {

// False after an error, which ends the statement.
bool DeclareArray(CompileSession& session, const std::string& item) {
    std::size_t open = item.find('(');
    std::size_t close = item.find(')', open);
    if (close == std::string::npos) {
        session.ReportError(16, kPhraseUnclosedParenthesis);
        return false;
    }
    // Sizes beyond 16 bits are refused: pass 1 gave such an array nothing.
    std::optional<int> size = SixteenBitValue(item.substr(open + 1, close - open - 1));
    if (!size) {
        session.ReportError(16, kPhraseStatementSyntax);
        return false;
    }
    std::string head = item.substr(0, open + 1);
    if (!session.Regs.Contains(head + "1)") && !session.Regs.HasRoomFor(static_cast<std::size_t>(std::max(*size, 0)))) {
        session.ReportError(16, kPhraseStatementSyntax);
        return false;
    }
    for (int i = 1; i <= *size; ++i) {
        std::string element = head + std::to_string(i) + ")";
        if (session.Regs.Contains(element)) break;
        session.Regs.Append(element);
    }
    return true;
}

// False when the name would need a flag beyond the program's.
bool DeclareFlag(CompileSession& session, const std::string& name) {
    bool known = std::find(session.Flags.begin(), session.Flags.end(), name) != session.Flags.end();
    if (!known && session.Flags.size() >= kProgramFlagCount) return false;
    FlagNumber(session, name);
    return true;
}

}  // namespace

std::string CompileDim(CompileSession& session, const std::string& statement) {
    std::string declarations = From(statement, 5);
    if (Trim(declarations).empty()) {
        session.ReportWarning(5, kPhraseMalformed);
        return {};
    }
    std::string refusedFlags;
    for (const std::string& item : SplitAtCommas(declarations)) {
        if (Contains(item, "(")) {
            if (!DeclareArray(session, item)) return {};
        } else if (Contains(item, ")")) {
            // A closing parenthesis without its opening one is a mistyped array, not a name.
            session.ReportError(16, kPhraseDimWithoutOpening);
            return {};
        } else if (Contains(item, "%")) {
            if (!DeclareFlag(session, item)) refusedFlags += (refusedFlags.empty() ? " " : ", ") + item;
        } else if (!session.Regs.Contains(item)) {
            session.Regs.Append(item);
        }
    }
    // Every name beyond the program's flags in one message, counted once.
    if (!refusedFlags.empty()) session.ReportError(7, kPhraseTooManyFlags, refusedFlags);
    return {};
}
