#pragma once
#include <string>
#include <string_view>

struct CompileSession;

// The two texts a compilation writes as it goes: the listing and the temporary program file.
struct CompileOutput {
    std::string listing;
    std::string program;

    void ListingLine(std::string_view line);
};

// Counts the program steps of a text and writes it, leading blanks removed, as one record.
void EmitText(CompileSession& session, CompileOutput& output, std::string_view text);

// The separator written before each source line's program text.
void AppendLineSeparator(std::string& program, std::string_view lineNumber);
bool IsLineSeparator(std::string_view programLine);
