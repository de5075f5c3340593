// PRINT "text": a text on the print line, four fields of five printer codes.
#include "compiler/statements/print_text.h"

#include "compiler/text/basic_text.h"
#include "compiler/text/character_table.h"
#include "compiler/text/instruction_text.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t kPieceWidth = 5;
constexpr int kPiecesPerLine = 4;

// One piece of the print line, blanks after a short text.
using Piece = std::array<char, kPieceWidth>;

// The text padded with blanks to a piece's width in `buffer`; a longer text as it is.
std::string_view Padded(std::string_view text, Piece& buffer) {
    if (text.size() >= kPieceWidth) return text;
    buffer.fill(' ');
    std::copy(text.begin(), text.end(), buffer.begin());
    return {buffer.data(), buffer.size()};
}

bool IsBlankText(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

void AppendPrinterCodes(std::string& out, std::string_view text) {
    std::size_t start = out.size();
    AppendEncodedText(out, text);
    // A text the printer has no character of loads 0, the codes of blanks: a field key after no
    // codes at all would load whatever the display held.
    if (out.size() == start)
        out += '0';
    else
        out.erase(start, 1);  // the blank before the first code
}

std::string PrinterCodes(std::string_view text) {
    std::string codes;
    AppendPrinterCodes(codes, text);
    return codes;
}

std::string_view LiteralText(std::string_view item) {
    if (item.starts_with('"')) item.remove_prefix(1);
    if (item.ends_with('"')) item.remove_suffix(1);
    return item;
}

void AppendTextPieces(std::string& out, std::string_view text, std::string_view printKey) {
    // The key lines are written straight into out, CR LF between them.
    bool first = true;
    auto startLine = [&]() {
        if (!first) out += kCrLf;
        first = false;
    };
    // HIR 10 gives the display back its value from before the line: the codes are gone.
    bool restores = printKey.ends_with("HIR 10");
    Piece previous{};
    bool held = false;  // whether the display holds the codes of `previous`
    int field = 0;
    for (std::size_t at = 0; at < text.size(); at += kPieceWidth) {
        Piece buffer;
        std::string_view piece = Padded(text.substr(at, kPieceWidth), buffer);
        if (field == 0) {
            startLine();
            out += "HIR 00 OP 00 ";
        }
        ++field;
        const char fieldKey[] = {'O', 'P', ' ', '0', static_cast<char>('0' + field)};
        std::string_view key(fieldKey, sizeof fieldKey);
        if (IsBlankText(piece)) {
            // a blank piece loads nothing: the cleared line is already blank there
        } else if (held && piece == std::string_view(previous.data(), previous.size())) {
            startLine();
            out += key;  // the display still holds these codes
        } else {
            startLine();
            AppendPrinterCodes(out, TrimmedLeft(piece));
            out += ' ';
            out += key;
        }
        std::copy(piece.begin(), piece.end(), previous.begin());
        held = true;
        if (field == kPiecesPerLine) {
            startLine();
            out += printKey;
            field = 0;
            if (restores) held = false;
        }
    }
    if (field > 0) {
        startLine();
        out += printKey;
    }
}

void AppendShortText(std::string& out, std::string_view text) {
    out += " OP 00 ";
    out += kCrLf;
    std::string_view head = TrimmedLeft(text.substr(0, kPieceWidth));
    if (!head.empty()) {
        AppendPrinterCodes(out, head);
        out += " OP 03";
        out += kCrLf;
    }
    if (text.size() > kPieceWidth) {
        // The second piece is padded to its five characters: the blanks after it print too.
        Piece buffer;
        std::string_view tail = TrimmedLeft(Padded(text.substr(kPieceWidth), buffer));
        if (!tail.empty()) {
            AppendPrinterCodes(out, tail);
            out += " OP 04";
            out += kCrLf;
        }
    }
    out += "OP 55";
}

void CollapseBlanksFrom(std::string& keys, std::size_t from) {
    // Most keys have no run of blanks: the first one is looked for before anything moves.
    const char* text = keys.data();
    const std::size_t length = keys.size();
    std::size_t at = std::max<std::size_t>(from, 1);
    while (at < length && !(text[at] == ' ' && text[at - 1] == ' ')) ++at;
    if (at >= length) return;
    std::size_t size = at;
    for (++at; at < length; ++at) {
        if (keys[at] == ' ' && keys[size - 1] == ' ') continue;
        keys[size++] = keys[at];
    }
    keys.resize(size);
}

void ReplaceOutsideQuotes(std::string& text, char from, char to) {
    bool quoted = false;
    for (char& c : text) {
        if (c == '"') quoted = !quoted;
        if (c == from && !quoted) c = to;
    }
}

std::size_t CountOutsideQuotes(std::string_view text, char c) {
    std::size_t count = 0;
    bool quoted = false;
    for (char t : text) {
        if (t == '"') quoted = !quoted;
        if (t == c && !quoted) ++count;
    }
    return count;
}

std::size_t FindOutsideQuotes(std::string_view text, char c, std::size_t from) {
    bool quoted = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (text[i] == c && !quoted) return i;
    }
    return std::string_view::npos;
}

std::size_t FindItemComma(std::string_view text, std::size_t from) {
    bool quoted = false;
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        if (c == ',' && depth == 0) return i;
    }
    // A parenthesis that nothing closes holds no comma: «TAB(A, "*"» is the item «TAB(A».
    return depth > 0 ? FindOutsideQuotes(text, ',', from) : std::string_view::npos;
}

std::vector<std::string_view> SplitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = FindOutsideQuotes(text, separator, start)) != std::string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

long RecalledRegisterNumber(std::string_view translation) {
    if (!StartsWith(translation, "RCL ")) return -1;
    std::string_view reg = translation.substr(4);
    if (reg.empty() || reg.size() > 9 || reg.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    long value = 0;
    for (char c : reg) value = value * 10 + (c - '0');
    return value;
}
