#include "compiler/compile_text.h"

#include "common/phrase_table.h"
#include "compiler/driver/compile_output.h"
#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/driver/listing.h"
#include "compiler/driver/memory_rule.h"
#include "compiler/driver/pass_one.h"
#include "compiler/driver/pass_two.h"
#include "compiler/driver/source_lines.h"
#include "compiler/text/character_table.h"
#include "compiler/text/instruction_text.h"

#include <ctime>

LocalDateTime CurrentLocalDateTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

CompiledText CompileText(std::string_view source, const CompileOptions& options) {
    static const PhraseTable noPhrases;
    CompileSession session(options.phrases ? *options.phrases : noPhrases);
    session.programName = options.programName;
    std::vector<int> fileLines;
    std::vector<std::string_view> lines = SourceLines(source, &fileLines);

    RunPassOne(session, lines);

    // Room for the outputs from the start, so that they do not move as they grow: the listing
    // echoes each source line with its messages; the program holds each line's separator and
    // keys, a few times the source.
    CompileOutput output;
    output.listing = ListingHeader(options.caption, options.clock ? options.clock() : CurrentLocalDateTime(),
                                   options.sourcePath);
    output.listing.reserve(output.listing.size() + source.size() * 2 + 4096);
    output.program.reserve(source.size() * 4 + 4096);
    session.currentLine = "0";
    std::string arrays = ArraySubroutines(session);
    RunPassTwo(session, output, lines, fileLines);
    // The prologue goes before the lines once they are compiled: whether a line appends to a
    // string decides which string subroutines it holds.
    std::string body = std::move(output.program);
    output.program.clear();
    output.program.reserve(body.size() + 4096);
    std::string strings = session.appendsText ? AppendSubroutines()
                          : session.usesStrings ? StringSubroutines()
                                                : std::string();
    EmitText(session, output, PrologueJump(CountSteps(arrays) + CountSteps(strings)) + arrays);
    if (!strings.empty()) EmitText(session, output, strings);
    output.program += body;
    CheckLoopsClosed(session, output);
    CheckMemoryFits(session, output);

    CompiledText compiled;
    AppendListingSummary(session, output.listing);
    compiled.listingHead = std::move(output.listing);
    compiled.programFile = ProgramFileText(output.program);
    compiled.temporaryProgram = std::move(output.program);
    compiled.listingTail = kRule + "\r\n";
    compiled.errorCount = session.errorCount;
    compiled.warningCount = session.warningCount;
    compiled.stepCount = session.stepCount;
    compiled.registerCount = static_cast<int>(session.Regs.size());
    compiled.registerBlocks = RegisterBlocks(session.Regs.size());
    for (const std::string& slot : session.LabelSlots) {
        if (slot.empty()) break;
        ++compiled.labelCount;
    }
    compiled.diagnostics = std::move(output.diagnostics);
    compiled.completionMessage = CompletionMessage(session);
    return compiled;
}
