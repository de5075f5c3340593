#include "compiler/instruction_text.h"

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
            while (at < end && *at != '\r' && *at != '\n') ++at;
        } else {
            bool blankBefore = true;
            for (; at < end; ++at) {
                unsigned char c = static_cast<unsigned char>(*at);
                if (c > ' ') {
                    steps += blankBefore ? 1 : 0;
                    blankBefore = false;
                } else if (c == ' ') {
                    blankBefore = true;
                } else if (c == '\r' || c == '\n') {
                    break;
                } else {
                    steps += blankBefore ? 1 : 0;  // other control bytes belong to words
                    blankBefore = false;
                }
            }
        }
        if (at < end) ++at;  // past the line end
    }
    return steps;
}
