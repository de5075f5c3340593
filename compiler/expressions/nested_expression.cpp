#include "compiler/expressions/nested_expression.h"

#include "common/dialect_lists.h"
#include "compiler/driver/compile_session.h"
#include "compiler/expressions/expression.h"
#include "compiler/expressions/functions.h"
#include "compiler/korvix_phrases.h"
#include "compiler/text/basic_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// Functions whose key waits for the end of their argument.
constexpr auto kPendingFunctionNames = DialectWordsIn<kKeyAfterArgument>();
constexpr std::size_t kPendingLimit = 20;
constexpr const char* kLibraryRandom = "( LIB 01 PGM 15 SBR DMS )";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct PendingFunction {
    std::string_view name;
    std::size_t end;  // position just after the ")" that closes the argument
};

// One scan over the prepared text. Positions are 0-based; the bounds tests below are the
// 1-based "p + k < length" tests of the dialect written as "at + k + 1 < length".
class NestedScan {
public:
    NestedScan(CompileSession& session, std::string_view text) : session_(session), text_(text) {
        // The keys are about as long as the text: a parenthesis and its blank give two places.
        out_.reserve(text_.size() + 3);
    }

    std::string Run() {
        std::size_t at = 0;
        while (at < text_.size()) {
            if (at >= nextDue_) AppendDueFunctionKey(at);
            std::optional<std::size_t> next = Step(at);
            if (!next) return {};
            at = *next;
        }
        out_ += "= ";
        return std::move(out_);
    }

private:
    std::nullopt_t Fail(int blanks, int phrase, const std::string& tail = {}) {
        session_.ReportError(blanks, phrase, tail);
        return std::nullopt;
    }

