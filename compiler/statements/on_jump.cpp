// ON ... GOTO and ON ... GOSUB: the selector's value picks the target whose place in the list
// it equals; any other value (a fraction, 0, beyond the list) picks none.
#include "compiler/driver/compile_session.h"
#include "compiler/driver/jump_targets.h"
#include "compiler/driver/labels.h"
#include "compiler/expressions/expression.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/control_flow.h"
#include "compiler/text/basic_text.h"

#include <optional>
#include <vector>

namespace {

constexpr std::size_t npos = std::string::npos;

struct OnStatement {
    std::string selector;              // written without blanks: «ON X + 1 GOTO» selects by X
    std::vector<std::string> targets;  // trimmed; an empty place stays, with its number
};

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        pieces.push_back(Trim(text.substr(start, comma == npos ? npos : comma - start)));
        if (comma == npos) return pieces;
        start = comma + 1;
    }
}

std::nullopt_t Refused(CompileSession& session, int phrase, const std::string& text) {
    std::string shown = Trim(text);
    session.ReportError(7, phrase, shown.empty() ? shown : " " + shown);
    return std::nullopt;
}

// The selector and the targets after the jump word; every further jump word is dropped with the
// character after it. nullopt after a message when the statement has no value before the word or
// no target after it, or more than the value's one word before it: «ON K + 1 GOTO» would select
// by K alone.
std::optional<OnStatement> ParseOn(CompileSession& session, const std::string& statement, std::string_view word) {
    std::string rest = From(statement, 4);
    std::size_t blank = rest.find(' ');
    std::size_t at = blank == npos ? npos : rest.find(word, blank + 1);
    if (at == npos) return Refused(session, kPhraseOnForm, rest);  // "ON GOTO 100": no value
    OnStatement on;
    on.selector = rest.substr(0, blank);
    std::string between = Trim(rest.substr(blank + 1, at - blank - 1));
    if (!between.empty()) return Refused(session, kPhraseOnValueBlanks, between);
    std::size_t from = at + word.size() + 1;
    std::string list = from < rest.size() ? rest.substr(from) : std::string();
    for (std::size_t more; (more = list.find(word)) != npos;) list.erase(more, word.size() + 1);
    on.targets = SplitAtCommas(list);
    bool named = false;
    for (const std::string& target : on.targets) named = named || !target.empty();
    if (!named) return Refused(session, kPhraseOnForm, rest);
    return on;
}

bool TargetsDefined(CompileSession& session, const OnStatement& on) {
    std::vector<std::string_view> named;
    for (const std::string& target : on.targets)
        if (!target.empty()) named.push_back(target);
    return CheckTargetsDefined(session, named);
}

// " 1 EQ lbl 2 EQ lbl ...": with the selector in t, a jump to the target of each place.
std::string PlaceJumps(CompileSession& session, const std::vector<std::string>& targets) {
    std::string jumps;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // An empty place ("100,,300") jumps nowhere: its number falls through to the next line.
        if (targets[i].empty()) continue;
        // The leading blank makes the whole target the label key, blanks and all.
        std::string label = ReferenceLabel(session, "", " " + targets[i]);
        if (label.empty()) continue;
        jumps += " " + TranslateExpression(session, std::to_string(i + 1)) + " EQ" + label;
    }
    return jumps;
}

// The label of a key of the statement's own, which no line can name: a label name never holds
// a colon.
std::string OwnLabel(CompileSession& session, const std::string& key) {
    return Trim(ReferenceLabel(session, "", " " + key));
}

}  // namespace

std::string_view OnJumpWord(std::string_view statement) {
    std::size_t go = statement.find("GOTO");
    std::size_t call = statement.find("GOSUB");
    if (go == npos && call == npos) return {};
    return go < call ? "GOTO" : "GOSUB";
}

std::string CompileOn(CompileSession& session, const std::string& statement) {
    std::string_view word = OnJumpWord(statement);
    if (word.empty()) {
        Refused(session, kPhraseOnForm, From(statement, 4));
        return {};
    }
    return word == "GOTO" ? CompileOnGoto(session, statement) : CompileOnGosub(session, statement);
}

std::string CompileOnGoto(CompileSession& session, const std::string& statement) {
    std::optional<OnStatement> on = ParseOn(session, statement, "GOTO");
    if (!on || !TargetsDefined(session, *on)) return {};
    std::string keys = " " + TranslateExpression(session, on->selector) + " X/T";
    std::string jumps = PlaceJumps(session, on->targets);
    return jumps.empty() ? std::string() : keys + jumps;
}

std::string CompileOnGosub(CompileSession& session, const std::string& statement) {
    std::optional<OnStatement> on = ParseOn(session, statement, "GOSUB");
    if (!on || !TargetsDefined(session, *on)) return {};
    std::string selector = " " + TranslateExpression(session, on->selector) + " X/T";
    std::string jumps = PlaceJumps(session, on->targets);
    if (jumps.empty()) return {};
    // The place jumps run as a subroutine of their own: a jump taken there runs the target as
    // that subroutine, so the target's RTN comes back after the call, as when nothing matched.
    std::string call = OwnLabel(session, "ON " + session.currentLine + ":");
    std::string end = OwnLabel(session, "ON " + session.currentLine + ":END");
    if (call.empty() || end.empty()) return {};  // no label left; ReferenceLabel said so
    return " SBR " + call + " GTO " + end + " LBL " + call + selector + jumps + " RTN LBL " + end;
}
