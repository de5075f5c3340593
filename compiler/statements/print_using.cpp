// PRINT USING "format"; items, PRINT USING line; items: the display format the items are shown in.
#include "compiler/statements/print_using.h"

#include "compiler/driver/compile_session.h"
#include "compiler/text/basic_text.h"

namespace {

// The calculator fixes at most nine decimals.
constexpr int kMaxFixDigits = 9;

// The quoted format of a declaration line, or nullopt when no declaration has that line number.
std::optional<std::string> DeclaredFormat(const CompileSession& session, std::string_view line) {
    for (const std::string& entry : session.Using) {
        std::string_view e = entry;
        if (StartsWith(e, line) && e.substr(line.size(), 1) == " ") return "\"" + entry.substr(line.size() + 1) + "\"";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FormatKeys(std::string_view format) {
    std::string keys;
    if (EndsWith(format, "^^^")) {
        format.remove_suffix(3);
        keys = " ENG";
    }
    std::size_t point = std::string::npos;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '.') {
            if (point != std::string::npos) return std::nullopt;
            point = i;
        } else if (format[i] != '#') {
            return std::nullopt;
        }
    }
    if (point != std::string::npos) {
        int decimals = static_cast<int>(format.size() - point - 1);
        if (decimals <= kMaxFixDigits) keys += " FIX " + std::to_string(decimals);
    }
    return keys;
}

std::optional<UsingFormat> ReadUsingFormat(const CompileSession& session, std::string_view text) {
    std::string rest(text);
    if (!StartsWith(rest, "\"")) {
        std::size_t comma = rest.find(',');
        std::optional<std::string> declared = DeclaredFormat(session, Trimmed(std::string_view(rest).substr(0, comma)));
        if (!declared) return std::nullopt;
        rest = *declared + (comma == std::string::npos ? std::string() : rest.substr(comma));
    }
    std::size_t comma = rest.find(',', 1);
    std::string format = Trim(rest.substr(0, comma));
    if (format.size() < 2 || !EndsWith(format, "\"")) return std::nullopt;
    std::optional<std::string> keys = FormatKeys(format.substr(1, format.size() - 2));
    if (!keys) return std::nullopt;
    return UsingFormat{*keys, comma == std::string::npos ? std::string() : rest.substr(comma + 1)};
}