    // The words are three or four letters: compared in place, letter by letter.
    bool StartsAt(std::size_t at, std::string_view word) const {
        if (text_.size() - at < word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if (text_[at + k] != word[k]) return false;
        return true;
    }

    // Each function's argument ends at a ")" of its own, so at most one key is due at a
    // position. `nextDue_` is the nearest end not passed yet: only there the list is read.
    void AppendDueFunctionKey(std::size_t at) {
        for (const PendingFunction& pending : pending_) {
            if (pending.end != at) continue;
            Push(FunctionKey(pending.name));
            break;
        }
        // An end the scan stepped over is passed too: its key is never written.
        nextDue_ = std::string::npos;
        for (const PendingFunction& pending : pending_)
            if (pending.end > at) nextDue_ = std::min(nextDue_, pending.end);
    }

    // Writes one item of the keys and the blank after it. An item "(" directly followed by an
    // item ")" is a function called without an argument: the pair is dropped.
    void Push(std::string_view item) {
        if (item.size() == 1) return PushChar(item[0]);
        lastOpen_ = std::string::npos;
        if (item.empty()) return;
        out_ += item;
        out_ += ' ';
    }

    void PushChar(char c) {
        if (c == ')' && lastOpen_ != std::string::npos) {
            out_.resize(lastOpen_);
            lastOpen_ = std::string::npos;
            return;
        }
        lastOpen_ = c == '(' ? out_.size() : std::string::npos;
        const char item[] = {c, ' '};
        out_.append(item, sizeof item);
    }

    // Handles the character at `at`; returns where the scan goes on.
    std::optional<std::size_t> Step(std::size_t at) {
        char c = text_[at];
        const std::size_t length = text_.size();
        if (c == ' ') return at + 1;
        if (c == '(' || c == ')' || c == '+' || c == '-' || c == '/' || c == '*') {
            PushChar(c);
            return at + 1;
        }
        if (c == '^') return Power(at);
        if (c == '"') return StringLiteral(at);
        // A leading decimal point belongs to the number: ".5" is a half, not five.
        if (IsDigit(c) || (c == '.' && at + 1 < length && IsDigit(text_[at + 1]))) return Number(at);
        // Every function name is in capitals.
        if (at + 5 < length && c >= 'A' && c <= 'Z') {
            for (std::string_view name : kPendingFunctionNames) {
                if (name[0] != c || !StartsAt(at, name)) continue;
                if (at + name.size() + 2 < length) return Function(at, name);
                break;
            }
        }
        if (std::optional<std::size_t> next = Pi(at)) return next;
        if (c == 'R' && at + 5 < length && StartsAt(at, "RND"))
            if (std::optional<std::size_t> next = Random(at)) return next;
        if ((c == 'D' || c == 'T') && at + 6 < length && (StartsAt(at, "DATE") || StartsAt(at, "TIME"))) return DateOrTime(at);
        if (IsLetter(c)) return Name(at);
        return at + 1;
    }

    std::optional<std::size_t> Power(std::size_t at) {
        std::size_t blank = text_.find(' ', at + 2);
        if (blank == std::string::npos) return Fail(9, kPhraseInvalidOperand, " ");
        std::string exponent = Trim(text_.substr(at + 1, blank - at - 1));
        if (EndsWith(exponent, "(")) return GroupedPower(text_.find_first_not_of(' ', at + 1), blank - 1);
        if (IsNumeric(exponent) && exponent == "2")
            Push("X2");
        else
            Push("YX " + TranslateExpression(session_, exponent));
        return blank + 1;
    }

    // «^ ( N + 1 )», «^ INT( N / 2 )»: the exponent runs from `from` to the parenthesis that
    // closes the one at `open`, and is raised to as one group.
    std::optional<std::size_t> GroupedPower(std::size_t from, std::size_t open) {
        std::optional<std::size_t> close = MatchingParenthesis(open + 1);
        if (!close) return Fail(16, kPhraseStatementSyntax);
        // A refused exponent leaves its own message and an empty item.
        std::optional<std::string> keys = GroupedKeys(session_, text_.substr(from, *close - from + 1));
        Push("YX " + keys.value_or(std::string()));
        return *close + 1;
    }

    std::optional<std::size_t> StringLiteral(std::size_t at) {
        std::size_t close = text_.find('"', at + 1);
        if (close == std::string::npos) return Fail(16, kPhraseStatementSyntax);
        Push(EncodeText(text_.substr(at, close - at + 1)));
        return close + 2;
    }

    std::optional<std::size_t> Number(std::size_t at) {
        std::size_t end = text_.find(' ', at);
        if (end == std::string::npos) end = text_.find(')', at);
        if (end == std::string::npos) return Fail(16, kPhraseStatementSyntax);
        std::string number(text_.substr(at, end - at));
        if (!IsNumeric(number)) return Fail(16, kPhraseStatementSyntax);
        Push(TranslateExpression(session_, number));
        return end + 1;
    }

    // The key is written when the scan passes the argument's ")"; the "(" is read as a parenthesis.
    std::optional<std::size_t> Function(std::size_t at, std::string_view name) {
        std::size_t nameLength = name.size();
        std::size_t open = at + nameLength;
        if (text_[open] == ' ') ++open;
        if (text_[open] != '(') return Fail(16, kPhraseStatementSyntax);
        // Matched from just inside the "(", so that "SIN ( A )" closes where "SIN( A )" does.
        std::optional<std::size_t> close = MatchingParenthesis(open + 1);
        if (!close) return Fail(16, kPhraseStatementSyntax);
        if (pending_.size() < kPendingLimit) {
            pending_.push_back({name, *close + 1});
            nextDue_ = std::min(nextDue_, *close + 1);
        }
        return at + nameLength;
    }

    // The ")" that closes the "(" just before `from`. The pairs are found once, in one walk, so
    // that deeply nested calls cost no more than flat ones.
    std::optional<std::size_t> MatchingParenthesis(std::size_t from) {
        if (closes_.empty()) {
            closes_.assign(text_.size(), std::string::npos);
            std::vector<std::size_t> open;
            for (std::size_t i = 0; i < text_.size(); ++i) {
                if (text_[i] == '(') {
                    open.push_back(i);
                } else if (text_[i] == ')' && !open.empty()) {
                    closes_[open.back()] = i;
                    open.pop_back();
                }
            }
        }
        std::size_t close = closes_[from - 1];
        if (close == std::string::npos) return std::nullopt;
        return close;
    }

    // PI as a word of its own, in either case as in flat expressions, also as the last word.
    std::optional<std::size_t> Pi(std::size_t at) {
        if (at + 2 > text_.size() || (text_[at] != 'P' && text_[at] != 'p') || (text_[at + 1] != 'I' && text_[at + 1] != 'i'))
            return std::nullopt;
        std::size_t end = text_.find(' ', at);
        if (end == std::string::npos) end = text_.find(')', at);
        if (end != at + 2) return std::nullopt;
        Push("PI ");
        return end + 1;
    }

    // The first "(" and the first ")" from `at` on; nullopt when either is missing, so that a
    // name beginning with RND, DATE or TIME after the last parenthesis is read as a variable.
    std::optional<std::pair<std::size_t, std::size_t>> CallParentheses(std::size_t at) const {
        std::size_t open = text_.find('(', at);
        std::size_t close = text_.find(')', at);
        if (open == std::string::npos || close == std::string::npos) return std::nullopt;
        return std::make_pair(open, close);
    }

    std::optional<std::size_t> Random(std::size_t at) {
        auto parentheses = CallParentheses(at);
        if (!parentheses) return std::nullopt;
        auto [open, close] = *parentheses;
        std::string argument = close > open ? Trim(text_.substr(open + 1, close - open - 1)) : std::string();
        std::size_t comma = argument.find(',');
        if (argument.empty()) {
            Push(kLibraryRandom);
        } else if (comma != std::string::npos) {
            // One statement each, so that the lower bound is translated (and gets its register) first.
            std::string lower = TranslateExpression(session_, argument.substr(0, comma));
            std::string upper = TranslateExpression(session_, argument.substr(comma + 1));
            Push(lower + " X/T " + upper + " RND");
        } else {
            Push("0 X/T " + TranslateExpression(session_, argument) + " RND");
        }
        return close + 1;
    }

    std::optional<std::size_t> DateOrTime(std::size_t at) {
        auto parentheses = CallParentheses(at);
        if (!parentheses) return Name(at);
        auto [open, close] = *parentheses;
        // In «DATE( "yyyymmdd" )» the format runs from the opening quote to the last letter.
        std::string format;
        if (close >= open + 5) format = text_.substr(open + 2, close - open - 4);
        std::string code = DateTimeCode(text_.substr(at, 4), format);
        if (code == "ERRDATETIME") return Fail(9, kPhraseSyntax, " " + format);
        Push(Trim(code) + " ");
        return close + 1;
    }

    std::optional<std::size_t> Name(std::size_t at) {
        std::size_t blank = text_.find(' ', at);
        if (blank == std::string::npos) return Fail(16, kPhraseStatementSyntax);
        std::string name(text_.substr(at, blank - at));
        session_.LastOperandKind = 3;
        if (!EndsWith(name, "(")) {
            Push("RCL " + TwoDigitNumber(session_.Regs.FindOrAppend(name)));
            return blank;
        }
        // The index runs to the parenthesis that closes the element's own: it may hold others.
        std::optional<std::size_t> matched = MatchingParenthesis(blank);
        if (!matched) return Fail(16, kPhraseStatementSyntax);
        std::size_t close = *matched;
        std::string index = Trim(text_.substr(blank + 1, close - blank - 1));
        bool appended = false;
        if (IsNumeric(index)) {
            std::string element = name + index + ")";
            long reg = session_.Regs.FindOrAppend(element, &appended);
            if (appended) session_.ReportWarning(9, kPhraseUndeclaredElement, " " + element);
            Push("RCL " + TwoDigitNumber(reg));
        } else if (!IsIndexName(index)) {
            std::optional<std::string> keys = IndexExpressionKeys(session_, index);
            if (!keys) return std::nullopt;
            std::string label = ArrayLabel(session_, name.substr(0, name.size() - 1));
            if (label.empty()) return std::nullopt;  // ArrayLabel said why
            Push(*keys + " SBR " + label + " RC* 00");
            session_.LastOperandKind = 3;
        } else {
            long reg = session_.Regs.FindOrAppend(index, &appended);
            if (appended && Contains(index, "(")) session_.ReportWarning(9, kPhraseNestedIndex);
            std::string label = ArrayLabel(session_, name.substr(0, name.size() - 1));
            if (label.empty()) return std::nullopt;  // ArrayLabel said why
            Push("RCL " + TwoDigitNumber(reg) + " SBR " + label + " RC* 00");
        }
        return close + 1;
    }

    CompileSession& session_;
    std::string_view text_;
    std::string out_;
    std::size_t lastOpen_ = std::string::npos;  // where the last item, when it is "(", was written
    std::vector<PendingFunction> pending_;
    std::size_t nextDue_ = std::string::npos;  // the nearest end of a pending argument
    std::vector<std::size_t> closes_;  // for each "(", the position of its ")"; npos when unclosed
};

}  // namespace

std::string TranslateNestedExpression(CompileSession& session, std::string_view remainder) {
    return NestedScan(session, remainder).Run();
}
