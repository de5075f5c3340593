#include "compiler/text_file.h"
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
        ++compiled;
    }
    EXPECT_GE(compiled, 6);
}

}  // namespace
