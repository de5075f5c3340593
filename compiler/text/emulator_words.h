#pragma once
#include <span>

// A word the compiler writes that is no TI-58C key: only the calculator emulator understands it.
struct EmulatorWord {
    const char* example;  // the word as the compiler writes it, with a typical operand
    const char* written;  // which statement writes it
};

// Every such word, so that the emulator can be checked to know each one.
std::span<const EmulatorWord> EmulatorWords();
