#pragma once
// The figures of the status line under the text while the program is checked as it is typed:
// how much of the calculator's memory the program takes, by the rule of the compiler's memory
// warning, and how many messages the check gave.
#include <string>

struct CheckFigures {
    bool known = false;  // false while errors stop the figures
    int steps = 0;
    int stepsLeft = 0;  // the steps the registers' blocks leave
    int registers = 0;
    int registerSlots = 0;  // the registers the blocks of ten take: 10 for each block
    int labels = 0;
    int labelsAvailable = 0;
    int errors = 0;
    int warnings = 0;
};

// The colour of the figures: over when the memory warning is given, near within
// kNearSteps steps of it, fits otherwise.
enum class MemoryFit { Fits, Near, Over };
inline constexpr int kNearSteps = 40;
MemoryFit FitOf(const CheckFigures& figures);

// The words of the status line, cp1252, from Velmora's language file.
struct CheckWords {
    std::string steps, registers, labels, errors, warnings;
};

// «212 pas / 240 · 23 registres (30) · 14 étiquettes / 47», cp1252; a dash while the figures are
// not known.
std::string MemoryFiguresText(const CheckFigures& figures, const CheckWords& words);
// «2 erreurs · 1 avertissements», cp1252.
std::string MessageCountsText(const CheckFigures& figures, const CheckWords& words);
