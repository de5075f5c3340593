#pragma once
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// The programs Velmora's text passes are measured on: 32,767 characters (the size the old
// editor could hold), CR LF lines, a label on every line.
inline constexpr std::size_t kBenchmarkProgramSize = 32767;

// "100 L100: GOTO L90" and so on, cut to exactly 32,767 characters.
std::string LabelledProgram();

// Every line defines a label and jumps: IF … THEN, GOTO, GOSUB and ON … GOTO lists to lines all
// over the program, so renumbering rewrites a target on every line.
std::string JumpingProgram();

// Every line defines a label and computes with A: exactly `occurrences` letters A (in either
// case), the rest filled with a comment line free of them.
std::string ProgramWithOccurrencesOfA(std::size_t occurrences);

// Runs `pass` `runs` times and prints the fastest and the median time in milliseconds.
template <typename Pass>
void ReportTimes(const char* what, int runs, Pass pass) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto begin = std::chrono::steady_clock::now();
        pass();
        std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
        times.push_back(spent.count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s fastest %7.3f ms, median %7.3f ms (%d runs)\n", what, times.front(), times[times.size() / 2], runs);
}
