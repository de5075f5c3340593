#include "compiler/driver/pass_one.h"

#include "compiler/driver/compile_session.h"
#include "compiler/driver/jump_targets.h"
#include "compiler/driver/labels.h"
#include "compiler/statements/control_flow.h"
#include "compiler/text/basic_text.h"

#include <algorithm>

namespace {

void AddJumpTarget(CompileSession& session, std::string_view target) {
    std::string_view trimmed = Trimmed(target);
    // Inserted as a key made first: a target named before is then found without a new entry
    // being built and thrown away, as emplace would.
    if (IsNumeric(trimmed)) session.AdrsNum.insert(std::string(trimmed));
}

// "10 : USING "##.##"": a format PRINT may refer to by its line number.
void CollectFormat(CompileSession& session, const std::string& declaration) {
    std::string format = Trim(declaration.substr(6));
    if (!StartsWith(format, "\"")) return;
    format = Trim(format.substr(1));
    if (!EndsWith(format, "\"")) return;
    format = Trim(format.substr(0, format.size() - 1));
    for (char c : format)
        if (c != '#' && c != '.' && c != '^') return;
    session.Using.push_back(session.currentLine + " " + format);
}

// "GOTO" and "GOSUB" are matched as written, as pass 2 does: an "ON X goto 100" compiles to
// nothing, so its targets must not get labels.
void CollectOnTargets(CompileSession& session, const std::string& statement) {
    std::string_view word = OnJumpWord(statement);
    if (word.empty()) return;
    std::string targets = Trim(From(statement, statement.find(word) + word.size() + 2));
    for (std::size_t more; (more = targets.find(word)) != std::string::npos;) targets.erase(more, word.size() + 1);
    for (const std::string& piece : SplitAtCommas(targets)) AddJumpTarget(session, piece);
}

// Arrays with a numeric size get their registers and subroutine label; strings four registers.
void DeclareArraysAndStrings(CompileSession& session, const std::string& statement) {
    for (const std::string& item : SplitAtCommas(From(statement, 5))) {
        std::size_t open = item.find('(');
        if (open != std::string::npos && item.find(')', open) != std::string::npos) {
            std::string head = item.substr(0, open + 1);
            std::string size = item.substr(open + 1, item.find(')', open) - open - 1);
            std::optional<int> count = SixteenBitValue(size);
            if (!count) continue;  // left to pass 2, which reports it
            if (!session.Regs.Contains(head + "1)") && !session.Regs.HasRoomFor(static_cast<std::size_t>(std::max(*count, 0))))
                continue;
            for (int i = 1; i <= *count; ++i) {
                std::string element = head + std::to_string(i) + ")";
                if (session.Regs.Contains(element)) break;
                session.Regs.Append(element);
            }
            LabelSlotOf(session, head + "n)");
        } else if (open == std::string::npos && Contains(item, "$")) {
            session.usesStrings = true;
            if (session.Regs.Contains(item)) return;
            for (int i = 0; i < 4; ++i) session.Regs.Append(item);
        }
    }
}

std::string_view IfTarget(std::string_view statement) {
    for (std::string_view marker : {"THEN GOTO ", "THEN ", "GOTO "}) {
        std::size_t at = FindIgnoringCase(statement, marker);
        if (at != std::string_view::npos) return statement.substr(at + marker.size());
    }
    return {};
}

}  // namespace

void RunPassOne(CompileSession& session, const std::vector<std::string_view>& lines) {
    CollectProgramTargets(session, lines);
    for (std::string_view raw : lines) {
        if (Trimmed(raw).empty()) continue;
        std::string_view line = TrimmedLeft(raw);
        std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) {
            // A line number alone is an empty line; anything else pass 2 reports.
            if (SixteenBitValue(line)) continue;
            return;
        }
        std::string_view statement = Trimmed(line.substr(blank + 1));
        if (StartsWith(statement, ": ")) {
            statement = Trimmed(statement.substr(2));
            if (StartsWith(statement, "USING ")) {
                // The format is filed under its line's number; nothing else in pass 1 reads it.
                session.currentLine.assign(line.substr(0, blank));
                CollectFormat(session, std::string(statement));
                continue;
            }
        }
        // Keywords are recognised in any letter case, as pass 2 does. Most statements start with
        // none of these letters and need no further look.
        char initial = UpperChar(statement.empty() ? ' ' : statement[0]);
        if (initial != 'O' && initial != 'D' && initial != 'G' && initial != 'I') continue;
        if (StartsWithIgnoringCase(statement, "ON ")) {
            CollectOnTargets(session, std::string(statement));
        } else if (StartsWithIgnoringCase(statement, "DIM")) {
            if (Contains(statement, "(") || Contains(statement, "$")) DeclareArraysAndStrings(session, std::string(statement));
        } else if (StartsWithIgnoringCase(statement, "GOTO") || StartsWithIgnoringCase(statement, "GOSUB")) {
            std::size_t first = statement.find(' ');
            if (first != std::string::npos) AddJumpTarget(session, statement.substr(first + 1));
        } else if (StartsWithIgnoringCase(statement, "IF")) {
            AddJumpTarget(session, IfTarget(statement));
        }
    }
}
