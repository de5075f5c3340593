#include "compiler/workbench_logic/korvix_command_line.h"

#include "common/text_fields.h"
#include "compiler/text/basic_text.h"

namespace {

bool IsWordEdge(const std::string& text, std::size_t position) {
    return position >= text.size() || text[position] == ' ' || text[position] == '"';
}

// Position of the switch in the upper-case text, standing as a word of its own; npos when absent.
std::size_t FindSwitch(const std::string& upper, const std::string& name) {
    for (std::size_t p = upper.find(name); p != std::string::npos; p = upper.find(name, p + 1)) {
        bool startsWord = p == 0 || upper[p - 1] == ' ' || upper[p - 1] == '"';
        if (startsWord && IsWordEdge(upper, p + name.size())) return p;
    }
    return std::string::npos;
}

// Takes the switch out of s; true when it was there.
bool TakeSwitch(std::string& s, const std::string& name) {
    std::size_t p = FindSwitch(Upper(s), name);
    if (p == std::string::npos) return false;
    if (p == 0)
        s = s.size() > name.size() + 1 ? s.substr(name.size() + 1) : std::string();
    else
        s = s.substr(0, p);
    s = Trim(s);
    return true;
}

}  // namespace

KorvixCommandLine ParseKorvixCommandLine(const std::string& commandLine) {
    KorvixCommandLine parsed;
    std::string s = Trim(commandLine);
    if (s.empty()) return parsed;
    parsed.autoRun = TakeSwitch(s, "/AUTO");
    parsed.right = TakeSwitch(s, "/RIGHT");
    parsed.path = RemoveEnclosingQuotes(s);
    return parsed;
}
