#include "fuzz/compile_check.h"

#include "common/phrase_table.h"
#include "compiler/compile_request.h"
#include "compiler/compile_session.h"
#include "compiler/expression.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

const std::string kRuleLine = std::string(60, '=') + "\r\n";

// Phrase n reads "P<n>", so every message leaves a line in the listing.
const PhraseTable& NumberedPhrases() {
    static const PhraseTable table = [] {
        std::vector<std::string> lines;
        for (int i = 0; i < 64; ++i) lines.push_back("P" + std::to_string(i));
        PhraseTable phrases;
        phrases.Assign(lines);
        return phrases;
    }();
    return table;
}

std::optional<std::string> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The program file's lines: every line of the temporary program but those with "Basic Line" in
// columns 47 to 56.
std::string WithoutSeparators(const std::string& program) {
    std::string out;
    std::size_t start = 0;
    while (start < program.size()) {
        std::size_t end = program.find("\r\n", start);
        std::size_t next = end == std::string::npos ? program.size() : end + 2;
        std::string line = program.substr(start, (end == std::string::npos ? program.size() : end) - start);
        bool separator = line.size() >= 56 && line.compare(46, 10, "Basic Line") == 0;
        if (!separator) out += program.substr(start, next - start);
        start = next;
    }
    return out;
}

std::string CheckOutputs(const CompileResult& result) {
    if (result.status != CompileStatus::Compiled) return "compilation did not finish: " + result.failure;
    std::optional<std::string> listing = Read(result.listingPath);
    std::optional<std::string> temporary = Read(result.temporaryPath);
    std::optional<std::string> program = Read(result.programPath);
    if (!listing || !temporary || !program) return "an output file is missing";
    if (listing->compare(0, kRuleLine.size(), kRuleLine) != 0) return "the listing does not open with its rule";
    if (!EndsWith(*listing, kRuleLine)) return "the listing does not end with its rule";
    if (!EndsWith(*listing, *temporary + kRuleLine)) return "the listing does not end with the program";
    if (!temporary->empty() && !EndsWith(*temporary, "\r\n")) return "the temporary program's last line is cut";
    if (*program != WithoutSeparators(*temporary)) return "the program file is not the temporary program without separators";
    return {};
}

}  // namespace

std::string CompileAndCheck(const std::string& source) {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvix-check-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return "cannot create a work folder";
    std::string folder(buffer.data());
    {
        std::ofstream out(folder + "/PROG.bas", std::ios::binary);
        out.write(source.data(), static_cast<std::streamsize>(source.size()));
    }

    CompileRequest request;
    request.folder = folder;
    request.fileName = "PROG.bas";
    request.caption = "Korvix";
    request.tempFolder = folder;
    request.clock = [] { return LocalDateTime{2024, 2, 29, 23, 59, 58}; };
    request.phrases = &NumberedPhrases();
    std::string failure = CheckOutputs(Compile(request));

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return failure;
}

std::string TranslateAndCheck(const std::string& expression) {
    CompileSession session(NumberedPhrases());
    std::string keys = TranslateExpression(session, expression);
    if (keys.find_first_of("\r\n") != std::string::npos) return "the keys of an expression hold a line break";
    bool holdsText = expression.find('"') != std::string::npos;
    if (keys.empty() && session.errorCount == 0 && !holdsText) return "an expression gave no keys and no error";
    if (session.errorCount + session.warningCount > 0 && session.PendingMessage.empty())
        return "a counted message left no text";
    return {};
}
