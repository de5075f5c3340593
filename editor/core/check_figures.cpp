#include "editor/core/check_figures.h"

namespace {

// The middle dot and the dash of cp1252.
constexpr const char* kSeparator = " \xB7 ";
constexpr const char* kDash = "\x97";

std::string Counted(int count, const std::string& word) { return std::to_string(count) + " " + word; }

}  // namespace

MemoryFit FitOf(const CheckFigures& figures) {
    if (figures.steps > figures.stepsLeft) return MemoryFit::Over;
    if (figures.steps + kNearSteps >= figures.stepsLeft) return MemoryFit::Near;
    return MemoryFit::Fits;
}

std::string MemoryFiguresText(const CheckFigures& figures, const CheckWords& words) {
    if (!figures.known) return kDash;
    return Counted(figures.steps, words.steps) + " / " + std::to_string(figures.stepsLeft) + kSeparator +
           Counted(figures.registers, words.registers) + " (" + std::to_string(figures.registerSlots) + ")" +
           kSeparator + Counted(figures.labels, words.labels) + " / " + std::to_string(figures.labelsAvailable);
}

std::string MessageCountsText(const CheckFigures& figures, const CheckWords& words) {
    return Counted(figures.errors, words.errors) + kSeparator + Counted(figures.warnings, words.warnings);
}
