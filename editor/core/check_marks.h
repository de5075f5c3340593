#pragma once
// The marks the check of the program puts on its lines: one for each line with messages, an
// error mark when one of them is an error; and the lines F8 and Shift+F8 go to.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CheckMessage {
    int line = -1;  // zero-based line of the text; -1 for a message of the end of the program
    bool error = true;
    std::string text;  // cp1252, as the listing words it
};

struct LineMark {
    int line = 0;
    bool error = false;
    std::vector<std::string> messages;  // in the listing's order
};

// The marks in the order of their lines; messages of the end of the program mark no line.
std::vector<LineMark> MarksOfLines(const std::vector<CheckMessage>& messages);

// Where the underline of a line goes: its statement, after the line number and the blanks; the
// whole line when it holds nothing else; nothing for an empty line.
struct ColumnSpan {
    int start = 0;
    int length = 0;
};
ColumnSpan StatementSpan(std::string_view line);

// The marked line after (or before) `from`, wrapping round the text; nullopt without marks.
// `markedLines` is in increasing order.
std::optional<int> NextMarkedLine(const std::vector<int>& markedLines, int from, bool forward);
