#include "compiler/expressions/functions.h"

#include "common/dialect_lists.h"
#include "compiler/driver/compile_session.h"
#include "compiler/expressions/expression.h"
#include "compiler/korvix_phrases.h"
#include "compiler/text/basic_text.h"

#include <array>
#include <utility>

namespace {

constexpr bool IsKeyedFunction(const DialectWord& row) { return row.kind == WordKind::Function && row.keys != nullptr; }

// The functions with a calculator key of their own; any other name is its own key.
constexpr auto kKeyedFunctions = DialectRows<IsKeyedFunction>();

constexpr auto kCallHeads = DialectWordsIn<kCalled>();

struct LayoutRow {
    const char* formats[3];
    const char* code;
};

constexpr LayoutRow kDateRows[] = {
    {{"yyyy"}, " 1 0 NOW"},
    {{"yyyymm"}, " 1 1 NOW"},
    {{"yyyy.mm", "yyyy/mm", "yyyy-mm"}, " 1 2 NOW"},
    {{"yyyymmdd"}, " 1 3 NOW"},
    {{"yyyymm.dd", "yyyymm/dd", "yyyymm-dd"}, " 1 4 NOW"},
    {{"yyyy.mmdd", "yyyy/mmdd", "yyyy-mmdd"}, " 1 5 NOW"},
    {{"mmddyyyy"}, " 1 6 NOW"},
    {{"mmdd.yyyy", "mmdd/yyyy", "mmdd-yyyy"}, " 1 7 NOW"},
    {{"ddmmyyyy"}, " 1 8 NOW"},
    {{"ddmm.yyyy", "ddmm/yyyy", "ddmm-yyyy"}, " 1 9 NOW"},
};
constexpr const char* kDefaultDate = " 1 3 NOW";

constexpr LayoutRow kTimeRows[] = {
    {{"hh"}, " 2 0 NOW"},
    {{"mm"}, " 2 1 NOW"},
    {{"ss"}, " 2 2 NOW"},
    {{"hhmm"}, " 2 3 NOW"},
    {{"hh.mm", "hh:mm", "hh-mm"}, " 2 4 NOW"},
    {{"hhmmss"}, " 2 5 NOW"},
    {{"hhmm.ss", "hhmm:ss", "hhmm-ss"}, " 2 6 NOW"},
    {{"hh.mmss", "hh:mmss", "hh-mmss"}, " 2 7 NOW"},
};
constexpr const char* kDefaultTime = " 2 5 NOW";

template <std::size_t N>
std::string LookUpLayout(const LayoutRow (&rows)[N], std::string_view format, const char* fallback) {
    for (const LayoutRow& row : rows)
        for (const char* candidate : row.formats)
            if (candidate && format == candidate) return row.code;
    std::string compact;
    for (char c : format)
        if (c != ' ') compact += c;
    return compact.empty() ? fallback : "ERRDATETIME";
}

bool IsDateOrTime(std::string_view name) {
    return name == "DATE" || name == "DATE$" || name == "TIME" || name == "TIME$";
}

// The keys of a function's argument. An argument with an operator ends in "=", which would also
// complete the operations pending before the call («B+INT(A/2)» computing INT(B+A/2)); after other
// keys it is grouped in parentheses instead.
std::string ArgumentKeys(CompileSession& session, std::string_view argument, bool afterOtherKeys) {
    std::string keys = TranslateExpression(session, argument);
    if (afterOtherKeys && EndsWith(keys, " =")) {
        std::string grouped = "( ";
        grouped += Trimmed(std::string_view(keys).substr(0, keys.size() - 2));
        grouped += " )";
        return grouped;
    }
    return keys;
}

std::string RandomKeys(CompileSession& session, std::string_view argument, bool afterOtherKeys) {
    std::string key = FunctionKey("RND");
    if (Trimmed(argument).empty()) return " ( LIB 01 PGM 15 SBR DMS )";
    std::size_t comma = argument.find(',');
    if (comma != std::string::npos) {
        // One statement each, so that the lower bound is translated (and gets its register) first.
        std::string lower = ArgumentKeys(session, argument.substr(0, comma), afterOtherKeys);
        std::string upper = ArgumentKeys(session, argument.substr(comma + 1), afterOtherKeys);
        return " " + lower + " X/T " + upper + " " + key;
    }
    return " 0 X/T " + ArgumentKeys(session, argument, afterOtherKeys) + " " + key;
}

std::string KeyedFunction(CompileSession& session, std::string_view name, std::string_view argument,
                          bool afterOtherKeys) {
    std::string key = FunctionKey(name);
    std::string keys = " ";
    if (Trimmed(argument).empty()) {
        keys += key;
    } else if (IsNumeric(argument)) {
        // Keyed as any number is, so that «SIN(1E5)» gets "EE" and «SIN(+5)» no addition key.
        AppendNumberKeys(keys, argument);
        keys += ' ';
        keys += key;
    } else {
        std::string translated = ArgumentKeys(session, argument, afterOtherKeys);
        keys += translated;
        if (!translated.empty()) {
            bool openGroup = StartsWith(translated, "(") && !EndsWith(translated, ")");
            keys += openGroup ? " ) " : " ";
            keys += key;
        }
    }
    session.LastOperandKind = 4;
    return keys;
}

}  // namespace

std::string FunctionKey(std::string_view name) {
    for (const DialectWord& row : kKeyedFunctions)
        if (!name.empty() && name[0] == row.word[0] && name == row.word) return row.keys;
    return std::string(name);
}

bool IsFunctionName(std::string_view head) {
    for (std::string_view name : kCallHeads)
        if (!head.empty() && head[0] == name[0] && head == name) return true;
    return false;
}

std::string DateTimeCode(std::string_view name, std::string_view rawFormat) {
    std::string_view quoted = rawFormat;
    if (StartsWith(quoted, "\"") || StartsWith(quoted, "'")) quoted.remove_prefix(1);
    if (EndsWith(quoted, "\"") || EndsWith(quoted, "'")) quoted.remove_suffix(1);
    std::string upperName = Upper(name);
    std::string format = Lower(quoted);
    if (upperName == "DATE" || upperName == "DATE$") return LookUpLayout(kDateRows, format, kDefaultDate);
    if (upperName == "TIME" || upperName == "TIME$") return LookUpLayout(kTimeRows, format, kDefaultTime);
    return {};
}

std::optional<std::string> TranslateFunctionCall(CompileSession& session, std::string_view token,
                                                 bool afterOtherKeys) {
    std::size_t open = token.find('(');
    std::string_view name = token.substr(0, open);
    std::string_view argument;
    if (open != std::string::npos && token.size() >= open + 2) argument = token.substr(open + 1, token.size() - open - 2);
    if (IsDateOrTime(name)) {
        std::string code = DateTimeCode(name, argument);
        if (code == "ERRDATETIME") {
            session.ReportError(9, kPhraseSyntax, " " + std::string(argument));
            return std::nullopt;
        }
        return code;
    }
    if (name == "ASC" || name == "CHR") {
        std::string_view trimmed = Trimmed(argument);
        if (StartsWith(trimmed, "\"")) {
            trimmed.remove_prefix(1);
            if (EndsWith(trimmed, "\"")) trimmed.remove_suffix(1);
            return " " + EncodeText(trimmed);
        }
        return " " + ArgumentKeys(session, argument, afterOtherKeys);
    }
    if (name == "RND") return RandomKeys(session, argument, afterOtherKeys);
    return KeyedFunction(session, name, argument, afterOtherKeys);
}
