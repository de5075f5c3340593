#include "compiler/compile_request.h"

#include "common/phrase_table.h"
#include "common/platform/file_names.h"
#include "compiler/basic_text.h"
#include "compiler/character_table.h"
#include "compiler/compile_output.h"
#include "compiler/compile_session.h"
#include "compiler/instruction_text.h"
#include "compiler/labels.h"
#include "compiler/listing.h"
#include "compiler/pass_one.h"
#include "compiler/pass_two.h"
#include "compiler/source_lines.h"
#include "compiler/text_file.h"

#include <ctime>

LocalDateTime CurrentLocalDateTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

namespace {

// Name of a file-list entry less its last four characters (".bas").
std::string ProgramNameOf(const std::string& fileName) {
    return fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
}

// Each output is replaced whole or left as it was; every one that could not be written is named.
void Write(CompileResult& result, const std::string& path, std::span<const std::string_view> pieces) {
    if (WriteTextFile(path, pieces)) return;
    result.status = CompileStatus::WriteFailed;
    result.unwrittenFiles.push_back(path);
    if (!result.failure.empty()) result.failure += "\n";
    result.failure += "cannot write " + path;
}

}  // namespace

CompileResult Compile(const CompileRequest& request) {
    CompileResult result;
    if (request.fileName.empty()) return result;
    static const PhraseTable noPhrases;
    CompileSession session(request.phrases ? *request.phrases : noPhrases);
    session.programName = ProgramNameOf(request.fileName);
    session.sourceBase = JoinPath(request.folder, session.programName);

    std::string sourcePath = JoinPath(request.folder, request.fileName);
    std::optional<std::string> source = ReadTextFile(sourcePath);
    if (!source) {
        result.status = CompileStatus::SourceUnreadable;
        result.failure = "cannot read " + sourcePath;
        return result;
    }
    std::vector<std::string_view> lines = SourceLines(*source);

    RunPassOne(session, lines);

    // Room for the outputs from the start, so that they do not move as they grow: the listing
    // echoes each source line with its messages; the program holds each line's separator and
    // keys, a few times the source. The listing file ends with the program, written from where
    // it stands rather than copied into the listing.
    CompileOutput output;
    output.listing = ListingHeader(request.caption, request.clock ? request.clock() : CurrentLocalDateTime(),
                                   session.sourceBase + ".bas");
    output.listing.reserve(output.listing.size() + source->size() * 2 + 4096);
    output.program.reserve(source->size() * 4 + 4096);
    session.currentLine = "0";
    std::string arrays = ArraySubroutines(session);
    std::string strings = session.usesStrings ? StringSubroutines() : std::string();
    EmitText(session, output, PrologueJump(CountSteps(arrays) + CountSteps(strings)) + arrays);
    if (session.usesStrings) EmitText(session, output, strings);
    RunPassTwo(session, output, lines);
    CheckLoopsClosed(session, output);
    CheckMemoryFits(session, output);

    output.listing += ListingSummary(session);
    const std::string closingRule = kRule + "\r\n";

    result.status = CompileStatus::Compiled;
    result.listingPath = session.sourceBase + ".log";
    result.programPath = session.sourceBase + ".t58";
    result.temporaryPath = JoinPath(request.tempFolder, "~" + session.programName + ".t58");
    const std::string_view temporary[] = {output.program};
    const std::string_view listing[] = {output.listing, output.program, closingRule};
    Write(result, result.temporaryPath, temporary);
    Write(result, result.listingPath, listing);
    if (request.writeProgramFile) {
        const std::string program = ProgramFileText(output.program);
        const std::string_view whole[] = {program};
        Write(result, result.programPath, whole);
    }

    result.errorCount = session.errorCount;
    result.warningCount = session.warningCount;
    result.stepCount = session.stepCount;
    result.completionMessage = CompletionMessage(session);
    return result;
}
