#include "compiler/text/emulator_words.h"

namespace {
constexpr EmulatorWord kWords[] = {
    {"NOW", "DATE and TIME: the layout code in the display selects the date or time it leaves"},
    {"SND", "SOUND: a tone, the note's printer codes in the display, the duration in t"},
    {"KEY STO 03", "K = INKEY$: the code of the next key pressed, 0 when none"},
    {"LIB 01", "CALL e:m#p and RND(): selects a library module"},
    {"LPG 05", "CALL e:p: a program of the program library"},
    {"LP* 10", "CALL e:K: the program library's program numbered by a register"},
    {"PG* 10", "CALL e:m#K: the module's program numbered by a register"},
    {"LDP 05", "CHAIN n: loads another program file and goes on"},
    {"LD* 04", "CHAIN K: the program file numbered by a register"},
    {"HIR 00", "PRINT and INPUT: saves the display (HIR 00) and gives it back (HIR 10)"},
    {"RND", "RND(a, b) and RND(n): a random number between t and the display"},
    {"OP 55", "PRINT and INPUT: prints the print line of a short text or prompt"},
    {"OP 77", "PRINT TAB(n); \".\": plots a point at column n"},
};
}  // namespace

std::span<const EmulatorWord> EmulatorWords() { return kWords; }
