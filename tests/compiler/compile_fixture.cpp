#include "tests/compiler/compile_fixture.h"

#include "compiler/files/text_file.h"
#include "tests/compiler/session_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

std::filesystem::path FreshTestFolder(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (char& c : test)
        if (c == '/') c = '_';
    auto folder = std::filesystem::temp_directory_path() / ("korvix-" + std::to_string(::getpid())) / test / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::string Workspace::Source(const std::string& name, const std::string& text) {
    std::string path = (folder / name).string();
    WriteTextFile(path, text);
    return path;
}

CompiledProgram CompileSource(const std::string& source, const std::string& name, bool writeProgramFile) {
    static const PhraseTable phrases = NumberedPhrases();
    auto folder = FreshTestFolder("src");
    auto temp = FreshTestFolder("temp");
    WriteTextFile((folder / (name + ".bas")).string(), source);

    CompileRequest request;
    request.folder = folder.string();
    request.fileName = name + ".bas";
    request.caption = "KORVIX";
    request.writeProgramFile = writeProgramFile;
    request.tempFolder = temp.string();
    request.clock = [] { return LocalDateTime{2026, 12, 20, 9, 5, 7}; };
    request.phrases = &phrases;

    CompiledProgram compiled;
    compiled.result = Compile(request);
    compiled.listing = ReadTextFile(compiled.result.listingPath).value_or("");
    compiled.temporary = ReadTextFile(compiled.result.temporaryPath).value_or("");
    compiled.program = ReadTextFile(compiled.result.programPath).value_or("");
    return compiled;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string ListingBody(const std::string& listing) {
    std::size_t at = 0;
    for (int i = 0; i < 5 && at != std::string::npos; ++i) {
        at = listing.find("\r\n", at);
        if (at != std::string::npos) at += 2;
    }
    return at == std::string::npos ? std::string() : listing.substr(at);
}
