#pragma once
#include "compiler/driver/diagnostic.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class PhraseTable;

struct LocalDateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The local date and time of the machine.
LocalDateTime CurrentLocalDateTime();

// What a compilation needs besides the source's bytes.
struct CompileOptions {
    std::string sourcePath;   // the source as the listing's header names it
    std::string programName;  // NAME: the summary's title and the completion message name it
    std::string caption;      // window caption, shown in the listing header
    std::function<LocalDateTime()> clock = CurrentLocalDateTime;
    const PhraseTable* phrases = nullptr;  // none: every phrase is empty
};

// Everything a compilation produces, as texts (cp1252, CR LF).
struct CompiledText {
    // The listing NAME.log is listingHead (the header, the source with its messages, the
    // summary), then the temporary program, then listingTail (the closing rule): held in pieces,
    // so that the program is not held twice.
    std::string listingHead;
    std::string temporaryProgram;  // ~NAME.t58, the program with its line separators
    std::string listingTail;
    std::string programFile;       // NAME.t58
    int errorCount = 0;
    int warningCount = 0;
    int stepCount = 0;
    // The listing's Registers: the size of the register table, 00 to 02 included.
    int registerCount = 0;
    // The blocks of ten registers the memory warning counts (compiler/driver/memory_rule.h).
    int registerBlocks = 0;
    // The program labels handed out (jump targets, arrays' subroutines), of the kLabelPoolSize
    // the calculator has (compiler/driver/labels.h); the user keys' labels are not among them.
    int labelCount = 0;
    // Every message of the listing, in its order.
    std::vector<Diagnostic> diagnostics;
    // Text of the completion message box. Its first line holds the program's name as given (the
    // file system's bytes); the rest is phrases, cp1252.
    std::string completionMessage;

    // The whole listing, NAME.log.
    std::string Listing() const { return listingHead + temporaryProgram + listingTail; }
};

// Compiles a source held in memory: reads no file, writes none, and shares nothing with another
// compilation, so that two threads may compile two texts at once.
CompiledText CompileText(std::string_view source, const CompileOptions& options);
