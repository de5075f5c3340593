#pragma once
#include "common/phrase_table.h"
#include "compiler/files/compile_request.h"

#include <filesystem>
#include <string>
#include <vector>

// A compilation of a source text in a fresh folder, with numbered phrases and a fixed clock.
struct CompiledProgram {
    CompileResult result;
    std::string listing;    // NAME.log
    std::string temporary;  // ~NAME.t58 in the temp folder
    std::string program;    // NAME.t58 (empty when not written)
};

// A folder of its own for one test, emptied first.
std::filesystem::path FreshTestFolder(const std::string& name);

// A folder for sources and a temp folder, fresh for the test, for runs of korvixc.
struct Workspace {
    Workspace() : folder(FreshTestFolder("work")), temp(FreshTestFolder("temp")) {}
    // Writes the source and returns its path.
    std::string Source(const std::string& name, const std::string& text);
    std::filesystem::path folder;
    std::filesystem::path temp;
};

CompiledProgram CompileSource(const std::string& source, const std::string& name = "PROG",
                              bool writeProgramFile = true);

// The source lines joined with CR LF, each line ended.
std::string Lines(const std::vector<std::string>& lines);

// The listing without its five header lines (which hold the date).
std::string ListingBody(const std::string& listing);
