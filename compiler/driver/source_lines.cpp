#include "compiler/driver/source_lines.h"

std::vector<std::string_view> SourceLines(std::string_view text, std::vector<int>* fileLines) {
    std::vector<std::string_view> lines;
    // Room for the lines at once: source lines are seldom shorter than ten characters.
    lines.reserve(text.size() / 10 + 1);
    if (fileLines) fileLines->reserve(lines.capacity());
    int fileLine = 0;  // each turn of the loop reads one line of the file
    constexpr std::size_t npos = std::string_view::npos;
    std::size_t start = 0;
    // The next LF at or after start, found once for all the lines a run of lone CRs ends before it.
    std::size_t lineFeed = text.find('\n');
    while (start < text.size()) {
        if (lineFeed < start) lineFeed = text.find('\n', start);
        std::size_t limit = lineFeed == npos ? text.size() : lineFeed;
        std::size_t carriageReturn = text.substr(start, limit - start).find('\r');
        std::size_t end = carriageReturn == npos ? limit : start + carriageReturn;
        std::string_view line = text.substr(start, end - start);
        ++fileLine;
        if (line.find_first_not_of(' ') != npos) {
            lines.push_back(line);
            if (fileLines) fileLines->push_back(fileLine);
        }
        start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}
