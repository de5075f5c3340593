#include "tests/compiler/session_fixture.h"

#include <random>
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

std::vector<std::string> RandomStatements(const std::string& keyword, const std::vector<std::string>& words,
                                          unsigned seed, std::size_t maxWords, int count) {
    std::mt19937 random(seed);
    std::vector<std::string> statements;
    for (int round = 0; round < count; ++round) {
        std::string statement = keyword + " ";
        for (std::size_t n = random() % (maxWords + 1); n > 0; --n) statement += words[random() % words.size()];
        statements.push_back(statement);
    }
    return statements;
}
