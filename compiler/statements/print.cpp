// PRINT item, item, ..., PRINT "text"; value, PRINT USING format; items, PRINT TAB(n): the printer.
#include "compiler/statements/print.h"

#include "compiler/driver/compile_session.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/print_items.h"
#include "compiler/statements/print_text.h"
#include "compiler/statements/print_using.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/instruction_text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr int kItemMessageBlanks = 13;
constexpr int kUsingMessageBlanks = 16;
constexpr std::size_t npos = std::string_view::npos;

using Keys = std::optional<std::string>;

Keys RejectItem(CompileSession& session, const std::string& tail = {}) {
    session.ReportError(kItemMessageBlanks, kPhraseSyntax, tail);
    return std::nullopt;
}

// The keys with every run of blanks made one blank.
Keys Collapsed(Keys keys) {
    if (keys) CollapseBlanksFrom(*keys, 0);
    return keys;
}

// An item as the statement shows it: "CHR$" is written "CHR", as the translator knows it.
std::string Shown(std::string_view item) {
    std::string text;
    if (StartsWith(item, "CHR$")) {
        text = "CHR";
        text += item.substr(4);
    } else {
        text = item;
    }
    return text;
}

// The message tail naming an item.
std::string Named(std::string_view item) { return " " + Shown(item); }

bool IsBoolean(std::string_view item) { return Trimmed(item).ends_with('%'); }

// Numbers only: each item from the display with PRT. One walk looks for what makes an item form.
bool IsNumericForm(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"' || c == '$') return false;
        if (c == 'T' && text.substr(i, 4) == "TAB(") return false;
        if (c == 'C' && text.substr(i, 3) == "CHR") return false;
    }
    return true;
}

// The keys come with every run of blanks made one blank, as do those of the item form.
Keys PrintNumbers(CompileSession& session, std::string_view text) {
    std::string keys;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = FindItemComma(text, start);
        std::string_view item = text.substr(start, comma == npos ? npos : comma - start);
        if (IsBoolean(item)) return RejectItem(session, Named(Trimmed(item)));
        Keys value = TranslateItem(session, item);
        if (!value) return std::nullopt;
        std::size_t from = keys.size();
        keys += ' ';
        keys += *value;
        keys += " PRT";
        CollapseBlanksFrom(keys, from);
        if (comma == npos) return keys;
        start = comma + 1;
    }
}

// Items of the item form, trimmed: how many there are and the first three, which tell one or two
// items from too many. The comma of a call's two bounds, «RND(1, 6)», is inside its parentheses.
struct ItemList {
    std::size_t count = 0;
    std::array<std::string_view, 3> items;
};

ItemList CutItems(std::string_view text) {
    ItemList list;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = FindItemComma(text, start);
        std::size_t end = comma == npos ? text.size() : comma;
        if (list.count < list.items.size()) list.items[list.count] = Trimmed(text.substr(start, end - start));
        ++list.count;
        if (comma == npos) return list;
        start = comma + 1;
    }
}

Keys PrintStatementItems(CompileSession& session, std::string_view text, bool& plot);

// TAB(n) before a second item: a point plotted in column n (`plot` is set), or the item moved
// n columns right.
Keys Tabulate(CompileSession& session, std::string_view tab, std::string_view second, bool& plot) {
    std::size_t open = tab.find("TAB(") + 4;
    std::size_t close = tab.find(')', open);
    if (close == npos) return RejectItem(session, Named(tab));
    std::string_view column = tab.substr(open, close - open);
    for (auto [mark, key] : {std::pair{"\"*\"", " OP 07"}, std::pair{"\".\"", " OP 77"}}) {
        if (second != mark) continue;
        plot = true;
        Keys keys = TranslateItem(session, column);
        if (!keys) return std::nullopt;
        *keys += key;
        return keys;
    }
    // A column known only when the program runs cannot move a text the compiler lays out.
    std::optional<int> blanks = IsNumeric(column) ? SixteenBitValue(column) : std::nullopt;
    if (!blanks) return RejectItem(session, Named(tab));
    PrintItem item = ClassifyItem(second);
    if (item.kind == ItemClass::Text) {
        std::string indented(static_cast<std::size_t>(std::max(0, *blanks)), ' ');
        indented += item.text;
        return PrintLiteral(indented);
    }
    // A value prints alone, as the statement holding only it would print it.
    return PrintStatementItems(session, second, plot);
}

Keys PrintItemForm(CompileSession& session, std::string_view text, bool& plot) {
    ItemList list = CutItems(text);
    const std::array<std::string_view, 3>& items = list.items;
    bool tab = items[0].find("TAB(") != npos;
    if (list.count == 2 && tab) return Collapsed(Tabulate(session, items[0], items[1], plot));
    if (list.count == 2) {
        for (std::string_view item : {items[0], items[1]})
            if (IsBoolean(item)) return RejectItem(session, Named(item));
        return PrintTwoItems(session, ClassifyItem(items[0]), ClassifyItem(items[1]));
    }
    // One print line holds at most two items; a third would be dropped without a word.
    if (list.count > 2) return RejectItem(session, Named(items[2]));
    // TAB needs the item it moves.
    if (tab) return RejectItem(session, Named(items[0]));
    if (items[0].starts_with("CHR$")) return Collapsed(PrintOneItem(session, Shown(items[0])));
    return Collapsed(PrintOneItem(session, items[0]));
}

Keys PrintStatementItems(CompileSession& session, std::string_view text, bool& plot) {
    if (IsNumericForm(text)) return PrintNumbers(session, text);
    return PrintItemForm(session, text, plot);
}

// Keys that undo what the USING keys changed, back to the format the SET statements left.
std::string FormatRestored(const CompileSession& session, const std::string& usingKeys) {
    std::string keys;
    if (Contains(usingKeys, "ENG") && !session.displayEng) keys += " INV ENG";
    // FIX 9 is the standard format, as INV FIX is.
    if (Contains(usingKeys, "FIX")) keys += session.displayFix.empty() ? " FIX 9" : session.displayFix;
    return keys;
}

}  // namespace

std::string CompilePrint(CompileSession& session, const std::string& statement) {
    std::string_view items = Trimmed(std::string_view(statement).substr(std::min<std::size_t>(6, statement.size())));
    if (items.empty()) return " ADV";
    // ";" separates items as "," does: the statement is copied only to change them.
    std::string replaced;
    if (items.find(';') != npos) {
        replaced = items;
        ReplaceOutsideQuotes(replaced, ';', ',');
        items = replaced;
    }
    std::optional<UsingFormat> format;
    if (items.starts_with("USING ")) {
        format = ReadUsingFormat(session, Trimmed(items.substr(6)));
        if (!format) {
            session.ReportError(kUsingMessageBlanks, kPhraseUsingFormat);
            return {};
        }
        items = Trimmed(format->items);
    }
    bool plot = false;
    Keys keys = PrintStatementItems(session, items, plot);
    if (!keys) return {};
    // A plot prints no number, so a display format would only cost steps.
    if (plot || !format || format->keys.empty()) return std::move(*keys);
    const std::string& usingKeys = format->keys;
    // The format serves this statement only: the one in force before comes back after it.
    std::string printed = *keys + FormatRestored(session, usingKeys);
    // Keys that open with a comment line keep it a line of its own: the format keys go before it.
    if (StartsWith(TrimmedLeft(printed), "//"))
        return CollapseBlanks(TrimLeft(usingKeys) + "\r\n" + TrimLeft(printed));
    return CollapseBlanks(usingKeys + " " + printed);
}
