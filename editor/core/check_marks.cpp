#include "editor/core/check_marks.h"

#include <map>

std::vector<LineMark> MarksOfLines(const std::vector<CheckMessage>& messages) {
    std::map<int, LineMark> byLine;
    for (const CheckMessage& message : messages) {
        if (message.line < 0) continue;
        LineMark& mark = byLine[message.line];
        mark.line = message.line;
        mark.error = mark.error || message.error;
        mark.messages.push_back(message.text);
    }
    std::vector<LineMark> marks;
    for (auto& [line, mark] : byLine) marks.push_back(std::move(mark));
    return marks;
}

ColumnSpan StatementSpan(std::string_view line) {
    std::size_t end = line.find_last_not_of(' ');
    if (end == std::string_view::npos) return {};
    std::size_t start = line.find_first_not_of(' ');
    std::size_t statement = start;
    while (statement <= end && line[statement] >= '0' && line[statement] <= '9') ++statement;
    while (statement <= end && line[statement] == ' ') ++statement;
    if (statement > end) statement = start;
    return {static_cast<int>(statement), static_cast<int>(end + 1 - statement)};
}

std::optional<int> NextMarkedLine(const std::vector<int>& markedLines, int from, bool forward) {
    if (markedLines.empty()) return std::nullopt;
    if (forward) {
        for (int line : markedLines)
            if (line > from) return line;
        return markedLines.front();
    }
    for (auto it = markedLines.rbegin(); it != markedLines.rend(); ++it)
        if (*it < from) return *it;
    return markedLines.back();
}
