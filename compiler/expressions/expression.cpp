#include "compiler/expressions/expression.h"

#include "common/dialect_lists.h"
#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/expressions/functions.h"
#include "compiler/expressions/nested_expression.h"
#include "compiler/korvix_phrases.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/character_table.h"
#include "compiler/text/instruction_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

constexpr auto kFunctionTokenNames = DialectWordsIn<kWholeCall>();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsChar(std::string_view token, char c) { return token.size() == 1 && token[0] == c; }

// Only a text starting so can be a number: the numeric test is spared for names.
bool MayBeNumber(std::string_view token) {
    return !token.empty() && (IsDigit(token[0]) || token[0] == '.' || token[0] == '+' || token[0] == '-');
}

// A token that is a number; of one character, only a digit is ("+" and "-" are operators).
bool IsNumberToken(std::string_view token) {
    if (token.size() == 1) return IsDigit(token[0]);
    return MayBeNumber(token) && IsNumeric(token);
}

// The characters SpacedRemainder does not merely copy: looked up, so that the letters and digits
// of a text cost one test each.
constexpr std::array<bool, 256> kSpacedSpecial = [] {
    std::array<bool, 256> special{};
    for (unsigned char c : std::string_view("\" ()+-*/^")) special[c] = true;
    return special;
}();

// The places SpacedRemainder may add around a character.
constexpr std::array<unsigned char, 256> kSpacedExtraRoom = [] {
    std::array<unsigned char, 256> extra{};
    extra['('] = 1;
    for (unsigned char c : std::string_view("+-*/^)")) extra[c] = 2;
    return extra;
}();

// The text the translator reads: blanks put around the operators outside quoted text ("(" only
// gets a blank after it), runs of blanks made one, no blank in front and one at the end. The sign
// of an exponent ("1.5E-3") is left alone; a number loses its blanks ("- 5" is "-5").
// `tighten`: besides, "(" followed by a blank loses the blank and a blank before ")" is removed,
// as the flat translator reads it (the text it would give, with these blanks taken out as it is
// written).
std::string SpacedRemainder(std::string_view text, bool tighten) {
    // Written straight into a buffer as long as the text can become: an operator or ")" takes
    // three places, "(" two, any other character one, and one blank ends the text. The extra
    // places are looked up rather than tested for.
    std::size_t room = text.size() + 1;
    for (char c : text) room += kSpacedExtraRoom[static_cast<unsigned char>(c)];
    std::string spaced(room, ' ');
    std::size_t size = 0;
    char last = ' ';  // the last character of the untightened text; a blank before the first
    auto put = [&](char c) {
        if (c == ' ' && last == ' ') return;
        last = c;
        if (tighten && size > 0) {
            if (c == ' ' && spaced[size - 1] == '(') return;
            if (c == ')' && spaced[size - 1] == ' ') --size;
        }
        spaced[size++] = c;
    };
    // What put does with any other character than a blank or ")", without its tests: most
    // characters are letters and digits.
    auto putPlain = [&](char c) {
        last = c;
        spaced[size++] = c;
    };
    if (MayBeNumber(TrimmedLeft(text)) && IsNumeric(text)) {
        for (char c : text)
            if (c != ' ') putPlain(c);  // a number holds no ")"
    } else {
        bool quoted = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            // Inside quotes or out, any other character than these is written as it is.
            if (!kSpacedSpecial[static_cast<unsigned char>(c)]) {
                putPlain(c);
                continue;
            }
            if (c == '"') quoted = !quoted;
            if (quoted) {
                if (c == ' ' || c == ')')
                    put(c);
                else
                    putPlain(c);
                continue;
            }
            switch (c) {
            case ' ':
                put(' ');
                break;
            case '(':
                put('(');
                put(' ');
                break;
            case '+':
            case '-':
                if (i >= 2 && text[i - 1] == 'E' && IsDigit(text[i - 2])) {
                    putPlain(c);  // the sign of an exponent
                    break;
                }
                [[fallthrough]];
            case '*':
            case '/':
            case '^':
            case ')':
                put(' ');
                put(c);
                put(' ');
                break;
            default:
                putPlain(c);
            }
        }
    }
    put(' ');
    // A text of blanks only is one blank.
    if (size == 0) spaced[size++] = ' ';
    spaced.resize(size);
    return spaced;
}

