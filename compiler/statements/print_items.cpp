// PRINT "text"; value, PRINT value; "text", PRINT name$: the items of the item form.
#include "compiler/statements/print_items.h"

#include "compiler/driver/compile_session.h"
#include "compiler/expressions/expression.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/print_text.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/character_table.h"
#include "compiler/text/instruction_text.h"

#include <array>

namespace {

// A text up to this length goes with a number on one line: its codes in the fourth field as the
// label that OP 06 prints beside the display. OP 06 prints the field's last four characters.
constexpr std::size_t kLabelWidth = 4;

constexpr std::size_t kShortTextWidth = 10;
constexpr int kItemMessageBlanks = 13;

enum class FirstLength { Any, AsLabel };

// Key templates of two items. "|" is a line break; {T1} {T2} are the items' translations,
// {C1} {C2} the codes of texts, {X1} the first text itself, {P1} its pieces printed by OP 05,
// {S1} the print line of the first item's string.
struct TwoItemTemplate {
    ItemClass first;
    ItemClass second;
    FirstLength length;
    const char* keys;
};

// A text followed by a value prints the text first, then the value as what it is: a number with
// PRT, a string's codes through the print line.
constexpr std::array<TwoItemTemplate, 10> kTwoItemTemplates = {{
    {ItemClass::Number, ItemClass::Number, FirstLength::Any, "{T1} PRT|{T2} PRT"},
    {ItemClass::Number, ItemClass::String, FirstLength::Any, "{T1} PRT|HIR 00 OP 00 {T2} OP 01 OP 05 HIR 10"},
    {ItemClass::String, ItemClass::Number, FirstLength::Any, "{S1}|{T2} PRT"},
    {ItemClass::String, ItemClass::String, FirstLength::Any, "HIR 00 OP 00 {T1} OP 01|{T2} OP 02 OP 05 HIR 10"},
    {ItemClass::String, ItemClass::Text, FirstLength::Any, "HIR 00 OP 00 |{T1} OP 01 |{C2} OP 02 OP 05 HIR 10"},
    {ItemClass::Number, ItemClass::Text, FirstLength::Any, "{T1} PRT|HIR 00 OP 00 |{C2} OP 02 OP 05 HIR 10"},
    {ItemClass::Text, ItemClass::Number, FirstLength::AsLabel, " OP 00 {C1} OP 04 {T2} OP 06"},
    {ItemClass::Text, ItemClass::Number, FirstLength::Any, "// {X1}|{P1}{T2} PRT"},
    {ItemClass::Text, ItemClass::String, FirstLength::Any, "// {X1}|{P1} OP 00 {T2} OP 04 OP 05 HIR 10"},
    {ItemClass::Text, ItemClass::Text, FirstLength::Any, "HIR 00 OP 00 |{C1} OP 01|{C2} OP 02 OP 05 HIR 10"},
}};

const TwoItemTemplate* FindTemplate(const PrintItem& first, const PrintItem& second) {
    for (const TwoItemTemplate& row : kTwoItemTemplates) {
        if (row.first != first.kind || row.second != second.kind) continue;
        if (row.length == FirstLength::AsLabel && first.text.size() > kLabelWidth) continue;
        return &row;
    }
    return nullptr;
}

bool StartsWithAny(std::string_view text, std::initializer_list<const char*> heads) {
    for (const char* head : heads)
        if (StartsWith(text, head)) return true;
    return false;
}

// The four registers of a string that DIM declared, loaded into the four fields of one line.
void AppendFullString(std::string& out, long reg) {
    out += "HIR 00 OP 00";
    for (int field = 1; field <= 4; ++field) {
        out += " RCL ";
        out += TwoDigitNumber(reg + field - 1);
        out += " OP 0";
        out += static_cast<char>('0' + field);
    }
    out += " OP 05 HIR 10";
}

// The keys printing a string variable on a line of its own: all four registers of a string DIM
// declared, else the one register its translation recalls. Tells whether DIM declared it.
bool AppendStringLine(std::string& out, const CompileSession& session, std::string_view item, std::string_view keys) {
    long reg = RecalledRegisterNumber(keys);
    const RegisterTable& regs = session.Regs;
    bool full = reg >= 0 && static_cast<std::size_t>(reg) + 1 < regs.size() && regs[static_cast<std::size_t>(reg) + 1] == item;
    if (full) {
        AppendFullString(out, reg);
    } else {
        out += "HIR 00 OP 00 ";
        out += keys;
        out += " OP 01 OP 05 HIR 10";
    }
    return full;
}

// The translation of a value item; nothing for a text, whose codes are known.
bool TranslateValue(CompileSession& session, const PrintItem& item, std::string& translation) {
    if (item.kind == ItemClass::Text) return true;
    std::optional<std::string> keys = TranslateItem(session, item.text);
    if (!keys) return false;
    translation = std::move(*keys);
    return true;
}

}  // namespace

