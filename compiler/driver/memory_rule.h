#pragma once
// The calculator's memory as the compiler's memory warning counts it: 480 steps shared with the
// data registers, 80 steps for each block of ten registers the program uses.
#include <cstddef>

inline constexpr int kCalculatorSteps = 480;
inline constexpr int kStepsPerRegisterBlock = 80;

// The blocks of ten that `registers` registers (the register table's size, 00 to 02 included)
// take. Registers 00 to 02 serve arrays, strings and SWAP, which all name variables too: a
// program without any variable needs no register at all.
constexpr int RegisterBlocks(std::size_t registers) {
    return registers > 3 ? static_cast<int>((registers + 9) / 10) : 0;
}

// The steps the program may use beside those blocks.
constexpr int StepsLeftBy(int registerBlocks) { return kCalculatorSteps - registerBlocks * kStepsPerRegisterBlock; }
