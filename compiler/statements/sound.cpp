// SOUND f, d: a tone of the emulated calculator, named by its note.
#include "compiler/driver/compile_session.h"
#include "compiler/expressions/expression.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/device_operands.h"
#include "compiler/statements/devices.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/character_table.h"

#include <algorithm>
#include <array>

namespace {

// A note admits the frequencies between its bounds; the bounds are the emulator's own, kept as
// tested, and only whole frequencies ever reach them.
struct NoteRange {
    const char* note;
    double low;
    bool lowIncluded;
    double high;
    bool highIncluded;
};

constexpr std::array<NoteRange, 36> kNotes = {{
    {"A1", 105, false, 113.4, true},    {"A1#", 113.5, true, 119.9, true}, {"B1", 119, false, 127.9, true},
    {"C1", 127, false, 134.7, true},    {"C1#", 134.8, true, 142.7, true}, {"D1", 142.8, true, 151.2, true},
    {"D1#", 151.3, true, 160.2, true},  {"E1", 160.3, true, 169.7, true},  {"F1", 169.8, true, 179.8, true},
    {"F1#", 179.9, true, 190.5, true},  {"G1", 190.6, true, 201.8, true},  {"G1#", 201.9, true, 213.8, true},
    {"A2", 213.9, true, 226.5, true},   {"A2#", 226.6, true, 241, false},  {"B2", 240.1, true, 254.3, true},
    {"C2", 254.4, true, 269.4, true},   {"C2#", 269.5, true, 285.4, true}, {"D2", 285.5, true, 302.4, true},
    {"D2#", 302.5, true, 320.4, true},  {"E2", 320.5, true, 339.4, true},  {"F2", 339.5, true, 359.6, true},
    {"F2#", 359.7, true, 382, false},   {"G2", 381.1, true, 403.7, true},  {"G2#", 403.8, true, 427.7, true},
    {"A3", 427.8, true, 453.1, true},   {"A3#", 453.2, true, 481, false},  {"B3", 480.1, true, 508.6, true},
    {"C3", 508.7, true, 538.8, true},   {"C3#", 538.9, true, 570.8, true}, {"D3", 570.9, true, 604.8, true},
    {"D3#", 604.9, true, 640.7, true},  {"E3", 640.8, true, 678.8, true},  {"F3", 678.9, true, 719.2, true},
    {"F3#", 719.3, true, 763, false},   {"G3", 762.1, true, 807.3, true},  {"G3#", 807.4, true, 855.3, true},
}};

constexpr double kLowestFrequency = 106;
constexpr double kHighestFrequency = 855;

bool Admits(const NoteRange& range, double frequency) {
    bool aboveLow = range.lowIncluded ? frequency >= range.low : frequency > range.low;
    bool belowHigh = range.highIncluded ? frequency <= range.high : frequency < range.high;
    return aboveLow && belowHigh;
}

const char* NoteOf(double frequency) {
    for (const NoteRange& range : kNotes)
        if (Admits(range, frequency)) return range.note;
    return nullptr;
}

bool HasCommaOutsideParentheses(std::string_view text) {
    int depth = 0;
    for (char c : text) {
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        if (c == ',' && depth == 0) return true;
    }
    return false;
}

}  // namespace

std::string CompileSound(CompileSession& session, const std::string& statement) {
    std::string_view operands = std::string_view(statement).substr(std::min<std::size_t>(6, statement.size()));
    std::size_t comma = operands.find(',');
    if (comma == std::string_view::npos) {
        session.ReportError(7, kPhraseStatementSyntax);
        return {};
    }
    std::string_view frequency = operands.substr(0, comma);
    std::string_view duration = operands.substr(comma + 1);
    if (HasCommaOutsideParentheses(duration)) {
        // A third operand: the translator would take "2," for a variable's name. A comma inside
        // parentheses belongs to the duration («RND(1,6)»).
        session.ReportError(7, kPhraseStatementSyntax);
        return {};
    }

    std::string_view note;
    if (std::optional<double> value = NumericValue(frequency)) {
        // Compared as a double, so that no value, however large, is narrowed first.
        double whole = RoundHalfEven(*value);
        const char* named = (whole >= kLowestFrequency && whole <= kHighestFrequency) ? NoteOf(whole) : nullptr;
        if (!named) {
            session.ReportError(7, kPhraseSoundFrequency, " " + std::string(Trimmed(frequency)));
            return {};
        }
        note = named;
    } else {
        // A note name written directly. Blanks around it are the writer's spacing, not part of the
        // name: encoded they would become blank codes and the emulator would know no such note.
        note = Trimmed(frequency);
        if (note.empty()) {
            session.ReportError(7, kPhraseStatementSyntax);
            return {};
        }
    }

    std::optional<std::string> keys = TranslateDeviceOperand(session, duration);
    if (!keys) return {};
    *keys += " X/T";
    AppendEncodedText(*keys, note);
    *keys += " SND";
    return std::move(*keys);
}
