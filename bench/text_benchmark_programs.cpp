#include "bench/text_benchmark_programs.h"

namespace {

constexpr int kFirstNumber = 1000;
constexpr int kStep = 10;

std::string Number(int line) { return std::to_string(kFirstNumber + kStep * line); }

// Pads the text with a comment line up to the benchmark size.
std::string FilledUp(std::string text) {
    std::string line = Number(99999) + " REM ";
    if (text.size() + line.size() + 1 > kBenchmarkProgramSize) return text;
    line.append(kBenchmarkProgramSize - text.size() - line.size(), 'Z');
    return text + line;
}

}  // namespace

std::string JumpingProgram() {
    // Line count chosen so that all lines fit; targets spread over the whole program.
    constexpr int kLines = 1200;
    std::string text;
    for (int i = 0; i < kLines; ++i) {
        std::string line = Number(i) + " L" + std::to_string(i) + ": ";
        int target = (i * 739 + 17) % kLines;
        switch (i % 4) {
        case 0: line += "IF A% THEN " + Number(target); break;
        case 1: line += "GOTO " + Number(target); break;
        case 2: line += "GOSUB " + Number(target); break;
        default: line += "ON K GOTO " + Number(target) + "," + Number((target + 1) % kLines); break;
        }
        if (text.size() + line.size() + 2 > kBenchmarkProgramSize - 40) break;
        text += line + "\r\n";
    }
    return FilledUp(text);
}

std::string ProgramWithOccurrencesOfA(std::size_t occurrences) {
    const std::string body = "A=A+A*a-A/A^A+A-a*A+A-A/A+A*A";
    std::string text;
    std::size_t found = 0;
    for (int i = 0; found < occurrences; ++i) {
        std::string line = Number(i) + " L" + std::to_string(i) + ": ";
        for (char c : body) {
            if (found == occurrences && (c == 'A' || c == 'a')) break;
            line += c;
            found += c == 'A' || c == 'a';
        }
        text += line + "\r\n";
    }
    return FilledUp(text);
}

std::string LabelledProgram() {
    std::string program;
    for (int line = 100; program.size() < kBenchmarkProgramSize; line += 10)
        program += std::to_string(line) + " L" + std::to_string(line) + ": GOTO L" + std::to_string(line - 10) + "\r\n";
    program.resize(kBenchmarkProgramSize);
    while (program.back() == '\r' || program.back() == '\n') program.pop_back();
    return program;
}
