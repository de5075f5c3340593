#include "compiler/files/text_file.h"
#include "tests/compiler/compile_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The sample programs shipped in examples/ compile without an error, and stay CR LF text.
TEST(Examples, CompileWithoutErrors) {
    int compiled = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/examples")) {
        if (entry.path().extension() != ".bas") continue;
        std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        std::string source = ReadTextFile(entry.path().string()).value_or("");
        ASSERT_FALSE(source.empty());
        for (std::size_t at = source.find('\n'); at != std::string::npos; at = source.find('\n', at + 1))
            ASSERT_TRUE(at > 0 && source[at - 1] == '\r');
        CompiledProgram program = CompileSource(source, name);
        EXPECT_EQ(program.result.status, CompileStatus::Compiled);
        EXPECT_EQ(program.result.errorCount, 0) << program.listing;
        // A comment is a line of its own: "//" inside a line of keys would be counted as steps.
        for (std::size_t at = program.program.find("//"); at != std::string::npos; at = program.program.find("//", at + 2))
            EXPECT_TRUE(at == 0 || program.program[at - 1] == '\n') << program.program.substr(at > 20 ? at - 20 : 0, 40);
        ++compiled;
    }
    EXPECT_GE(compiled, 6);
}

}  // namespace