constexpr std::array<bool, 256> kParenthesis = [] {
    std::array<bool, 256> parenthesis{};
    parenthesis['('] = parenthesis[')'] = true;
    return parenthesis;
}();

// Fails (nullopt) when a "(" has no ")" after it; otherwise counts the "(" that directly enclose
// another: the next parenthesis after it is a "(" too. Blanks and operators do not matter here,
// so the text is read as written, in one walk.
std::optional<int> CountEnclosingParentheses(std::string_view text) {
    int count = 0;
    char previous = 0;  // the last parenthesis seen
    for (char c : text) {
        if (!kParenthesis[static_cast<unsigned char>(c)]) continue;
        if (c == '(' && previous == '(') ++count;
        previous = c;
    }
    if (previous == '(') return std::nullopt;
    return count;
}

// Position of the ")" that closes the "(" at `open`, or npos.
std::size_t MatchingClose(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return std::string::npos;
}

bool StartsWithFunctionCall(std::string_view remainder) {
    // Every name has three or four letters: most tokens are told apart by that alone.
    bool openAfterName = (remainder.size() > 3 && remainder[3] == '(') || (remainder.size() > 4 && remainder[4] == '(');
    // And every name is in capitals.
    if (!openAfterName || remainder[0] < 'A' || remainder[0] > 'Z') return false;
    for (std::string_view name : kFunctionTokenNames) {
        if (remainder[0] == name[0] && remainder.size() > name.size() && remainder[name.size()] == '(' &&
            remainder.substr(0, name.size()) == name)
            return true;
    }
    return false;
}

// The text still to translate: the tail of `text` from `at` on. Tokens are taken by moving `at`,
// so that a long expression is walked once instead of being copied at every token.
struct Remainder {
    std::string text;
    std::size_t at = 0;

    std::string_view View() const { return std::string_view(text).substr(at); }
    bool Empty() const { return at >= text.size(); }
    bool Blank() const {
        // Tokens are taken with the blanks after them: mostly a word stands at `at`.
        if (at < text.size() && text[at] != ' ') return false;
        return text.find_first_not_of(' ', at) == std::string::npos;
    }
    void SkipBlanks() {
        while (at < text.size() && text[at] == ' ') ++at;
    }
};

// Takes the next token from the front of the remainder (and the blanks after it). The token is
// a view into the remainder's text, valid until the next token is taken.
std::string_view TakeToken(Remainder& remainder) {
    std::string_view front = remainder.View().substr(0, 5);
    // Each name has its "$" fourth or fifth.
    if ((front.size() > 3 && front[3] == '$') || (front.size() > 4 && front[4] == '$')) {
        for (std::string_view name : {std::string_view("CHR$"), std::string_view("DATE$"), std::string_view("TIME$")}) {
            if (!StartsWith(front, name)) continue;
            // The "$" is dropped: the letters before it move up by one.
            std::size_t dollar = remainder.at + name.size() - 1;
            std::copy_backward(remainder.text.begin() + static_cast<long>(remainder.at),
                               remainder.text.begin() + static_cast<long>(dollar),
                               remainder.text.begin() + static_cast<long>(dollar + 1));
            ++remainder.at;
            break;
        }
    }
    std::string_view rest = remainder.View();
    std::string_view token;
    if (StartsWithFunctionCall(rest)) {
        // The call ends at the parenthesis that closes its own: an argument may hold parentheses
        // («SQR((A-B)*(A-B)+3)», «SQR(X(I))»).
        std::size_t close = MatchingClose(rest, rest.find('('));
        if (close == std::string::npos) close = rest.find(')');
        token = rest.substr(0, close + 1);
    } else if (rest[0] == '(' || rest[0] == ')') {
        token = rest.substr(0, 1);
    } else {
        // The word up to the next blank, its first "(" and ")" and how many of each it holds,
        // found in one walk.
        std::size_t end = std::min(rest.find(' '), rest.size());
        std::size_t open = std::string::npos;
        std::size_t close = std::string::npos;
        long opens = 0;
        long closes = 0;
        for (std::size_t i = 0; i < end; ++i) {
            if (!kParenthesis[static_cast<unsigned char>(rest[i])]) continue;
            if (rest[i] == '(') {
                if (opens++ == 0) open = i;
            } else if (closes++ == 0) {
                close = i;
            }
        }
        token = rest.substr(0, end);
        // "C))" is read as "C" followed by its closing parentheses, each a token of its own, so that
        // no parenthesis opened on the calculator is left for "=" to close in the wrong place.
        std::size_t indexClose = std::string::npos;
        if (open != std::string::npos && MatchingClose(token, open) == std::string::npos)
            indexClose = MatchingClose(rest, open);
        if (indexClose != std::string::npos) {
            // An element whose index is an expression («A(J + 1)»): the token runs to the
            // parenthesis that closes the index.
            token = rest.substr(0, indexClose + 1);
        } else if (open == std::string::npos && close != std::string::npos && close > 0) {
            token = token.substr(0, close);
        } else {
            // Likewise «X(3))» is the element X(3) followed by a parenthesis of its own, not a
            // register named "X(3))": the ")" beyond those the token opens are cut off its end.
            long surplus = closes - opens;
            std::size_t keep = token.size();
            for (; surplus > 0 && keep > 0 && token[keep - 1] == ')'; --surplus) --keep;
            token = token.substr(0, keep);
        }
    }
    remainder.at += token.size();
    remainder.SkipBlanks();
    return token;
}

