#include "compiler/compile_output.h"

#include "compiler/basic_text.h"
#include "compiler/compile_session.h"
#include "compiler/instruction_text.h"

void CompileOutput::ListingLine(std::string_view line) {
    listing += line;
    listing += kCrLf;
}

void EmitText(CompileSession& session, CompileOutput& output, std::string_view text) {
    session.stepCount += CountSteps(text);
    output.program += TrimmedLeft(text);
    output.program += kCrLf;
}

void AppendLineSeparator(std::string& program, std::string_view lineNumber) {
    // 45 dashes, then the words.
    constexpr std::string_view kHead = "--------------------------------------------- Basic Line ";
    program += kHead;
    program += lineNumber;
}

// "Basic Line" stands in columns 47 to 56 of a separator.
bool IsLineSeparator(std::string_view programLine) {
    return programLine.size() >= 56 && programLine.compare(46, 10, "Basic Line") == 0;
}
