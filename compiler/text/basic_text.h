#pragma once
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers over cp1252 bytes, as the compiler reads its sources.

std::string Trim(std::string_view text);
// The same without a copy: a view into the text. Defined here, as the helpers below, since they
// run for nearly every word the compiler reads.
// The views are made from their bounds, which lie within the text: substr would check them again.
inline std::string_view TrimmedLeft(std::string_view text) {
    std::size_t b = 0;
    while (b < text.size() && text[b] == ' ') ++b;
    return std::string_view(text.data() + b, text.size() - b);
}
inline std::string_view TrimmedRight(std::string_view text) {
    std::size_t e = text.size();
    while (e > 0 && text[e - 1] == ' ') --e;
    return std::string_view(text.data(), e);
}
inline std::string_view Trimmed(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return std::string_view(text.data() + b, e - b);
}
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

inline bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
inline bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
// Position of `part` in `text` from `from` on, or npos, as std::string_view::find gives it; its
// first character is looked for with memchr rather than at every position in turn.
std::size_t FindText(std::string_view text, std::string_view part, std::size_t from = 0);
inline bool Contains(std::string_view text, std::string_view part) { return FindText(text, part) != std::string_view::npos; }
// Appends the pieces in turn, the room for them all made at once: a text put together from keys
// and words grows once instead of at each "+".
void AppendPieces(std::string& out, std::initializer_list<std::string_view> pieces);

// Upper case of cp1252 text: ASCII letters and the accented small letters.
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
// The capital of one character, as Upper gives it: the capital of every byte, looked up.
extern const std::array<char, 256> kUpperCase;
inline char UpperChar(char c) { return kUpperCase[static_cast<unsigned char>(c)]; }

// Position of the first occurrence of part, ignoring ASCII case; npos when absent.
std::size_t FindIgnoringCase(std::string_view text, std::string_view part, std::size_t from = 0);
// Whether the text begins with the prefix, ignoring case as Upper does.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

// Text from the n-th character on (1-based, as the dialect counts); empty past the end.
std::string From(std::string_view text, std::size_t n);

// The numeric test of the dialect: blanks at the ends ignored, an optional sign (blanks may
// follow it), digits with at most one decimal point, optionally "E", a sign and digits.
bool IsNumeric(std::string_view text);

// Value of a numeric text (blanks inside the sign ignored); nullopt when not numeric.
std::optional<double> NumericValue(std::string_view text);

// Rounds to a whole number, halves to the even number.
double RoundHalfEven(double value);

// A numeric text rounded to a whole number when it lies in the 16-bit range, else nullopt.
std::optional<int> SixteenBitValue(std::string_view text);

// The trimmed pieces between commas; a blank last piece is dropped.
std::vector<std::string> SplitAtCommas(std::string_view text);

// Register and flag numbers: two digits below 10, plain decimal from 10 on.
std::string TwoDigitNumber(long value);

// Accented cp1252 capitals folded to their base letter ("É" -> "E"); other characters unchanged.
char FoldAccent(char c);
