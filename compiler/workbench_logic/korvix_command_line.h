#pragma once
#include <string>

// Korvix's command line: optionally "/AUTO", optionally "/RIGHT", then the path of a source file,
// quoted or not.
struct KorvixCommandLine {
    bool autoRun = false;  // compile, open the listing and close
    bool right = false;    // stand at the right edge of the screen
    std::string path;      // without its quotes; empty when none is given
};

// A switch counts only as a word of its own: paths here use "/" as their separator, so a folder
// such as "/home/ann/autosave" must not read as "/AUTO". A switch at the start is dropped with the
// character after it; a switch further on drops everything from it to the end.
KorvixCommandLine ParseKorvixCommandLine(const std::string& commandLine);
