#pragma once
#include <string>
#include <string_view>
#include <vector>

// Texts on the print line: 20 positions in four fields of five characters, loaded from the display
// by OP 01 to OP 04 as printer codes.

// Printer codes of a text without the blank EncodeText puts first: "AB" gives "1 3 1 4"; a text
// without a printable character gives "0".
std::string PrinterCodes(std::string_view text);
void AppendPrinterCodes(std::string& out, std::string_view text);

// The text of a literal item: its opening quote and a closing quote removed.
std::string_view LiteralText(std::string_view item);

// A text in five-character pieces, four to a print line; every line starts with "HIR 00 OP 00 "
// and ends with printKey on a line of its own. A piece equal to the one before it reuses the
// display, unless a print key that restores the display stands between them. Lines joined by
// CR LF, no break after the last; appended to out.
void AppendTextPieces(std::string& out, std::string_view text, std::string_view printKey);

// A text of at most ten characters in the third and fourth fields, printed by OP 55; appended.
void AppendShortText(std::string& out, std::string_view text);

// Every run of blanks that reaches into keys[from...] made one blank, in place; the keys before
// `from` stay as they are (a blank at `from` after one before it goes).
void CollapseBlanksFrom(std::string& keys, std::size_t from);

// The separators of PRINT and INPUT are only those outside quoted text: a literal may hold them.
void ReplaceOutsideQuotes(std::string& text, char from, char to);
std::size_t CountOutsideQuotes(std::string_view text, char c);
// The first separator from `from` on, quotes counted from there.
std::size_t FindOutsideQuotes(std::string_view text, char c, std::size_t from = 0);
std::vector<std::string_view> SplitOutsideQuotes(std::string_view text, char separator);
// The first comma from `from` on that separates PRINT items: outside quotes and outside
// parentheses that close, so that «RND(1, 6)» stays one item.
std::size_t FindItemComma(std::string_view text, std::size_t from = 0);

// Register n of a translation that is exactly "RCL n", or -1.
long RecalledRegisterNumber(std::string_view translation);
