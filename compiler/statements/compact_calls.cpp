// LET name = value, before its value is read: the blanks inside its function calls go («SIN( X )»).
#include "compiler/statements/assignment.h"

#include "common/dialect_lists.h"
#include "compiler/text/basic_text.h"

#include <algorithm>
#include <array>

namespace {

constexpr auto kCompactedNames = DialectWordsIn<kCompacted>();

// Each name present is one bit of an unsigned; every name is three capitals.
static_assert(kCompactedNames.size() <= 32);
constexpr bool AllThreeCapitals() {
    for (std::string_view name : kCompactedNames)
        for (std::size_t i = 0; i < 3; ++i)
            if (name.size() != 3 || name[i] < 'A' || name[i] > 'Z') return false;
    return true;
}
static_assert(AllThreeCapitals());

// Only the first 100 characters (counted with two leading blanks) have their runs of blanks reduced.
constexpr std::size_t kCollapsedLength = 100;

// Tells, for positions taken in increasing order, whether a character stands between double
// quotes. Text in quotes is a literal and keeps its blanks exactly as written. The quotes are
// counted once, as the positions move on, instead of marking the whole text for every name.
class QuoteWalk {
public:
    explicit QuoteWalk(std::string_view text) : text_(text) {}

    // Whether the character at `at` (not before the last position asked for) is quoted; a
    // quote itself counts as quoted.
    bool Quoted(std::size_t at) {
        for (; next_ < at; ++next_)
            if (text_[next_] == '"') inside_ = !inside_;
        return inside_ || text_[at] == '"';
    }

private:
    std::string_view text_;
    std::size_t next_ = 0;  // the quotes before this position are counted
    bool inside_ = false;
};

std::size_t FindUnquoted(std::string_view text, QuoteWalk& quotes, std::string_view name, std::size_t from) {
    for (std::size_t at = text.find(name, from); at != std::string::npos; at = text.find(name, at + 1))
        if (!quotes.Quoted(at)) return at;
    return std::string::npos;
}

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The bits of the names that the three characters at `at` spell.
unsigned NameBits(std::string_view text, std::size_t at) {
    unsigned bits = 0;
    for (std::size_t k = 0; k < kCompactedNames.size(); ++k) {
        std::string_view name = kCompactedNames[k];
        if (text[at] == name[0] && text[at + 1] == name[1] && text[at + 2] == name[2]) bits |= 1u << k;
    }
    return bits;
}

// Which of the names occur in the text, one bit each; one walk instead of a search per name.
unsigned NamesPresent(std::string_view text) {
    unsigned present = 0;
    for (std::size_t i = 0; i + 3 <= text.size();) {
        // Every name is three capitals: a character that is none rules out the three places
        // of a name that would hold it.
        if (!IsCapital(text[i + 2])) {
            i += 3;
            continue;
        }
        if (IsCapital(text[i + 1]) && IsCapital(text[i])) present |= NameBits(text, i);
        ++i;
    }
    return present;
}

// The blanks outside quotes are removed from each call of `name` up to the first ")" after it.
// A call found inside a stretch already compacted ends at the same ")", so the search goes on
// after it: one walk over the text for each name. Tells whether blanks were removed.
bool CompactCallsOf(std::string& text, std::string_view name) {
    QuoteWalk quotes(text);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = FindUnquoted(text, quotes, name, 0); at != std::string::npos;
         at = FindUnquoted(text, quotes, name, at + 2)) {
        std::size_t close = text.find(')', at);
        if (close == std::string::npos) break;
        if (out.empty()) out.reserve(text.size());
        out.append(text, copied, at - copied);
        for (std::size_t i = at; i < close; ++i)
            if (text[i] != ' ' || quotes.Quoted(i)) out += text[i];
        copied = close;
        at = close - 2;  // the next search starts at the ")"
    }
    if (copied == 0) return false;
    out.append(text, copied, std::string::npos);
    bool shorter = out.size() != text.size();
    text = std::move(out);
    return shorter;
}

}  // namespace

std::string CompactFunctionCalls(std::string_view text) {
    // The value is read as if between two blanks on each side, with its runs of unquoted blanks
    // made one in the first characters, and given back without blanks at its ends but one
    // blank after it. The blanks at its ends are dropped first: no call reaches them.
    std::string_view words = Trimmed(text);
    // Where the words begin in the value as read with its two blanks in front.
    std::size_t position = 2 + static_cast<std::size_t>(words.data() - text.data());
    std::string out;
    out.reserve(words.size() + 1);
    // A blank is dropped only after a blank and within the first characters: a run further on
    // changes nothing, so only the first characters are searched.
    std::size_t searched = std::min(words.size(), kCollapsedLength > position ? kCollapsedLength - position : 0);
    bool blankRuns = false;
    for (std::size_t i = 0; i + 1 < searched && !blankRuns; ++i) blankRuns = words[i] == ' ' && words[i + 1] == ' ';
    if (!blankRuns) {
        out = words;
    } else {
        bool inside = false;
        for (char c : words) {
            if (c == '"') inside = !inside;
            bool blankRun = c == ' ' && position < kCollapsedLength && !inside && out.back() == ' ';
            if (!blankRun) out += c;
            ++position;
        }
    }
    // A call is compacted up to a ")", and only blanks are taken out: without a ")" or without
    // a blank there is nothing to do. Blanks removed from a call can join letters into a name
    // further on, so the names are looked for again then. A name so joined stands inside the call
    // that joined it, which has no blank left: the names may be compacted in any order, once each.
    if (out.find(')') != std::string::npos && out.find(' ') != std::string::npos) {
        unsigned present = NamesPresent(out);
        for (std::size_t k = 0; k < kCompactedNames.size() && present != 0; ++k)
            if ((present & (1u << k)) != 0 && CompactCallsOf(out, kCompactedNames[k])) present = NamesPresent(out);
    }
    out += ' ';
    return out;
}
