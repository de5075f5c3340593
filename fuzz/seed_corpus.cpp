// Writes generated programs as seeds for the fuzzer: seed_corpus FOLDER COUNT [FIRST_SEED]
#include "fuzz/program_generator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: seed_corpus FOLDER COUNT [FIRST_SEED]\n");
        return 2;
    }
    std::string folder = argv[1];
    long count = std::strtol(argv[2], nullptr, 10);
    unsigned long long first = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    for (long i = 0; i < count; ++i) {
        ProgramGenerator generator(first + static_cast<unsigned long long>(i));
        std::string program = generator.Program(30);
        std::ofstream out(folder + "/generated-" + std::to_string(i) + ".bas", std::ios::binary);
        out.write(program.data(), static_cast<std::streamsize>(program.size()));
        if (!out) {
            std::fprintf(stderr, "seed_corpus: cannot write into %s\n", folder.c_str());
            return 1;
        }
    }
    return 0;
}