bool StartsLikeName(std::string_view token) {
    unsigned char first = static_cast<unsigned char>(token.empty() ? ' ' : token[0]);
    return std::isalnum(first) || first == '_' || first == '.' || first >= 0x80;
}

bool IsOperator(std::string_view token) {
    return token.size() == 1 && (token[0] == '+' || token[0] == '-' || token[0] == '*' || token[0] == '/');
}

bool IsPi(std::string_view token) {
    return token.size() == 2 && (token[0] == 'P' || token[0] == 'p') && (token[1] == 'I' || token[1] == 'i');
}

void AppendRegister(std::string& out, CompileSession& session, std::string_view name, bool* appended = nullptr) {
    AppendRegisterNumber(out, session.Regs.FindOrAppend(name, appended));
}

class ExpressionTranslator {
public:
    // `remainder`: the text as SpacedRemainder leaves it, parentheses tightened. `grouped`: the
    // keys are to stand as one group after other keys, so a function's argument is grouped too.
    ExpressionTranslator(CompileSession& session, std::string remainder, bool grouped = false)
        : session_(session), remainder_{std::move(remainder)}, grouped_(grouped) {
        // The keys grow as they come, without room made beforehand: most expressions' keys
        // ("RCL 01 + 1 =") fit in the string's own room, where a reserved buffer is taken from the
        // heap.
    }

    std::optional<std::string> Run() {
        bool expectOperand = true;
        while (true) {
            if (remainder_.Blank()) {
                if (output_.empty()) return Fail(kPhraseEmptyExpression, "");
                break;
            }
            std::string_view token = TakeToken(remainder_);
            if (!Translate(token, expectOperand)) return std::nullopt;
            // An operator with nothing after it would make "=" repeat its left operand («A+» is A+A).
            if (remainder_.Empty() && IsOperator(token)) return Fail(kPhraseSyntax, " " + std::string(token));
            if (remainder_.Empty()) break;
            if (!IsChar(token, '(') && !IsChar(token, ')') && !IsChar(token, '^')) expectOperand = !expectOperand;
        }
        return Result();
    }

