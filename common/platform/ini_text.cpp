#include "common/platform/ini_text.h"

#include "common/platform/text_case.h"

namespace {

constexpr std::string_view kNewLine = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// A section line: "[" after optional blanks, the name up to the last "]" of the line.
std::optional<std::string_view> SectionName(std::string_view line) {
    std::string_view text = TrimBlanks(line);
    if (text.empty() || text.front() != '[') return std::nullopt;
    std::size_t close = text.rfind(']');
    if (close == 0 || close == std::string_view::npos) return std::nullopt;
    return TrimBlanks(text.substr(1, close - 1));
}

// Position of the "=" of a key line, npos for any other line.
std::size_t EqualsSign(std::string_view line) {
    if (SectionName(line)) return std::string_view::npos;
    return line.find('=');
}

bool IsKeyLine(std::string_view line, std::string_view key) {
    std::size_t equals = EqualsSign(line);
    return equals != std::string_view::npos && EqualIgnoringCase(TrimBlanks(line.substr(0, equals)), key);
}

// Index of the line that holds the key in a section of that name, or npos.
std::size_t FindKeyLine(const std::vector<IniLine>& lines, std::string_view section, std::string_view key) {
    bool inSection = section.empty();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionName(lines[i].text)) {
            inSection = EqualIgnoringCase(*name, section);
        } else if (inSection && IsKeyLine(lines[i].text, key)) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Where a new key goes in the first section of that name: after its last line that is not
// blank; npos when there is no such section.
std::size_t InsertionPoint(const std::vector<IniLine>& lines, std::string_view section) {
    std::size_t i = 0;
    if (!section.empty()) {
        while (i < lines.size() && !(SectionName(lines[i].text) && EqualIgnoringCase(*SectionName(lines[i].text), section)))
            ++i;
        if (i == lines.size()) return std::string_view::npos;
        ++i;
    }
    std::size_t after = i;
    for (; i < lines.size() && !SectionName(lines[i].text); ++i)
        if (!TrimBlanks(lines[i].text).empty()) after = i + 1;
    return after;
}

}  // namespace

std::vector<IniLine> SplitIniLines(std::string_view text) {
    std::vector<IniLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        std::size_t endSize = (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n') ? 2 : 1;
        lines.push_back({text.substr(start, stop - start), text.substr(stop, endSize)});
        start = stop + endSize;
    }
    return lines;
}

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section, std::string_view key) {
    section = TrimBlanks(UpToNul(section));
    key = TrimBlanks(UpToNul(key));
    std::vector<IniLine> lines = SplitIniLines(text);
    std::size_t found = FindKeyLine(lines, section, key);
    if (found == std::string_view::npos) return std::nullopt;
    std::string_view line = lines[found].text;
    return std::string(TrimBlanks(UpToNul(line.substr(EqualsSign(line) + 1))));
}

bool CanWriteIniValue(std::string_view section, std::string_view key, std::string_view value) {
    section = TrimBlanks(UpToNul(section));
    key = TrimBlanks(UpToNul(key));
    value = UpToNul(value);
    auto hasLineEnd = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
    return !hasLineEnd(section) && !hasLineEnd(key) && !hasLineEnd(value) && !key.empty() &&
           key.find('=') == std::string_view::npos && key.front() != '[';
}

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value) {
    section = TrimBlanks(UpToNul(section));
    key = TrimBlanks(UpToNul(key));
    value = UpToNul(value);
    std::vector<IniLine> lines = SplitIniLines(text);
    std::string rewritten;
    std::string keyLine = std::string(key) + "=" + std::string(value);

    std::size_t found = FindKeyLine(lines, section, key);
    std::size_t insertAt = found == std::string_view::npos ? InsertionPoint(lines, section) : std::string_view::npos;
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        if (i == insertAt) {
            if (!rewritten.empty() && rewritten.back() != '\n' && rewritten.back() != '\r') rewritten += kNewLine;
            rewritten += keyLine;
            rewritten += kNewLine;
        }
        if (i == lines.size()) break;
        if (i == found) {
            // The key keeps its spelling and indentation; only the value changes.
            std::string_view line = lines[i].text;
            rewritten += line.substr(0, EqualsSign(line) + 1);
            rewritten += value;
        } else {
            rewritten += lines[i].text;
        }
        rewritten += lines[i].end;
    }
    if (found == std::string_view::npos && insertAt == std::string_view::npos) {
        if (!rewritten.empty() && rewritten.back() != '\n' && rewritten.back() != '\r') rewritten += kNewLine;
        rewritten += "[" + std::string(section) + "]";
        rewritten += kNewLine;
        rewritten += keyLine;
        rewritten += kNewLine;
    }
    return rewritten;
}
