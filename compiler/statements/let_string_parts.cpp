// LET name$ = part & part: the parts a string value is made of, its literals among them.
#include "compiler/statements/let_string_parts.h"

#include "compiler/expressions/expression.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/character_table.h"

namespace {

// «CHR$(n)» or «CHR(n)» with a numeric n becomes the literal of the character of code n
// (the empty literal for a code the printer lacks).
std::string CharacterLiteral(const std::string& part) {
    std::string head = StartsWith(part, "CHR$(") ? "CHR$(" : StartsWith(part, "CHR(") ? "CHR(" : "";
    if (head.empty() || !EndsWith(part, ")")) return part;
    std::string argument = part.substr(head.size(), part.size() - head.size() - 1);
    std::optional<double> code = NumericValue(argument);
    if (!IsNumeric(argument) || !code) return part;
    double rounded = RoundHalfEven(*code);
    bool known = rounded >= 0 && rounded < kCharacterCodeCount;
    return MakeStringLiteral(known ? CharacterOf(static_cast<int>(rounded)) : std::string());
}

}  // namespace

bool IsStringLiteral(const std::string& part) { return StartsWith(part, "\""); }

std::string StringLiteralText(const std::string& part) {
    std::string text = part.substr(1);
    if (EndsWith(text, "\"")) text.pop_back();
    return text;
}

std::string MakeStringLiteral(const std::string& text) { return "\"" + text + "\""; }

std::string PrintableText(const std::string& text) {
    std::string printable;
    for (char c : text)
        if (!EncodeText(std::string(1, c)).empty()) printable += c;
    return printable;
}

std::string PadWithBlanks(const std::string& text, std::size_t length) {
    std::string padded = text.substr(0, length);
    padded.resize(length, ' ');
    return padded;
}

std::vector<std::string> SplitJoinedParts(const std::string& value) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t amp = value.find('&', start);
        parts.push_back(CharacterLiteral(Trim(value.substr(start, amp == std::string::npos ? std::string::npos : amp - start))));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return parts;
}

void JoinAdjacentLiterals(std::vector<std::string>& parts) {
    if (parts.empty()) return;
    for (std::size_t i = parts.size() - 1; i > 0; --i) {
        if (IsStringLiteral(parts[i - 1]) && IsStringLiteral(parts[i])) {
            parts[i - 1] = MakeStringLiteral(StringLiteralText(parts[i - 1]) + StringLiteralText(parts[i]));
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
