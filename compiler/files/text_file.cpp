#include "compiler/files/text_file.h"

#include "common/platform/atomic_file.h"

#include <cerrno>
#include <fstream>
#include <vector>

namespace {

std::optional<std::string> Failed(int* error) {
    if (error) *error = errno;
    return std::nullopt;
}

}  // namespace

// Read straight into a text sized from the file's length, then in blocks for anything beyond it.
std::optional<std::string> ReadTextFile(const std::string& path, int* error) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failed(error);
    std::string text;
    // A pipe has no length: it is then read as it comes.
    std::size_t expected = 0;
    if (in.seekg(0, std::ios::end)) {
        std::streamoff length = in.tellg();
        if (length > 0) expected = static_cast<std::size_t>(length);
    }
    in.clear();
    in.seekg(0, std::ios::beg);
    in.clear();
    if (expected > 0) {
        text.resize(expected);
        in.read(text.data(), static_cast<std::streamsize>(expected));
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (in.bad()) return Failed(error);
        if (!in) return text;  // the end came at or before the length
    }
    std::vector<char> block(1 << 16);
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
        text.append(block.data(), static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return Failed(error);
    return text;
}

bool WriteTextFile(const std::string& path, const std::string& text) { return ReplaceFileNotFollowing(path, text); }

bool WriteTextFile(const std::string& path, std::span<const std::string_view> pieces) {
    return ReplaceFileNotFollowing(path, pieces);
}
