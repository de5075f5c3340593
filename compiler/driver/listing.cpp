#include "compiler/driver/listing.h"

#include "compiler/driver/compile_output.h"
#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/files/compile_request.h"
#include "compiler/korvix_phrases.h"
#include "compiler/text/basic_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

const std::string kRule(60, '=');

namespace {

std::string Blanks(long n) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' '); }

std::string Pad(const std::string& text, std::size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

std::string TwoDigits(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value % 100);
    return buffer;
}

// One line of a table: 20 blanks, the name cut or padded to 12 characters, the arrow, the value;
// written straight into the listing with one growth, as a table may have thousands of lines.
void AppendTableLine(std::string& out, std::string_view name, std::string_view arrow, std::string_view value) {
    std::string_view cut = name.substr(0, 12);
    std::size_t at = out.size();
    out.resize(at + 20 + 12 + arrow.size() + value.size() + 2, ' ');
    char* line = out.data() + at;
    std::memcpy(line + 20, cut.data(), cut.size());
    std::memcpy(line + 32, arrow.data(), arrow.size());
    std::memcpy(line + 32 + arrow.size(), value.data(), value.size());
    std::memcpy(line + 32 + arrow.size() + value.size(), "\r\n", 2);
}

// The three lines that open a table: its title, indented, and its two heading lines.
void AppendTableHeading(std::string& out, std::size_t indent, std::string_view title, std::string_view column,
                        std::string_view value, std::string_view dashes) {
    out.append(indent, ' ');
    out += title;
    out += "\r\n";
    out.append(19, ' ');
    out += column;
    out += value;
    out += "\r\n";
    out.append(19, ' ');
    out += " ---------- ";
    out += dashes;
    out += "\r\n";
}

void AppendRule(std::string& out) {
    out += kRule;
    out += "\r\n";
}

// A register or flag number as TwoDigitNumber writes it, in `buffer`.
std::string_view NumberText(std::size_t value, std::array<char, 24>& buffer) {
    char* start = buffer.data() + 1;
    char* end = std::to_chars(start, buffer.data() + buffer.size(), value).ptr;
    if (value < 10) *--start = '0';
    return std::string_view(start, static_cast<std::size_t>(end - start));
}

void AppendRegisters(const CompileSession& session, std::string& out) {
    if (session.Regs.size() <= 3) return;
    AppendTableHeading(out, 22, "R E G I S T E R S", " Basic Name ", "     Reg #", "     -----");
    std::array<char, 24> buffer;
    for (std::size_t i = 0; i < session.Regs.size(); ++i) {
        std::string_view number = NumberText(i, buffer);
        if (i < 3)
            AppendTableLine(out, "Reserved", "     ", number);
        else
            AppendTableLine(out, session.Regs[i], " =>  ", number);
    }
    AppendRule(out);
}

void AppendFlags(const CompileSession& session, std::string& out) {
    if (session.Flags.empty()) return;
    AppendTableHeading(out, 27, "F L A G S", " Basic Name ", "     Flg #", "     -----");
    std::array<char, 24> buffer;
    for (std::size_t i = 0; i < session.Flags.size(); ++i) AppendTableLine(out, session.Flags[i], " =>  ", NumberText(i, buffer));
    AppendRule(out);
}

void AppendLabels(const CompileSession& session, std::string& out) {
    if (Trimmed(session.KeyLabelSlots[0]).empty() && Trimmed(session.LabelSlots[0]).empty()) return;
    AppendTableHeading(out, 25, "L A B E L S", " Basic Addr ", "     TI58 LBL", "     --------");
    for (const std::string& key : session.KeyLabelSlots) {
        if (Trimmed(key).empty()) break;
        std::string_view cut = std::string_view(key).substr(0, 12);
        std::string padded(cut);
        padded.resize(12, ' ');
        AppendTableLine(out, key, " =>   ", padded);
    }
    for (int k = 0; k < kLabelSlotCount; ++k) {
        const std::string& key = session.LabelSlots[static_cast<std::size_t>(k)];
        if (Trimmed(key).empty()) break;
        std::string_view label = k < kLabelPoolSize ? kLabelPool[static_cast<std::size_t>(k)] : "";
        AppendTableLine(out, key, " =>   ", label);
    }
    AppendRule(out);
}

// B blanks + text, padded to `width`, when the text fits with at least one blank before it.
std::string Centred(const std::string& text, std::size_t width) {
    long before = static_cast<long>(std::floor((static_cast<double>(width) - static_cast<double>(text.size())) / 2));
    if (before < 1) return {};
    return Pad(Blanks(before) + text, width);
}

// A file name is the file system's bytes (UTF-8): the message box shows characters, so the name
// is measured and cut in characters, never inside one.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::size_t CharacterCount(const std::string& name) {
    std::size_t count = 0;
    for (char byte : name) count += StartsCharacter(byte) ? 1 : 0;
    return count;
}

