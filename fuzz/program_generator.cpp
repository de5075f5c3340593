#include "fuzz/program_generator.h"

#include <algorithm>

namespace {

const char* const kVariables[] = {"A", "B", "C", "I", "J", "K", "N", "X", "Y", "a", "TOTAL", "X1", "SINE", "PIE"};
const char* const kArrays[] = {"X", "V", "W"};
const char* const kStrings[] = {"A$", "B$", "N$"};
const char* const kFlags[] = {"F%", "OK%", "DONE%"};
const char* const kLabelNames[] = {"LOOP", "DONE", "START", "A", "B", "E'", "A'", "a", "loop"};
const char* const kKeyedFunctions[] = {"SIN", "COS", "TAN", "ATN", "EXP", "LOG", "SQR",
                                       "INT", "ABS", "SGN", "FRC", "FRAC", "sin"};
const char* const kNumbers[] = {"0", "1", "2", "5", "10", "12.5", ".5", "1.5E-3", "2E5", "1E+5", "-5", "255", "3.14159"};
const char* const kDateFormats[] = {"yyyy", "yyyymm", "yyyy-mm", "yyyymmdd", "yyyymm.dd", "yyyy/mmdd", "mmddyyyy",
                                    "ddmm.yyyy", "YYYY", "dd", ""};
const char* const kTimeFormats[] = {"hh", "mm", "ss", "hhmm", "hh.mm", "hhmmss", "hhmm-ss", "hh:mmss", "xx", ""};
const char* const kOperators[] = {"+", "-", "*", "/"};
const char* const kComparisons[] = {"=", "<>", "<", ">", "<=", ">="};
// Printable texts, with the accented capitals and the signs the printer has or lacks.
const char* const kTexts[] = {"HELLO WORLD!", "X=", "RESULT", "\xC9t\xE9", "A\"B", "===============",
                              "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "1+1=2", "?", "", "caf\xE9", "~{}", "TAB"};
const char* const kSetItems[] = {"FIX 2", "FIX", "ENG", "DEG", "RAD", "GRD", "NOT FIX", "NOT ENG", "FIX = TRUE",
                                 "ENG = FALSE", "FIX 12", "PRINT"};
const char* const kNotes[] = {"440", "105", "106", "855", "856", "113.5", "C2", "A3", "X"};
const char* const kCallTargets[] = {"A:ML#2", "DMS:ML#15", "123:5", "7:K", ":5", "5", "1000:5", "A:XX#3", "B:ML#"};
const char* const kUsingFormats[] = {"###.##", "##.#.#", "#.##^^^", "####", "", "###,#"};
const char* const kSeparators[] = {"; ", ", ", ";", ","};

}  // namespace

ProgramGenerator::ProgramGenerator(std::uint64_t seed) : state_(seed) {}

// splitmix64: small, fast and the same on every compiler.
std::uint64_t ProgramGenerator::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int ProgramGenerator::Below(int bound) { return bound <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

bool ProgramGenerator::OneIn(int n) { return Below(n) == 0; }

std::string ProgramGenerator::LineNumber() {
    if (OneIn(40)) return Pick({"X10", "1.5", "-3", "40000", "0", "10a"});
    if (OneIn(30) && !usedLines_.empty()) return std::to_string(usedLines_[Below(static_cast<int>(usedLines_.size()))]);
    lineNumber_ += OneIn(5) ? 1 + Below(20) : 10;
    usedLines_.push_back(lineNumber_);
    return std::to_string(lineNumber_);
}

// A jump target: a line number near the ones used so far, a label or a key label.
std::string ProgramGenerator::Target() {
    if (OneIn(3)) return Pick(kLabelNames);
    int base = usedLines_.empty() ? 10 : usedLines_[Below(static_cast<int>(usedLines_.size()))];
    return std::to_string(OneIn(3) ? base + 10 * (1 + Below(5)) : base);
}

std::string ProgramGenerator::Variable() {
    switch (Below(6)) {
    case 0: return std::string(Pick(kArrays)) + "(" + std::to_string(1 + Below(7)) + ")";
    case 1: return std::string(Pick(kArrays)) + "(" + Pick(kVariables) + ")";
    default: return Pick(kVariables);
    }
}

std::string ProgramGenerator::QuotedText() { return std::string("\"") + Pick(kTexts) + "\""; }

std::string ProgramGenerator::FunctionCall(int depth) {
    switch (Below(10)) {
    case 0: return std::string(Pick({"DATE", "DATE$"})) + "(\"" + Pick(kDateFormats) + "\")";
    case 1: return std::string(Pick({"TIME", "TIME$"})) + (OneIn(2) ? "()" : "('" + std::string(Pick(kTimeFormats)) + "')");
    case 2: {
        int form = Below(3);
        if (form == 0) return "RND()";
        if (form == 1) return "RND(" + Operand(0) + ")";
        return "RND(" + Operand(0) + "," + Operand(0) + ")";
    }
    case 3: return std::string(Pick({"ASC", "CHR", "CHR$"})) + "(" + (OneIn(2) ? QuotedText() : Expression(depth - 1)) + ")";
    default: return std::string(Pick(kKeyedFunctions)) + "(" + (OneIn(8) ? "" : Expression(depth - 1)) + ")";
    }
}

std::string ProgramGenerator::Operand(int depth) {
    int choice = Below(depth > 0 ? 10 : 4);
    switch (choice) {
    case 0: return Pick(kNumbers);
    case 1: return Pick({"PI", "pi"});
    case 2:
    case 3: return Variable();
    case 4:
    case 5: return "(" + Expression(depth - 1) + ")";
    case 6: return "((" + Expression(depth - 1) + "))";
    default: return FunctionCall(depth);
    }
}

std::string ProgramGenerator::Expression(int depth) {
    std::string text = Operand(depth);
    int terms = depth > 0 ? Below(4) : 0;
    for (int i = 0; i < terms; ++i) {
        if (OneIn(5))
            text += std::string("^") + Pick({"2", "3", "B", "0.5", "(A)"});
        else
            text += std::string(OneIn(3) ? " " : "") + Pick(kOperators) + (OneIn(3) ? " " : "") + Operand(depth - 1);
    }
    if (OneIn(25)) text.insert(static_cast<std::size_t>(Below(static_cast<int>(text.size()) + 1)), 1, Pick({"(", ")", "\"", "^", "-"})[0]);
    return text;
}

std::string ProgramGenerator::Condition() {
    switch (Below(5)) {
    case 0: return Pick(kFlags);
    case 1: return std::string(Pick(kFlags)) + Pick({" = TRUE", " = FALSE", " <> FALSE", " <> TRUE"});
    case 2: return "NOT " + Expression(1) + " " + Pick(kComparisons) + " " + Expression(1);
    default: return Expression(2) + " " + Pick(kComparisons) + " " + Expression(2);
    }
}

std::string ProgramGenerator::Statement() {
    switch (Below(34)) {
    case 0: return Pick({"END", "STOP", "CLS", "CLEAR", "RETURN"});
    case 1: return OneIn(3) ? "REM" : "REM " + std::string(Pick(kTexts));
    case 2: return OneIn(3) ? "SLEEP" : "SLEEP " + std::string(Pick({"3", "0", "X", "-2", "1.5"}));
    case 3: return "GOTO " + Target();
    case 4: return "GOSUB " + Target();
    case 5:
    case 6: return "IF " + Condition() + Pick({" THEN ", " GOTO ", " THEN GOTO ", " then "}) + Target();
    case 7: {
        std::string text = "ON " + Expression(1) + " GOTO " + Target();
        for (int i = Below(4); i > 0; --i) text += ", " + Target();
        return text;
    }
    case 8: return std::string("DIM ") + Pick(kArrays) + "(" + Pick({"3", "5", "10", "N", "0"}) + ")" +
                   (OneIn(2) ? std::string(", ") + Pick(kStrings) : "") + (OneIn(2) ? std::string(", ") + Pick(kFlags) : "");
    case 9: return std::string("SET ") + Pick(kSetItems) + (OneIn(2) ? std::string(Pick(kSeparators)) + Pick(kSetItems) : "");
    case 10: return std::string("SOUND ") + Pick(kNotes) + ", " + Pick({"1", "2", "X", ""});
    case 11: return std::string("CALL ") + Pick(kCallTargets);
    case 12: return std::string("CHAIN ") + Pick({"5", "K", "100", ""});
    case 13: return "SWAP " + Variable() + (OneIn(6) ? "" : ", " + (OneIn(4) ? std::string("5") : Variable()));
    case 14:
    case 15:
    case 16: return std::string(OneIn(4) ? "" : "LET ") + Variable() + " = " + Expression();
    case 17: return std::string("LET ") + Pick(kFlags) + " = " + Pick({"TRUE", "FALSE", "1", "A > B"});
    case 18: {
        std::string text = std::string("LET ") + Pick(kStrings) + " = " + (OneIn(2) ? QuotedText() : Pick(kStrings));
        if (OneIn(3)) text += std::string(" & ") + (OneIn(2) ? QuotedText() : Pick(kStrings));
        return text;
    }
    case 19:
    case 20:
    case 21: {
        std::string text = "PRINT";
        int items = Below(4);
        for (int i = 0; i < items; ++i) {
            text += i == 0 ? " " : Pick(kSeparators);
            switch (Below(7)) {
            case 0: text += QuotedText(); break;
            case 1: text += Pick(kStrings); break;
            case 2: text += "TAB(" + Operand(0) + ")"; break;
            case 3: text += FunctionCall(2); break;
            case 4: text += Pick(kFlags); break;
            default: text += Expression(3); break;
            }
        }
        return text;
    }
    case 22: return std::string("PRINT USING ") + (OneIn(2) ? "\"" + std::string(Pick(kUsingFormats)) + "\"" : Target()) + ", " + Expression(2);
    case 23:
    case 24: {
        std::string text = "INPUT ";
        if (OneIn(2)) text += QuotedText() + Pick(kSeparators);
        text += OneIn(4) ? std::string(Pick({"A", "B'", "E", "F"})) + ":" + Pick(kVariables) : Variable();
        for (int i = Below(3); i > 0; --i) text += ", " + Variable();
        return text;
    }
    case 25: return "FOR " + std::string(Pick(kVariables)) + " = " + Expression(1) + " TO " + Expression(1) +
                    (OneIn(2) ? std::string(" STEP ") + Pick({"1", "-1", "2", "-2", "E"}) : "");
    case 26: return "NEXT";
    case 27: return OneIn(2) ? "DO" : "DO " + std::string(Pick({"WHILE ", "UNTIL "})) + Condition();
    case 28: return Pick({"LOOP", "WEND"});
    case 29: return "WHILE " + Condition();
    case 30: return "UNTIL " + Condition();
    case 31: return std::string(Pick(kVariables)) + " = INKEY" + (OneIn(2) ? "$" : "");
    case 32: return std::string(Pick(kLabelNames)) + ":" + (OneIn(3) ? " PRINT X" : "");
    default: return ": USING \"" + std::string(Pick(kUsingFormats)) + "\"";
    }
}

// A slip of the keyboard: a lost blank, a doubled word, a stray character, a cut line.
std::string ProgramGenerator::Slip(std::string line) {
    if (line.empty()) return line;
    std::size_t at = static_cast<std::size_t>(Below(static_cast<int>(line.size())));
    switch (Below(6)) {
    case 0: line.erase(at, 1); break;
    case 1: line.insert(at, 1, Pick({" ", "(", ")", "\"", ",", ";", ":", "=", "$", "%", "#", "\t"})[0]); break;
    case 2: line.resize(at); break;
    case 3: line = " " + line; break;
    case 4: line += " " + line.substr(at); break;
    default: line.insert(at, std::string(1, static_cast<char>(0x80 + Below(128)))); break;
    }
    return line;
}

std::string ProgramGenerator::Line() {
    std::string line = LineNumber() + " " + Statement();
    if (OneIn(12)) line = Slip(line);
    return line;
}

// A loop, a subroutine or a decision with a body, so that openings and closings meet.
std::string ProgramGenerator::Block(int depth) {
    std::string text;
    auto add = [&](const std::string& statement) { text += LineNumber() + " " + statement + "\r\n"; };
    auto body = [&]() {
        for (int i = 1 + Below(3); i > 0; --i) {
            if (depth > 0 && OneIn(3))
                text += Block(depth - 1);
            else
                text += Line() + "\r\n";
        }
    };
    switch (Below(5)) {
    case 0:
        add("FOR " + std::string(Pick(kVariables)) + " = " + Expression(1) + " TO " + Expression(1) +
            (OneIn(2) ? " STEP -1" : ""));
        body();
        add("NEXT");
        break;
    case 1:
        add(OneIn(2) ? "DO" : "DO UNTIL " + Condition());
        body();
        add("LOOP");
        break;
    case 2:
        add("WHILE " + Condition());
        body();
        add("WEND");
        break;
    case 3: {
        std::string label = Pick(kLabelNames);
        add("GOSUB " + label);
        add(label + ":");
        body();
        add("RETURN");
        break;
    }
    default:
        add("IF " + Condition() + " THEN " + Target());
        body();
        break;
    }
    return text;
}

std::string ProgramGenerator::Program(int maxLines) {
    lineNumber_ = 0;
    usedLines_.clear();
    std::string text;
    if (OneIn(2)) text += LineNumber() + " DIM X(5), V(3), N$, F%\r\n";
    if (OneIn(3)) text += LineNumber() + " : USING \"" + Pick(kUsingFormats) + "\"\r\n";
    int lines = 1 + Below(std::max(1, maxLines));
    for (int i = 0; i < lines; ++i) {
        if (OneIn(4))
            text += Block(2);
        else if (OneIn(30))
            text += OneIn(2) ? "   \r\n" : "\r\n";
        else
            text += Line() + "\r\n";
    }
    if (OneIn(20)) text += Line();  // the last line without its line end
    else text += LineNumber() + " END\r\n";
    return text;
}
