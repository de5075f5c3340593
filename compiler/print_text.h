#pragma once
#include <string>
#include <vector>

// Texts on the print line: 20 positions in four fields of five characters, loaded from the display
// by OP 01 to OP 04 as printer codes.

// Printer codes of a text without the blank EncodeText puts first: "AB" gives "1 3 1 4"; a text
// without a printable character gives "0".
std::string PrinterCodes(const std::string& text);

// The text of a literal item: its opening quote and a closing quote removed.
std::string LiteralText(const std::string& item);

// A text in five-character pieces, four to a print line; every line starts with "HIR 00 OP 00 "
// and ends with printKey on a line of its own. A piece equal to the one before it reuses the
// display, unless a print key that restores the display stands between them. Lines joined by
// CR LF, no break after the last.
std::string TextPieces(const std::string& text, const std::string& printKey);

// A text of at most ten characters in the third and fourth fields, printed by OP 55.
std::string ShortText(const std::string& text);

// The separators of PRINT and INPUT are only those outside quoted text: a literal may hold them.
std::string ReplaceOutsideQuotes(const std::string& text, char from, char to);
std::size_t CountOutsideQuotes(const std::string& text, char c);
std::size_t FindOutsideQuotes(const std::string& text, char c);
std::vector<std::string> SplitOutsideQuotes(const std::string& text, char separator);

// Register n of a translation that is exactly "RCL n", or -1.
long RecalledRegisterNumber(const std::string& translation);