    // The keys without blanks at their ends, " keys =" after an operator, runs of blanks made
    // one: made in the output's own buffer. Each key the translator writes itself is a blank
    // and a word: only keys taken from elsewhere can bring runs of blanks.
    std::string Result() {
        std::string result = std::move(output_);
        std::size_t end = result.find_last_not_of(' ');
        result.resize(end == std::string::npos ? 0 : end + 1);
        std::size_t start = std::min(result.find_first_not_of(' '), result.size());
        if (closeWithEquals_) {
            // One blank stays in front (or is put there).
            if (start == 0)
                result.insert(result.begin(), ' ');
            else
                result.erase(0, start - 1);
            result += " =";
        } else {
            result.erase(0, start);
        }
        if (!outsideKeys_) return result;
        bool blankRuns = false;
        for (std::size_t i = 0; i + 1 < result.size() && !blankRuns; ++i) blankRuns = result[i] == ' ' && result[i + 1] == ' ';
        if (!blankRuns) return result;
        std::size_t size = 0;
        for (std::size_t i = 0; i < result.size(); ++i) {
            if (result[i] == ' ' && size > 0 && result[size - 1] == ' ') continue;
            result[size++] = result[i];
        }
        result.resize(size);
        return result;
    }

private:
    std::nullopt_t Fail(int phrase, const std::string& tail) {
        session_.ReportError(9, phrase, tail);
        return std::nullopt;
    }

    bool Translate(std::string_view token, bool expectOperand) {
        if (IsNumberToken(token)) {
            if (!expectOperand) return Unexpected(token);
            output_ += ' ';
            AppendNumberKeys(output_, token);
            session_.LastOperandKind = 1;
            return true;
        }
        if (IsChar(token, '(')) {
            if (!expectOperand) return Unexpected(token);
            output_ += " (";
            return true;
        }
        if (IsChar(token, ')')) {
            if (expectOperand) return Unexpected(token);
            output_ += " )";
            return true;
        }
        if (IsOperator(token)) {
            if (expectOperand) return Unexpected(token);
            output_ += ' ';
            output_ += token;
            closeWithEquals_ = true;
            return true;
        }
        if (IsChar(token, '^')) return Power();
        // A word that cannot be a name ("=", ">", a quoted text) would silently become a register.
        if (!StartsLikeName(token)) return Unexpected(token);
        if (token.find('(') == std::string_view::npos) {
            if (IsPi(token)) {
                output_ += " PI";
            } else {
                output_ += " RCL ";
                AppendRegister(output_, session_, token);
            }
            session_.LastOperandKind = 3;
            return true;
        }
        return NameWithParenthesis(token);
    }

    bool Unexpected(std::string_view token) {
        Fail(kPhraseSyntax, " " + std::string(token));
        return false;
    }

    bool Power() {
        std::string_view rest = remainder_.View();
        std::string_view exponent = rest.substr(0, rest.find(' '));
        if (exponent.empty()) {
            Fail(kPhraseInvalidOperand, " ^");
            return false;
        }
        std::size_t open = exponent.find('(');
        std::size_t groupEnd = open == std::string::npos ? std::string::npos : MatchingClose(rest, open);
        if (groupEnd != std::string::npos && groupEnd >= exponent.size()) {
            // «2 ^ (N + 1)», «2 ^ INT(N / 2)»: the exponent runs to the parenthesis that closes
            // its own, and is raised to as one group.
            remainder_.at += groupEnd + 1;
            remainder_.SkipBlanks();
            std::optional<std::string> keys = GroupedKeys(session_, rest.substr(0, groupEnd + 1));
            if (!keys) return false;
            outsideKeys_ = true;
            output_ += " YX ";
            output_ += *keys;
            closeWithEquals_ = true;
            return true;
        }
        std::size_t start = remainder_.at;
        remainder_.at += exponent.size();
        remainder_.SkipBlanks();
        std::size_t close = exponent.find(')');
        if (exponent.find('(') == std::string_view::npos && close != std::string::npos && close > 0) {
            // The exponent's closing parentheses go back in front of the remainder, which then
            // reads as the text did from that ")" on (one blank stands between words) less the
            // blank at its very end. The text only gets shorter: the exponent's letters stay.
            if (remainder_.Empty()) remainder_.text.resize(start + exponent.size());
            remainder_.at = start + close;
            exponent = exponent.substr(0, close);
        }
        if (exponent == "2") {
            output_ += " X2";
            if (StartsWith(remainder_.View(), ")")) {
                ++remainder_.at;
                remainder_.SkipBlanks();
                output_ += " )";
            }
        } else {
            std::string keys = TranslateExpression(session_, exponent);
            outsideKeys_ = true;
            output_ += " YX ";
            output_ += keys;
            closeWithEquals_ = true;
        }
        return true;
    }

