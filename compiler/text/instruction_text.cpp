#include "compiler/text/instruction_text.h"

#include <array>

std::string CollapseBlanks(std::string_view text) {
    // Written straight into a buffer of the text's size: the result is never longer.
    std::string out(text.size(), ' ');
    std::size_t size = 0;
    for (char c : text) {
        if (c == ' ' && size > 0 && out[size - 1] == ' ') continue;
        out[size++] = c;
    }
    out.resize(size);
    return out;
}

namespace {

// What a byte is to the step count: 0 a blank, 1 part of a word (control bytes too), 2 a line end.
constexpr std::array<unsigned char, 256> kStepByteKind = [] {
    std::array<unsigned char, 256> kind{};
    kind.fill(1);
    kind[' '] = 0;
    kind['\r'] = kind['\n'] = 2;
    return kind;
}();

}  // namespace

int CountSteps(std::string_view text) {
    int steps = 0;
    // Walked with a pointer rather than an index: the loop below runs for every byte of the
    // generated code, and the pointer saves it an instruction a byte.
    const char* at = text.data();
    const char* const end = at + text.size();
    // Each pass of the loop reads one line, which ends at CR or LF.
    while (at < end) {
        if (end - at >= 2 && at[0] == '/' && at[1] == '/') {
            // A remark line has no steps.
            while (at < end && kStepByteKind[static_cast<unsigned char>(*at)] != 2) ++at;
        } else {
            // Each word is a step: a word byte after a blank (or at the line's start) counts one.
            unsigned previous = 0;
            for (; at < end; ++at) {
                unsigned kind = kStepByteKind[static_cast<unsigned char>(*at)];
                if (kind == 2) break;
                steps += static_cast<int>(kind & ~previous);
                previous = kind;
            }
        }
        if (at < end) ++at;  // past the line end
    }
    return steps;
}
