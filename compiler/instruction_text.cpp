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
    std::size_t at = 0;
    const std::size_t size = text.size();
    // Each pass of the loop reads one line, which ends at CR or LF.
    while (at < size) {
        if (size - at >= 2 && text[at] == '/' && text[at + 1] == '/') {
            // A remark line has no steps.
            while (at < size && text[at] != '\r' && text[at] != '\n') ++at;
        } else {
            bool blankBefore = true;
            for (; at < size; ++at) {
                unsigned char c = static_cast<unsigned char>(text[at]);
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
        ++at;  // past the line end
    }
    return steps;
}