std::string LastCharacters(const std::string& name, std::size_t count) {
    std::size_t start = name.size();
    for (std::size_t taken = 0; start > 0 && taken < count; ++taken) {
        --start;
        while (start > 0 && !StartsCharacter(name[start])) --start;
    }
    return name.substr(start);
}

// The first line of the completion message: the file's name centred in 30 characters, or its end.
std::string NameLine(const std::string& programName) {
    std::string file = programName + ".bas";
    long length = static_cast<long>(CharacterCount(file));
    long before = (30 - length) / 2;
    if (length < 30 && before >= 1) return Blanks(before) + file + Blanks(30 - before - length);
    return "..." + LastCharacters(programName, 23) + ".bas";
}

}  // namespace

std::string ListingHeader(const std::string& caption, const LocalDateTime& now, const std::string& sourcePath) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%s / %s / %04d %s:%s:%s", TwoDigits(now.day).c_str(),
                  TwoDigits(now.month).c_str(), now.year, TwoDigits(now.hour).c_str(), TwoDigits(now.minute).c_str(),
                  TwoDigits(now.second).c_str());
    std::string header;
    header.reserve(5 * (kRule.size() + 2) + caption.size() + sourcePath.size() + sizeof stamp);
    AppendRule(header);
    header += "  ";
    header += caption;
    header += "  - ";
    header += stamp;
    header += "\r\n";
    AppendRule(header);
    header += "  ";
    header += sourcePath;
    header += "\r\n";
    AppendRule(header);
    return header;
}

void AppendListingSummary(const CompileSession& session, std::string& out) {
    std::string title = session.programName + ".t58";
    long indent = static_cast<long>(RoundHalfEven((60.0 - static_cast<double>(title.size())) / 2));
    AppendRule(out);
    out += Blanks(indent);
    out += title;
    out += "\r\n";
    AppendRule(out);
    out += "                     Steps     :   ";
    out += std::to_string(session.stepCount);
    out += "\r\n                     Registers :   ";
    out += std::to_string(session.Regs.size());
    out += "\r\n";
    AppendRule(out);
    AppendRegisters(session, out);
    AppendFlags(session, out);
    AppendLabels(session, out);
}

std::string ListingSummary(const CompileSession& session) {
    std::string out;
    AppendListingSummary(session, out);
    return out;
}

std::string ProgramFileText(const std::string& temporaryProgram) {
    std::string out;
    out.reserve(temporaryProgram.size());
    std::string_view program(temporaryProgram);
    // Lines end at CR LF. Rather than reading every line, look for "Basic Line" and check that it
    // stands where a separator has it, at column 47 of its line; the text between separators goes
    // over whole.
    constexpr std::string_view kMark = "Basic Line";
    constexpr std::size_t kMarkColumn = 46;
    constexpr std::string_view kSeparatorDashes = "--------------------------------------------- ";
    std::size_t copied = 0;  // the program up to here is in out or left out
    for (std::size_t mark = FindText(program, kMark, kMarkColumn); mark != std::string_view::npos;
         mark = FindText(program, kMark, mark + 1)) {
        std::size_t start = mark - kMarkColumn;
        if (start < copied) continue;
        bool atLineStart = start == 0 || (start >= 2 && program.substr(start - 2, 2) == "\r\n");
        if (!atLineStart) continue;
        // The separators written by the compiler start with dashes: no line end among them.
        if (program.substr(start, kMarkColumn) != kSeparatorDashes &&
            Contains(program.substr(start, kMarkColumn), "\r\n"))
            continue;
        std::size_t end = mark + kMark.size();
        while (end + 1 < program.size() && !(program[end] == '\r' && program[end + 1] == '\n')) ++end;
        std::size_t next = end + 1 < program.size() ? end + 2 : program.size();
        out += program.substr(copied, start - copied);
        copied = next;
        if (next >= program.size()) break;
        mark = next - 1;
    }
    if (copied < program.size()) out += program.substr(copied);
    return out;
}

std::string CompletionMessage(const CompileSession& session) {
    std::string first = NameLine(session.programName);
    std::string completion = session.Phrase(kPhraseCompletionFirst) + " " + session.Phrase(kPhraseCompletionSecond);
    std::string second = Centred(completion, 30);
    if (second.empty()) second = Pad(completion, 30);
    std::string message;
    AppendPieces(message, {first, "\n", second, "\n\n", "      ", std::to_string(session.errorCount), "      ",
                           Pad(session.Phrase(kPhraseErrors), 20), "\n", "      ", std::to_string(session.warningCount),
                           "      ", Pad(session.Phrase(kPhraseWarnings), 20), "\n"});
    return message;
}
