// Test helper: writes its arguments, each followed by a NUL, to the file that
// WORKBENCH_ARGV_RECORD names, through a rename so that a reader sees all of it or nothing.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* target = std::getenv("WORKBENCH_ARGV_RECORD");
    if (!target) return 2;
    std::string partial = std::string(target) + ".partial";
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    if (!out) return 2;
    for (int i = 1; i < argc; ++i) {
        std::fputs(argv[i], out);
        std::fputc('\0', out);
    }
    if (std::fclose(out) != 0) return 2;
    return std::rename(partial.c_str(), target) == 0 ? 0 : 2;
}
