// SET item, item, ...: display format (ENG, FIX n) and angle unit (DEG, RAD, GRD).
#include "compiler/driver/compile_session.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/devices.h"
#include "compiler/text/basic_text.h"

#include <iterator>
#include <sstream>
#include <vector>

namespace {

// SET accepts ";" between its items as well as ",".
std::vector<std::string> SetItems(const std::string& text) {
    std::string list = text;
    for (char& c : list)
        if (c == ';') c = ',';
    return SplitAtCommas(list);
}

class SetStatement {
public:
    explicit SetStatement(CompileSession& session) : session_(session) {}

    // False after a syntax error: the whole statement then gives nothing.
    bool Item(const std::string& written) {
        std::string item = written;
        bool negated = StartsWith(item, "NOT");
        if (negated) item = Trim(item.substr(3));
        std::string head = item.substr(0, 3);
        if (head == "ENG") return Eng(item, negated);
        if (head == "FIX") return Fix(item, negated);
        if (head == "DEG" || head == "RAD" || head == "GRD") return AngleUnit(item);
        // Anything else would set nothing while the program counts on it.
        session_.ReportError(16, kPhraseSetItem, " " + written);
        return false;
    }

    const std::string& text() const { return text_; }

private:
    void WarnIfRepeated(bool& alreadySet) {
        if (alreadySet) session_.ReportWarning(16, kPhraseMalformed);
        alreadySet = true;
    }

    bool SyntaxError() {
        session_.ReportError(16, kPhraseStatementSyntax);
        return false;
    }

    // What follows the setting's name: an optional "=", then TRUE or FALSE.
    static std::string ValueOf(const std::string& item) {
        std::string rest = Trim(item.substr(3));
        if (StartsWith(rest, "=")) rest = Trim(rest.substr(1));
        return rest;
    }

    // TRUE and FALSE in turn append the keys that switch the setting on or off.
    static void TakeTruth(std::string& rest, std::string& text, bool negated, const std::string& on,
                          const std::string& off) {
        if (StartsWith(rest, "TRUE")) {
            text += negated ? off : on;
            rest.erase(0, 4);
        }
        if (StartsWith(rest, "FALSE")) {
            text += negated ? on : off;
            rest.erase(0, 5);
        }
        rest = Trim(rest);
    }

    bool Eng(const std::string& item, bool negated) {
        WarnIfRepeated(engSet_);
        if (item == "ENG") {
            text_ += negated ? " INV ENG" : " ENG";
            return true;
        }
        std::string rest = ValueOf(item);
        TakeTruth(rest, text_, negated, " ENG", " INV ENG");
        if (!rest.empty()) return SyntaxError();
        return true;
    }

    bool Fix(const std::string& item, bool negated) {
        WarnIfRepeated(fixSet_);
        std::string fixKeys = " FIX " + std::to_string(session_.fixDigits);
        if (item == "FIX") {
            text_ += negated ? " INV FIX" : fixKeys;
            return true;
        }
        std::string rest = ValueOf(item);
        TakeTruth(rest, text_, negated, fixKeys, " INV FIX");
        if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9') {
            text_ += " FIX " + rest;
            session_.fixDigits = rest[0] - '0';
            return true;
        }
        if (!rest.empty()) return SyntaxError();
        return true;
    }

    bool AngleUnit(const std::string& item) {
        if (item.size() != 3) return SyntaxError();
        WarnIfRepeated(angleSet_);
        text_ += " " + item;
        return true;
    }

    CompileSession& session_;
    std::string text_;
    bool engSet_ = false;
    bool fixSet_ = false;
    bool angleSet_ = false;
};

// The format keys of a SET, in their order, decide the format in force after it.
void RememberDisplayFormat(CompileSession& session, const std::string& keys) {
    std::istringstream in(keys);
    std::vector<std::string> words{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
    for (std::size_t i = 0; i < words.size(); ++i) {
        bool inverse = words[i] == "INV";
        if (inverse && ++i >= words.size()) break;
        if (words[i] == "ENG") session.displayEng = !inverse;
        if (words[i] == "FIX") session.displayFix = inverse || i + 1 >= words.size() ? "" : " FIX " + words[i + 1];
    }
}

}  // namespace

std::string CompileSet(CompileSession& session, const std::string& statement) {
    SetStatement set(session);
    std::vector<std::string> items = SetItems(From(statement, 4));
    // An empty item between two commas, or after the last, sets nothing and says nothing.
    std::erase_if(items, [](const std::string& item) { return item.empty(); });
    if (items.empty()) {
        session.ReportError(16, kPhraseSetItem);
        return {};
    }
    for (const std::string& item : items)
        if (!set.Item(item)) return {};
    RememberDisplayFormat(session, set.text());
    return set.text();
}
