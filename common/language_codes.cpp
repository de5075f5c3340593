#include "common/language_codes.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

std::vector<std::string> LanguageCodesIn(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    std::string lowerPrefix = Lower(prefix);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        std::string lower = Lower(name);
        if (lower.size() >= lowerPrefix.size() + 4 && lower.compare(0, lowerPrefix.size(), lowerPrefix) == 0 &&
            lower.compare(lower.size() - 4, 4, ".lan") == 0)
            names.push_back(name);
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    std::vector<std::string> codes;
    for (const std::string& name : names) codes.push_back(name.substr(6, 2));
    return codes;
}
