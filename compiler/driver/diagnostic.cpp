#include "compiler/driver/diagnostic.h"

#include "compiler/text/basic_text.h"

std::string_view WithoutKindWord(std::string_view phrase) {
    std::string_view text = Trimmed(phrase);
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return text;
    // French puts a blank before the colon: "Erreur :".
    std::string_view word = TrimmedRight(text.substr(0, colon));
    if (word.empty() || word.find(' ') != std::string_view::npos) return text;
    return TrimmedLeft(text.substr(colon + 1));
}

std::string DiagnosticPlace(std::string_view file, const Diagnostic& diagnostic) {
    std::string place(file);
    if (diagnostic.fileLine > 0) place += ":" + std::to_string(diagnostic.fileLine);
    place += diagnostic.severity == DiagnosticSeverity::Error ? ": error: " : ": warning: ";
    return place;
}

std::string DiagnosticMessage(const Diagnostic& diagnostic) {
    if (diagnostic.basicLine.empty()) return diagnostic.text;
    std::string line = "(line " + diagnostic.basicLine + ")";
    return diagnostic.text.empty() ? line : diagnostic.text + " " + line;
}
