#include "common/platform/command_text.h"

#include "common/platform/program_names.h"

namespace {

bool NeedsQuotes(const std::string& word) {
    if (word.empty()) return true;
    for (char c : word)
        if (std::string(" \t\n\"'\\$`").find(c) != std::string::npos) return true;
    return false;
}

std::string Quoted(const std::string& word) {
    if (!NeedsQuotes(word)) return word;
    std::string quoted = "\"";
    for (char c : word) {
        if (std::string("\"\\$`\n").find(c) != std::string::npos) quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string CommandText(const CommandLine& line) {
    std::string text = Quoted(line.program);
    for (const std::string& argument : line.arguments) text += " " + Quoted(argument);
    return text;
}

std::string RunCommandText(const std::string& command, const std::string& registryLastKey) {
    CommandLine line = SplitCommandLine(command);
    if (line.program.empty()) return command;
    CommandLine runs = MapWindowsProgramAt(line, registryLastKey);
    return runs == line ? command : CommandText(runs);
}
