#include "common/platform/command_text.h"
#include "common/platform/file_names.h"
#include "common/platform/process.h"
#include "common/platform/program_names.h"
#include "common/platform/registry.h"
#include "settings_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

using namespace std::string_literals;
using Programs = SettingsFolders;

struct SplitCase {
    std::string command;
    CommandLine expected;
};

TEST(SplitCommandLine, SplitsAsShellWordsAreSplit) {
    const SplitCase cases[] = {
        {"editor file.bas", {"editor", {"file.bas"}}},
        {"  editor \t  a   b  ", {"editor", {"a", "b"}}},
        {"\"/opt/My Editor/ed\" \"/home/u/my file.log\"", {"/opt/My Editor/ed", {"/home/u/my file.log"}}},
        {"ed 'single \"kept\"' \"double \\\"escaped\\\" \\n\"", {"ed", {"single \"kept\"", "double \"escaped\" \\n"}}},
        {"ed back\\ slash \\$HOME", {"ed", {"back slash", "$HOME"}}},
        {"ed \"\" ''", {"ed", {"", ""}}},
        {"ed \"unclosed quote", {"ed", {"unclosed quote"}}},
        {"ed a\"b c\"d", {"ed", {"ab cd"}}},
        {"", {}},
        {"   ", {}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(SplitCommandLine(c.command), c.expected) << c.command;
}

// A command written back as text splits into the same words.
TEST(CommandText, SplitsBackIntoTheSameWords) {
    const CommandLine lines[] = {
        {"xdg-open", {"/home/u/.config/registry/Software/Orvane"}},
        {"xdg-open", {"/home/my user/a folder"}},
        {"/opt/My Editor/ed", {"it's", "say \"so\"", "back\\slash", "$HOME", "`x`", "tab\tand\nline", ""}},
        {"ed", {}},
    };
    for (const CommandLine& line : lines) {
        std::string text = CommandText(line);
        EXPECT_EQ(SplitCommandLine(text), line) << text;
    }
    EXPECT_EQ(CommandText({"xdg-open", {"/home/u/reg"}}), "xdg-open /home/u/reg");
}

TEST_F(Programs, ACommandNamingAnExistingFileIsTheProgramItself) {
    std::string folder = JoinPath(root, "My Programs");
    std::filesystem::create_directories(folder);
    std::string program = JoinPath(folder, "Text Editor");
    WriteFileText(program, "");
    EXPECT_EQ(SplitCommandLine(program), (CommandLine{program, {}}));
    EXPECT_EQ(SplitCommandLine(" " + program + " "), (CommandLine{program, {}}));
    EXPECT_EQ(SplitCommandLine(program + " x").program, JoinPath(root, "My"));
    EXPECT_EQ(SplitCommandLine(folder).program, JoinPath(root, "My"));  // a folder is no program
}

TEST_F(Programs, WindowsProgramsMapToTheirStandIns) {
    EXPECT_EQ(MapWindowsProgram({"notepad.exe", {"/home/u/a b.bas"}}), (CommandLine{"xdg-open", {"/home/u/a b.bas"}}));
    EXPECT_EQ(MapWindowsProgram(SplitCommandLine("explorer.exe /n,/e, /home/u/ti 58")),
              (CommandLine{"xdg-open", {"/home/u/ti 58"}}));
    EXPECT_EQ(MapWindowsProgram({"explorer.exe", {"/n,/e,", "/home/u/x"}}), (CommandLine{"xdg-open", {"/home/u/x"}}));
    EXPECT_EQ(MapWindowsProgram({"/usr/bin/editor", {"x"}}), (CommandLine{"/usr/bin/editor", {"x"}}));

    ASSERT_TRUE(RegistryKey::CurrentUser().CreateSubKey("Software\\Orvane\\Compilateur\\Config"));
    auto editor = RegistryKey::CurrentUser().CreateSubKey(kRegistryEditorKey);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->SetValue("LastKey", kRegSz, "HKEY_CURRENT_USER\\Software\\Orvane\\Compilateur\0"s));
    EXPECT_EQ(MapWindowsProgram({JoinPath(windowsDir, "regedit.exe"), {}}),
              (CommandLine{"xdg-open", {registryDir + "/Software/Orvane/Compilateur"}}));
    // As it will be once "LastKey" names the Config key, whatever it holds now; a program that is
    // no registry editor maps as before.
    EXPECT_EQ(MapWindowsProgramAt({JoinPath(windowsDir, "regedit.exe"), {}},
                                  "HKEY_CURRENT_USER\\Software\\Orvane\\Compilateur\\Config"),
              (CommandLine{"xdg-open", {registryDir + "/Software/Orvane/Compilateur/Config"}}));
    EXPECT_EQ(MapWindowsProgramAt({"notepad.exe", {"/a"}}, "Software"), (CommandLine{"xdg-open", {"/a"}}));

    std::string native = JoinPath(programDir, "korvix");
    WriteFileText(native, "");
    EXPECT_EQ(MapWindowsProgram({JoinPath(programDir, "Korvix.exe"), {"/AUTO"}}), (CommandLine{native, {"/AUTO"}}));
    std::string real = JoinPath(programDir, "notepad.exe");
    WriteFileText(real, "");
    EXPECT_EQ(MapWindowsProgram({real, {"f"}}), (CommandLine{real, {"f"}}));
}

class Start : public SettingsFolders {
protected:
    void SetUp() override {
        SettingsFolders::SetUp();
        record = JoinPath(tempDir, "argv");
        SetEnvironment("WORKBENCH_ARGV_RECORD", record);
    }
    // The arguments the recorder was started with; waits for it to have written them.
    std::vector<std::string> Recorded() {
        for (int i = 0; i < 2000 && !PathExists(record); ++i) ::usleep(10'000);
        std::vector<std::string> arguments;
        std::string text = ReadFileText(record);
        for (std::size_t start = 0, stop; (stop = text.find('\0', start)) != std::string::npos; start = stop + 1)
            arguments.push_back(text.substr(start, stop - start));
        return arguments;
    }
    std::string record;
};

TEST_F(Start, ArgumentsReachTheProgramUntouchedByAnyShell) {
    ASSERT_TRUE(StartProgram(ARGV_RECORDER " one 'two words' \"$(touch x)\" ';' `id` *", {"/home/u/a b.log", "$HOME"}));
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"one", "two words", "$(touch x)", ";", "`id`", "*",
                                                    "/home/u/a b.log", "$HOME"}));
}

TEST_F(Start, AProgramWithBlanksInItsPathStarts) {
    std::string folder = JoinPath(root, "My Programs");
    std::filesystem::create_directories(folder);
    std::string program = JoinPath(folder, "arg recorder");
    std::filesystem::copy_file(ARGV_RECORDER, program);
    ASSERT_TRUE(StartProgram(program, {"x y"}));
    EXPECT_EQ(Recorded(), std::vector<std::string>{"x y"});
}

TEST_F(Start, WhatCannotBeStartedReportsFalseAndRunsNothing) {
    std::string marker = JoinPath(root, "marker");
    std::string script = JoinPath(root, "script");
    // Without "#!" only a shell would run this file.
    WriteFileText(script, "touch " + marker + "\n");
    ::chmod(script.c_str(), 0755);
    const std::string commands[] = {"",
                                    "   ",
                                    "/no/such/program",
                                    "no-such-program-anywhere",
                                    "true; touch " + marker,
                                    "$(touch " + marker + ")",
                                    "`touch " + marker + "`",
                                    script,
                                    root};
    for (const std::string& command : commands) EXPECT_FALSE(StartProgram(command)) << command;
    EXPECT_FALSE(PathExists(marker));
}

}  // namespace
