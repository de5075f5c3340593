#include "compiler/text/basic_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
bool IsBlank(char c) { return c == ' '; }

constexpr char UpperOf(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
    // cp1252 small accented letters (except the division sign 0xF7 and y-diaeresis 0xFF).
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char>(c - 32);
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<char>(c - 16);  // š œ ž
    if (c == 0xFF) return static_cast<char>(0x9F);                              // ÿ
    return static_cast<char>(c);
}

}  // namespace

// Looked up instead of worked out: case folding runs on every keyword and name the compiler reads.
constexpr std::array<char, 256> kUpperCase = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = UpperOf(static_cast<unsigned char>(c));
    return table;
}();

namespace {

char LowerChar(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<char>(c + 16);
    if (c == 0x9F) return static_cast<char>(0xFF);
    return static_cast<char>(c);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string TrimLeft(std::string_view text) { return std::string(TrimmedLeft(text)); }

std::string TrimRight(std::string_view text) { return std::string(TrimmedRight(text)); }

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }


std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperChar(c);
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerChar(static_cast<unsigned char>(c));
    return out;
}

std::size_t FindText(std::string_view text, std::string_view part, std::size_t from) {
    if (part.empty()) return from <= text.size() ? from : std::string_view::npos;
    if (from >= text.size() || part.size() > text.size() - from) return std::string_view::npos;
    const char* const begin = text.data();
    const char* at = begin + from;
    const char* const last = begin + (text.size() - part.size());  // the last place it may start
    while (at <= last) {
        const void* first = std::memchr(at, part[0], static_cast<std::size_t>(last - at) + 1);
        if (!first) return std::string_view::npos;
        at = static_cast<const char*>(first);
        if (std::memcmp(at + 1, part.data() + 1, part.size() - 1) == 0) return static_cast<std::size_t>(at - begin);
        ++at;
    }
    return std::string_view::npos;
}

void AppendPieces(std::string& out, std::initializer_list<std::string_view> pieces) {
    std::size_t size = out.size();
    for (std::string_view piece : pieces) size += piece.size();
    out.reserve(size);
    for (std::string_view piece : pieces) out += piece;
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view part, std::size_t from) {
    if (from > text.size() || part.size() > text.size() - from) return std::string_view::npos;
    if (part.empty()) return from;
    char first = UpperChar(part[0]);
    for (std::size_t at = from; at + part.size() <= text.size(); ++at) {
        if (UpperChar(text[at]) != first) continue;
        std::size_t k = 1;
        while (k < part.size() && UpperChar(text[at + k]) == UpperChar(part[k])) ++k;
        if (k == part.size()) return at;
    }
    return std::string_view::npos;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t k = 0; k < prefix.size(); ++k)
        if (UpperChar(text[k]) != UpperChar(prefix[k])) return false;
    return true;
}

std::string From(std::string_view text, std::size_t n) {
    if (n == 0) n = 1;
    if (n > text.size()) return {};
    return std::string(text.substr(n - 1));
}

bool IsNumeric(std::string_view raw) {
    std::string_view text = Trimmed(raw);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
        while (i < text.size() && IsBlank(text[i])) ++i;
    }
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < text.size() && text[i] == 'E') {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

std::optional<double> NumericValue(std::string_view raw) {
    // Plain digits, as line numbers are, need no conversion by strtod.
    if (!raw.empty() && raw.size() <= 9) {
        long value = 0;
        std::size_t i = 0;
        for (; i < raw.size() && IsDigit(raw[i]); ++i) value = value * 10 + (raw[i] - '0');
        if (i == raw.size()) return static_cast<double>(value);
    }
    if (!IsNumeric(raw)) return std::nullopt;
    std::string compact;
    for (char c : raw)
        if (!IsBlank(c)) compact += c;
    return std::strtod(compact.c_str(), nullptr);
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::optional<int> SixteenBitValue(std::string_view text) {
    // Plain digits, as line numbers are, are whole numbers already.
    if (!text.empty() && text.size() <= 9) {
        long value = 0;
        std::size_t i = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
        if (i == text.size()) return value <= 32767 ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
    }
    std::optional<double> value = NumericValue(text);
    if (!value) return std::nullopt;
    double rounded = RoundHalfEven(*value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) return std::nullopt;
    return static_cast<int>(rounded);
}

std::vector<std::string> SplitAtCommas(std::string_view text) {
    std::vector<std::string> items;
    // Room for every item at once: one more than the commas.
    items.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        items.push_back(Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (items.back().empty()) items.pop_back();
    return items;
}

std::string TwoDigitNumber(long value) {
    if (value >= 0 && value < 10) return "0" + std::to_string(value);
    return std::to_string(value);
}

char FoldAccent(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0xC0 && u <= 0xC6) return 'A';
    if (u == 0xC7) return 'C';
    if (u >= 0xC8 && u <= 0xCB) return 'E';
    if (u >= 0xCC && u <= 0xCF) return 'I';
    if (u == 0xD0) return 'D';
    if (u == 0xD1) return 'N';
    if ((u >= 0xD2 && u <= 0xD6) || u == 0xD8) return 'O';
    if (u >= 0xD9 && u <= 0xDC) return 'U';
    if (u == 0xDD) return 'Y';
    return c;
}
