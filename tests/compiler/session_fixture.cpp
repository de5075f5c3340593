#include "tests/compiler/session_fixture.h"

#include <vector>

PhraseTable NumberedPhrases(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("P" + std::to_string(i));
    PhraseTable table;
    table.Assign(lines);
    return table;
}

SessionFixture::SessionFixture() : phrases(NumberedPhrases()), session(phrases) {}

std::string Keys(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += (text.empty() ? "" : "\r\n") + std::string(line);
    return text;
}

void PrintTo(const ExpressionCase& c, std::ostream* os) { *os << c.expression; }
