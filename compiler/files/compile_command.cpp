#include "compiler/files/compile_request.h"

#include "common/platform/file_names.h"
#include "common/platform/protected_links.h"
#include "compiler/files/text_file.h"

#include <cerrno>
#include <span>
#include <string_view>
#include <system_error>

namespace {

// The system's words for an error number: ": Permission denied"; nothing when there is none.
std::string Reason(int error) { return error == 0 ? std::string() : ": " + std::generic_category().message(error); }

void AddFailure(CompileResult& result, const std::string& line) {
    if (!result.failure.empty()) result.failure += "\n";
    result.failure += line;
}

// Each output is replaced whole or left as it was; every one that could not be written is named,
// and so is another user's link that the write would not follow.
void Write(CompileResult& result, const std::string& path, std::span<const std::string_view> pieces) {
    errno = 0;
    if (WriteTextFile(path, pieces)) return;
    int error = errno;
    result.status = CompileStatus::WriteFailed;
    result.unwrittenFiles.push_back(path);
    std::string link = ProtectedLinkOnPath(path);
    std::string reason =
        link.empty() ? Reason(error) : ": " + link + " is a link of another user in a shared folder, not followed";
    AddFailure(result, "cannot write " + path + reason);
}

}  // namespace

bool IsBasicSourceName(std::string_view fileName) {
    if (fileName.size() <= 4) return false;
    std::string_view extension = fileName.substr(fileName.size() - 4);
    return extension[0] == '.' && (extension[1] | 0x20) == 'b' && (extension[2] | 0x20) == 'a' &&
           (extension[3] | 0x20) == 's';
}

CompileResult Compile(const CompileRequest& request) {
    CompileResult result;
    if (request.fileName.empty()) return result;
    if (!IsBasicSourceName(request.fileName)) {
        result.status = CompileStatus::NotASource;
        result.failure = request.fileName + " is not a BASIC source: its name does not end in .bas";
        return result;
    }
    // NAME: the entry less its last four characters.
    std::string programName = request.fileName.substr(0, request.fileName.size() - 4);
    std::string sourceBase = JoinPath(request.folder, programName);
    std::string outputBase = request.outputFolder.empty() ? sourceBase : JoinPath(request.outputFolder, programName);

    std::string sourcePath = JoinPath(request.folder, request.fileName);
    int readError = 0;
    std::optional<std::string> source = ReadTextFile(sourcePath, &readError);
    if (!source) {
        result.status = CompileStatus::SourceUnreadable;
        result.failure = "cannot read " + sourcePath + Reason(readError);
        return result;
    }

    CompileOptions options;
    options.sourcePath = sourceBase + ".bas";
    options.programName = programName;
    options.caption = request.caption;
    options.clock = request.clock;
    options.phrases = request.phrases;
    CompiledText compiled = CompileText(*source, options);

    result.status = CompileStatus::Compiled;
    result.listingPath = outputBase + ".log";
    result.programPath = outputBase + ".t58";
    result.temporaryPath = JoinPath(request.tempFolder, "~" + programName + ".t58");
    const std::string_view temporary[] = {compiled.temporaryProgram};
    const std::string_view listing[] = {compiled.listingHead, compiled.temporaryProgram, compiled.listingTail};
    const std::string_view program[] = {compiled.programFile};
    Write(result, result.temporaryPath, temporary);
    Write(result, result.listingPath, listing);
    if (request.writeProgramFile) Write(result, result.programPath, program);

    result.errorCount = compiled.errorCount;
    result.warningCount = compiled.warningCount;
    result.stepCount = compiled.stepCount;
    result.diagnostics = std::move(compiled.diagnostics);
    result.completionMessage = std::move(compiled.completionMessage);
    return result;
}