std::optional<std::string> TranslateItem(CompileSession& session, std::string_view expression) {
    return TranslateOperand(session, std::string(Trimmed(expression)));
}

PrintItem ClassifyItem(std::string_view item) {
    bool quoted = item.find('"') != std::string_view::npos;
    bool chr = item.starts_with("CHR");
    if (chr && !quoted) {
        std::size_t open = item.find('(');
        std::string_view argument = open == std::string_view::npos ? std::string_view() : item.substr(open + 1);
        if (argument.ends_with(')')) argument.remove_suffix(1);
        if (IsNumeric(argument)) return {ItemClass::Text, CharacterAt(SixteenBitValue(argument).value_or(-1))};
        std::string_view value = Trimmed(argument);
        return {value.ends_with('$') ? ItemClass::String : ItemClass::Number, value};
    }
    if (chr) {
        std::string_view text = item.substr(item.find('"'));
        if (text.ends_with(')')) text.remove_suffix(1);
        return {ItemClass::Text, LiteralText(Trimmed(text))};
    }
    if (quoted && !item.starts_with("DATE") && !item.starts_with("TIME")) return {ItemClass::Text, LiteralText(item)};
    return {item.ends_with('$') ? ItemClass::String : ItemClass::Number, item};
}

std::optional<std::string> PrintTwoItems(CompileSession& session, const PrintItem& first, const PrintItem& second) {
    const TwoItemTemplate* row = FindTemplate(first, second);
    if (!row) return std::nullopt;
    // Values are translated in the order they stand, so new variables get registers in that order.
    std::string t1;
    std::string t2;
    if (!TranslateValue(session, first, t1) || !TranslateValue(session, second, t2)) return std::nullopt;
    std::string out;
    out.reserve(64 + 4 * first.text.size() + 4 * second.text.size() + t1.size() + t2.size());
    // The keys are kept with single blanks: translations, the text and the template's own keys
    // may bring runs of blanks, codes and pieces never do. What may is collapsed before codes or
    // pieces follow it, and at the end.
    std::size_t unchecked = std::string::npos;  // where the keys not yet collapsed begin
    auto check = [&out, &unchecked]() {
        if (unchecked != std::string::npos) CollapseBlanksFrom(out, unchecked);
        unchecked = std::string::npos;
    };
    auto mayHoldBlanks = [&out, &unchecked]() {
        if (unchecked == std::string::npos) unchecked = out.size();
    };
    for (const char* p = row->keys; *p; ++p) {
        // The keys up to the next line break or name, as they stand.
        const char* run = p;
        while (*p && *p != '|' && *p != '{') ++p;
        mayHoldBlanks();
        out.append(run, static_cast<std::size_t>(p - run));
        if (!*p) break;
        if (*p == '|') {
            out += kCrLf;
            continue;
        }
        // A name of two characters and its closing brace.
        const char kind = p[1];
        const PrintItem& item = p[2] == '1' ? first : second;
        const std::string& translation = p[2] == '1' ? t1 : t2;
        p += 3;
        if (kind == 'C') {
            check();
            AppendPrinterCodes(out, item.text);
        } else if (kind == 'P') {
            check();
            std::size_t before = out.size();
            AppendTextPieces(out, item.text, "OP 05");
            if (out.size() != before) out += kCrLf;
        } else {
            mayHoldBlanks();
            if (kind == 'T') out += translation;
            if (kind == 'X') out += item.text;
            if (kind == 'S') AppendStringLine(out, session, Trimmed(item.text), translation);
        }
    }
    check();
    return out;
}

std::string PrintLiteral(std::string_view text) {
    std::string out;
    if (text.size() <= kShortTextWidth) {
        AppendShortText(out, text);
        return out;
    }
    out.reserve(8 + 5 * text.size());
    out += "// ";
    out += text;
    out += kCrLf;
    AppendTextPieces(out, text, "OP 05 HIR 10");
    return out;
}

std::optional<std::string> PrintOneItem(CompileSession& session, std::string_view item) {
    if (StartsWith(item, "\"")) return PrintLiteral(LiteralText(item));
    std::optional<std::string> keys = TranslateItem(session, item);
    if (!keys) return std::nullopt;
    std::string out;
    if (StartsWithAny(item, {"DATE(", "DATE$(", "TIME(", "TIME$(", "ASC("})) {
        out += ' ';
        out += *keys;
        out += " PRT";
        return out;
    }
    if (StartsWith(item, "CHR(")) {
        out += "HIR 00 OP 00 ";
        out += *keys;
        out += " OP 01 OP 05 HIR 10";
        return out;
    }
    if (!AppendStringLine(out, session, item, *keys)) {
        std::string tail = " ";
        tail += item;
        session.ReportWarning(kItemMessageBlanks, kPhraseStringInOneRegister, tail);
    }
    return out;
}
