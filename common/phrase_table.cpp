#include "common/phrase_table.h"

#include "common/platform/file_names.h"

#include <filesystem>
#include <fstream>
#include <iterator>

const std::string& PhraseTable::Phrase(int index) const {
    static const std::string empty;
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return empty;
    return lines_[static_cast<std::size_t>(index)];
}

bool PhraseTable::LoadFile(const std::string& path) {
    lines_.clear();
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;  // opens, but holds no phrases
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    lines_ = SplitLines(text);
    return true;
}

std::string TwoCharacterCode(const std::string& text) {
    std::string code = text.substr(0, 2);
    code.resize(2, ' ');
    return code;
}

std::string NormaliseLanguageCode(const std::string& code) {
    std::string two = TwoCharacterCode(code);
    if (two == "  ") return "FR";
    return two;
}

std::string LanguageFilePath(const std::string& folder, const std::string& prefix, const std::string& code) {
    return FindFileIgnoringCase(folder, prefix + code + ".lan");
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}