    bool NameWithParenthesis(std::string_view token) {
        outsideKeys_ = true;  // a function's, an index's or a label's keys
        std::size_t open = token.find('(');
        std::string_view head = token.substr(0, open);
        if (IsFunctionName(head)) {
            bool pending = grouped_ || output_.find_first_not_of(' ') != std::string::npos;
            std::optional<std::string> keys = TranslateFunctionCall(session_, token, pending);
            if (!keys) return false;
            output_ += *keys;
            return true;
        }
        std::size_t close = MatchingClose(token, open);
        if (close == std::string::npos) close = token.find(')', open);
        std::string_view index = Trimmed(token.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1));
        if (IsNumeric(index)) {
            bool appended = false;
            output_ += " RCL ";
            AppendRegister(output_, session_, token, &appended);
            if (appended) session_.ReportWarning(9, kPhraseUndeclaredElement, " " + std::string(token));
            session_.LastOperandKind = 3;
            return true;
        }
        if (!IsIndexName(index)) {
            std::optional<std::string> indexKeys = IndexExpressionKeys(session_, index);
            if (!indexKeys) return false;
            std::string label = ArrayLabel(session_, head);
            if (label.empty()) return false;  // ArrayLabel said why
            output_ += ' ';
            output_ += *indexKeys;
            output_ += " SBR ";
            output_ += label;
            output_ += " RC* 00";
            session_.LastOperandKind = 2;
            return true;
        }
        bool appended = false;
        output_ += " RCL ";
        AppendRegister(output_, session_, index, &appended);
        if (appended && Contains(index, "(")) session_.ReportWarning(9, kPhraseNestedIndex);
        std::string label = ArrayLabel(session_, head);
        if (label.empty()) return false;  // ArrayLabel said why
        output_ += " SBR ";
        output_ += label;
        output_ += " RC* 00";
        session_.LastOperandKind = 2;
        return true;
    }

    CompileSession& session_;
    Remainder remainder_;
    std::string output_;
    bool closeWithEquals_ = false;
    bool outsideKeys_ = false;  // keys not written by this translator are in the output
    bool grouped_ = false;
};

}  // namespace

void AppendRegisterNumber(std::string& out, long reg) {
    if (reg < 0 || reg > 999) {
        out += TwoDigitNumber(reg);
        return;
    }
    const char digits[] = {static_cast<char>('0' + reg / 100), static_cast<char>('0' + reg / 10 % 10),
                           static_cast<char>('0' + reg % 10)};
    // Below 100 the number has two digits, a leading zero below 10.
    if (reg >= 100)
        out.append(digits, 3);
    else
        out.append(digits + 1, 2);
}

bool IsIndexName(std::string_view index) {
    return index.empty() || index.find_first_of(" ()+-*/^") == std::string::npos;
}

