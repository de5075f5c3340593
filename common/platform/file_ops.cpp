#include "common/platform/file_ops.h"

#include "common/platform/atomic_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <optional>

bool CopyFileReplacing(const std::string& source, const std::string& target) {
    std::optional<std::string> contents = ReadWholeFile(source);
    return contents && ReplaceFileContents(target, *contents);
}

bool DeleteFile(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return false;
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

bool RenameFile(const std::string& source, const std::string& target) {
    return std::rename(source.c_str(), target.c_str()) == 0;
}
