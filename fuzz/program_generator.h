#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Plausible BASIC programs of the dialect, made from a seed: line numbers, every statement
// keyword, expressions with nesting, strings, labels and loops, with an occasional slip (a missing
// blank, a stray parenthesis, lines out of order) as people make them. The same seed always gives
// the same text, so a failing program can be made again from its seed.
class ProgramGenerator {
public:
    explicit ProgramGenerator(std::uint64_t seed);

    // A whole source: cp1252 text, lines ended by CR LF.
    std::string Program(int maxLines = 40);
    // One source line without its line end.
    std::string Line();
    // One statement, keyword first.
    std::string Statement();
    // One expression; `depth` limits its nesting.
    std::string Expression(int depth = 4);

    std::uint64_t Next();
    int Below(int bound);  // 0 <= n < bound
    bool OneIn(int n);

private:
    template <std::size_t N>
    const char* Pick(const char* const (&choices)[N]) {
        return choices[Below(static_cast<int>(N))];
    }

    std::string LineNumber();
    std::string Target();
    std::string Variable();
    std::string Operand(int depth);
    std::string FunctionCall(int depth);
    std::string Condition();
    std::string QuotedText();
    std::string Block(int depth);
    std::string Slip(std::string line);

    std::uint64_t state_;
    int lineNumber_ = 0;
    std::vector<int> usedLines_;
};