bool HasVariableIndex(std::string_view name) {
    std::size_t open = name.find('(');
    std::size_t close = name.rfind(')');
    // A name, then its index in parentheses; anything else is no element.
    if (open == 0 || open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
    return !IsNumeric(Trimmed(name.substr(open + 1, close - open - 1)));
}

namespace {

// Keys written as "( inner )" whose outer pair encloses the whole.
bool IsOneGroup(std::string_view keys) {
    if (!StartsWith(keys, "( ") || !EndsWith(keys, " )")) return false;
    int depth = 0;
    for (std::size_t at = 0; at < keys.size(); ++at) {
        bool word = (at == 0 || keys[at - 1] == ' ') && (at + 1 == keys.size() || keys[at + 1] == ' ');
        if (!word) continue;
        if (keys[at] == '(') ++depth;
        if (keys[at] == ')' && --depth == 0 && at + 1 != keys.size()) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> GroupedKeys(CompileSession& session, std::string_view expression) {
    int errorsBefore = session.errorCount;
    std::optional<int> enclosing = CountEnclosingParentheses(expression);
    std::string keys;
    if (!enclosing)
        session.ReportError(9, kPhraseUnclosedParenthesis);
    else if (*enclosing >= 2)
        keys = TranslateNestedExpression(session, SpacedRemainder(expression, false));
    else
        keys = ExpressionTranslator(session, SpacedRemainder(expression, true), true).Run().value_or(std::string());
    if (session.errorCount != errorsBefore) return std::nullopt;
    std::string_view result = Trimmed(keys);
    if (!EndsWith(result, " =")) return std::string(result);
    // The closing "=" would complete the operations pending before the group: parentheses close
    // it instead.
    result = TrimmedRight(result.substr(0, result.size() - 2));
    if (IsOneGroup(result)) return std::string(result);
    return "( " + std::string(result) + " )";
}

std::optional<std::string> IndexExpressionKeys(CompileSession& session, std::string_view index) {
    // Worked out as one group before the array subroutine: an "=" of its own would complete the
    // operations pending before the element («S + A(J + 1)», «S + A(INT(J / 2))»).
    return GroupedKeys(session, index);
}

std::string ArrayLabel(CompileSession& session, std::string_view arrayName) {
    std::string key(arrayName);
    key += "(n)";
    int slot = FindLabelSlot(session, key);
    if (slot < 0) {
        // Only a DIM gives an array the subroutine that finds an element's register: without
        // it the call would name no label, and the program could not run.
        session.ReportError(9, kPhraseArrayWithoutDim, " " + std::string(arrayName));
        return {};
    }
    std::optional<std::string> label = PoolLabel(slot);
    if (!label) {
        session.ReportError(7, kPhraseTooManyLabels, " " + key);
        return {};
    }
    return std::string(Trimmed(*label));
}

void AppendNumberKeys(std::string& out, std::string_view number) {
    // Each character of a part is a key word; a minus sign anywhere in it makes the part negative.
    bool first = true;
    auto digits = [&out, &first](std::string_view part) {
        bool negative = false;
        for (char c : part) {
            if (c == '-') negative = true;
            if (c == '-' || c == '+' || c == ' ') continue;
            if (!first) out += ' ';
            first = false;
            out += c;
        }
        if (negative) out += first ? "+/-" : " +/-";
        first = false;
    };
    std::size_t e = number.find('E');
    if (e == std::string::npos) {
        digits(number);
        return;
    }
    // EE keeps the display in scientific notation for every later result; INV EE, once the
    // number is keyed, gives the display its format back.
    out += '(';
    first = false;
    digits(number.substr(0, e));
    out += " EE";
    digits(number.substr(e + 1));
    out += " INV EE )";
}

std::string TranslateExpression(CompileSession& session, std::string_view text) {
    std::optional<int> enclosing = CountEnclosingParentheses(text);
    if (!enclosing) {
        session.ReportError(9, kPhraseUnclosedParenthesis);
        return {};
    }
    // Two or more directly nested parentheses are read by the nested scan, which wants the
    // parentheses' blanks kept.
    if (*enclosing >= 2) return TranslateNestedExpression(session, SpacedRemainder(text, false));
    return ExpressionTranslator(session, SpacedRemainder(text, true)).Run().value_or(std::string());
}

std::optional<std::string> TranslateOperand(CompileSession& session, std::string_view text) {
    int errorsBefore = session.errorCount;
    std::string keys = TranslateExpression(session, text);
    if (session.errorCount != errorsBefore) return std::nullopt;
    return keys;
}

std::optional<std::string> RecalledRegister(std::string_view keys) {
    if (!StartsWith(keys, "RCL ")) return std::nullopt;
    std::string_view reg = keys.substr(4);
    if (reg.empty() || reg.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::string(reg);
}

std::string EncodeText(std::string_view text) {
    std::string upper = Upper(text);
    std::string_view letters = upper;
    if (StartsWith(letters, "\"")) letters.remove_prefix(1);
    if (EndsWith(letters, "\"")) letters.remove_suffix(1);
    std::string out;
    out.reserve(4 * letters.size());
    for (char c : letters) {
        std::optional<int> code = CodeOf(FoldAccent(c));
        if (!code) continue;
        if (*code < 0 || *code > 99) {
            out += ' ';
            out += std::to_string(*code / 10);
            out += ' ';
            out += std::to_string(*code % 10);
            continue;
        }
        const char keys[] = {' ', static_cast<char>('0' + *code / 10), ' ', static_cast<char>('0' + *code % 10)};
        out.append(keys, sizeof keys);
    }
    return out;
}
