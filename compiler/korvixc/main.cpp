// korvixc: the compile command without a window, for scripts, editors, tests and users without a
// display.
#include "common/language.h"
#include "common/phrase_table.h"
#include "common/platform/cp1252.h"
#include "common/platform/environment.h"
#include "common/platform/regular_file.h"
#include "common/program_directory.h"
#include "common/project_version.h"
#include "compiler/files/compile_request.h"
#include "compiler/korvix_phrases.h"
#include "compiler/korvixc/korvixc_options.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Phrases are cp1252, converted when the terminal speaks UTF-8; paths stay the file system's bytes.
std::string ForTerminal(const std::string& phrases) { return TerminalSpeaksUtf8() ? Cp1252ToUtf8(phrases) : phrases; }

// The completion message: its first line names the file in the file system's bytes, the rest is
// phrases.
std::string MessageForTerminal(const std::string& message) {
    std::size_t end = message.find('\n');
    if (end == std::string::npos) return message;
    return message.substr(0, end) + ForTerminal(message.substr(end));
}

// Why the source cannot be read, in the system's words; nothing when it can. Only a regular file
// of at most 16 MB is read, as in the editor: a FIFO or a device is refused without waiting on it.
std::optional<std::string> UnreadableReason(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::generic_category().message(EISDIR);
    BoundedRead probe = ProbeRegularFile(path, kSourceFileLimit);
    switch (probe.outcome) {
    case BoundedRead::Outcome::Read: return std::nullopt;
    case BoundedRead::Outcome::Unreadable: return std::generic_category().message(probe.error ? probe.error : EIO);
    case BoundedRead::Outcome::NotRegular: return "not a regular file (a device, a FIFO or a socket)";
    case BoundedRead::Outcome::TooLarge:
        return std::to_string(probe.size) + " bytes, more than the " + std::to_string(kSourceFileLimit) +
               " bytes a source may have";
    }
    return std::nullopt;
}

// The messages' language: --lang, else Korvix's stored setting, else the locale's. A language
// named on the command line must have its file; a stored one without a file leaves the phrases
// empty, as the window does.
bool LoadPhrases(PhraseTable& phrases, const KorvixcOptions& options) {
    if (options.language) return LoadKorvixPhrases(phrases, ProgramDirectory(), *options.language);
    LoadKorvixPhrases(phrases, ProgramDirectory(), KorvixLanguageOrLocale());
    return true;
}

// Every error and warning, in the listing's order, as compilers print them for editors.
void PrintDiagnostics(const std::string& file, const std::vector<Diagnostic>& diagnostics) {
    for (const Diagnostic& diagnostic : diagnostics)
        std::cerr << DiagnosticPlace(file, diagnostic) << ForTerminal(DiagnosticMessage(diagnostic)) << "\n";
}

int Refuse(const std::string& message) {
    std::cerr << "korvixc: " << message << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<KorvixcOptions> options = ParseKorvixcArguments({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "korvixc: " << error << "\n" << kKorvixcUsage;
        return 2;
    }
    if (options->help) {
        std::cout << kKorvixcUsage;
        return 0;
    }
    if (options->version) {
        std::cout << "korvixc " << kProjectVersion << "\n";
        return 0;
    }
    const std::string& given = options->sourcePath;
    fs::path source(given);
    std::error_code ec;
    // The window's file list always names its folder in full; the listing shows that full path,
    // on one line of its header.
    fs::path full = fs::absolute(source, ec);
    if (ec) full = source;
    if (full.string().find_first_of("\r\n") != std::string::npos)
        return Refuse("the path of the source holds a line end, which the listing cannot show; rename it");
    // The outputs are named by the source's name less ".bas": anything else would name them wrongly
    // (and "PROGRAM" would write PRO.t58 over a file of the user's).
    std::string name = source.filename().string();
    if (!IsBasicSourceName(name)) return Refuse(given + " is not a BASIC source: its name must be NAME.bas");
    if (std::optional<std::string> reason = UnreadableReason(given)) return Refuse("cannot read " + given + ": " + *reason);
    if (options->outputFolder && !fs::is_directory(*options->outputFolder, ec))
        return Refuse("--output-dir " + *options->outputFolder + " is not a folder");

    PhraseTable phrases;
    if (!LoadPhrases(phrases, *options)) return Refuse("no language file for " + *options->language);

    CompileRequest request;
    std::string folder = full.lexically_normal().parent_path().string();
    request.folder = folder.empty() ? "." : folder;
    request.fileName = name;
    request.caption = options->caption.value_or(phrases.Phrase(kPhraseCompilerTitle));
    request.writeProgramFile = options->writeProgramFile;
    request.tempFolder = options->tempFolder.value_or(TempDirectory());
    request.outputFolder = options->outputFolder.value_or("");
    request.phrases = &phrases;

    CompileResult result = Compile(request);
    if (result.status == CompileStatus::SourceUnreadable || result.status == CompileStatus::NotASource)
        return Refuse(result.failure);
    PrintDiagnostics(given, result.diagnostics);
    if (result.status == CompileStatus::WriteFailed) {
        // Each of them is as the last compile left it; no completion message says otherwise.
        std::size_t start = 0;
        while (start <= result.failure.size()) {
            std::size_t end = std::min(result.failure.find('\n', start), result.failure.size());
            std::cerr << "korvixc: " << result.failure.substr(start, end - start) << "\n";
            start = end + 1;
        }
        return 2;
    }
    std::cout << MessageForTerminal(result.completionMessage);
    return result.errorCount > 0 ? 1 : 0;
}
