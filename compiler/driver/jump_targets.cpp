#include "compiler/driver/jump_targets.h"

#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/input.h"
#include "compiler/text/basic_text.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr int kLineNumberCount = 32768;

// A line number as a program mostly writes it: digits without a leading zero, 0 to 32767. Such
// a text is its number's only text, so the number stands for it.
std::optional<int> PlainNumber(std::string_view text) {
    if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value >= kLineNumberCount) return std::nullopt;
    return value;
}

void AddLabelKey(CompileSession& session, std::string_view key) {
    if (std::optional<int> plain = PlainNumber(key))
        session.ProgramLineNumbers[static_cast<std::size_t>(*plain)] = true;
    else
        session.ProgramLabels.emplace_back(key);
}

// Each of the ten once.
void AddKeyLabel(CompileSession& session, const std::string& key) {
    std::vector<std::string>& keys = session.ProgramKeyLabels;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

}  // namespace

void CollectProgramTargets(CompileSession& session, const std::vector<std::string_view>& lines) {
    session.targetsCollected = true;
    // Each line has a number: one bit each, rather than a text of its own.
    session.ProgramLineNumbers.assign(kLineNumberCount, false);
    for (std::string_view line : lines) {
        // The lines pass 2 compiles, read as it reads them: a line number, then the statement.
        std::size_t blank = line.find(' ');
        if (blank == 0) continue;
        std::string_view number = line.substr(0, blank);
        if (!SixteenBitValue(number)) continue;
        AddLabelKey(session, number);
        if (blank == std::string_view::npos) continue;
        std::string_view statement = Trimmed(line.substr(blank + 1));
        if (IsFormatDeclaration(statement)) continue;
        if (IsLabelStatement(statement)) {
            std::string_view name = Trimmed(statement.substr(0, statement.find(':')));
            // "a:" writes «LBL a», which the calculator reads as its key A.
            std::string key = Upper(name);
            if (IsKeyLabel(key))
                AddKeyLabel(session, key);
            else
                AddLabelKey(session, name);
        } else if (StartsWithIgnoringCase(statement, "INPUT ")) {
            std::string key = InputEntryKey(statement);
            if (!key.empty()) AddKeyLabel(session, key);
        }
    }
    std::sort(session.ProgramLabels.begin(), session.ProgramLabels.end());
}

bool IsDefinedTarget(const CompileSession& session, std::string_view target) {
    if (!session.targetsCollected) return true;
    std::string_view key = Trimmed(target);
    // Key labels are named in capitals where they are jumped to; any other text is a label key.
    if (IsKeyLabel(key)) {
        const std::vector<std::string>& keys = session.ProgramKeyLabels;
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    if (std::optional<int> plain = PlainNumber(key)) return session.ProgramLineNumbers[static_cast<std::size_t>(*plain)];
    return std::binary_search(session.ProgramLabels.begin(), session.ProgramLabels.end(), key,
                              [](std::string_view a, std::string_view b) { return a < b; });
}

bool CheckTargetsDefined(CompileSession& session, const std::vector<std::string_view>& targets) {
    std::string missing;
    for (std::string_view target : targets) {
        if (IsDefinedTarget(session, target)) continue;
        missing += missing.empty() ? " " : ", ";
        missing += Trimmed(target);
    }
    if (missing.empty()) return true;
    session.ReportError(7, kPhraseNoSuchTarget, missing);
    return false;
}
