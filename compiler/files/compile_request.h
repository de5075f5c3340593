#pragma once
#include "compiler/compile_text.h"

#include <string>
#include <string_view>
#include <vector>

class PhraseTable;

// What the compile command needs from whoever starts it (the window or korvixc).
struct CompileRequest {
    std::string folder;            // folder of the file list
    std::string fileName;          // selected entry, "NAME.bas"; empty when nothing is selected
    std::string caption;           // window caption, shown in the listing header
    bool writeProgramFile = true;  // produce NAME.t58
    std::string tempFolder;        // where ~NAME.t58 goes
    std::string outputFolder;      // where NAME.log and NAME.t58 go; empty: beside the source
    std::function<LocalDateTime()> clock = CurrentLocalDateTime;
    const PhraseTable* phrases = nullptr;
};

enum class CompileStatus {
    Compiled,        // all files written (the program may still have errors)
    NothingSelected, // no file selected: nothing was done
    NotASource,      // the name does not end in ".bas": nothing was done
    SourceUnreadable,// the source could not be read: no file was touched
    WriteFailed,     // an output file could not be written: see `unwrittenFiles`
};

struct CompileResult {
    CompileStatus status = CompileStatus::NothingSelected;
    int errorCount = 0;
    int warningCount = 0;
    int stepCount = 0;
    // Text of the completion message box. Its first line holds the file's name as the file
    // system's bytes; the rest is phrases, cp1252.
    std::string completionMessage;
    std::vector<Diagnostic> diagnostics;  // every message of the listing, in its order
    std::string listingPath;
    std::string programPath;        // NAME.t58
    std::string temporaryPath;      // ~NAME.t58 in the temp folder
    // What went wrong, one line for each failure, with the system's reason: for NotASource,
    // SourceUnreadable and WriteFailed.
    std::string failure;
    std::vector<std::string> unwrittenFiles;  // every output that could not be written, left as it was
};

// A source's name: "NAME.bas", the extension in any letter case, with a NAME before it. The
// outputs are named by the name less those four characters, so nothing else can be compiled.
bool IsBasicSourceName(std::string_view fileName);

// The compile command: reads the source, compiles it (CompileText) and writes the listing, the
// temporary program and (when asked) the program file, each replaced whole.
CompileResult Compile(const CompileRequest& request);
