// korvixc as compilers are used from editors and scripts: diagnostics on standard error, the usual
// options, and outputs that are written whole or not at all, with the reason.
#include "common/project_version.h"
#include "compiler/files/text_file.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs korvixc in `folder`, so that FILE can be given as a relative path.
ProgramRun RunIn(const fs::path& folder, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {}) {
    fs::path started = fs::current_path();
    fs::current_path(folder);
    ProgramRun run = RunBuiltProgram("korvixc", arguments, environment);
    fs::current_path(started);
    return run;
}

// Three errors and a warning; the lines end in CR LF, LF and lone CR, with blank lines between.
const char* const kFaulty = "10 LET A = (1 + 2\r\n"
                            "\r\n"
                            "20 LET B = \"X\"\n"
                            "\r"
                            "30 NEXT\r"
                            "40 FOR I = 1 TO 3\r\n"
                            "50 PRINT I\r\n";

TEST(KorvixcDiagnostics, OnStandardErrorInTheListingsOrder) {
    Workspace w;
    w.Source("P.bas", kFaulty);
    ProgramRun run = RunIn(w.folder, {"--lang", "EN", "--temp", w.temp.string(), "./P.bas"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "./P.bas:1: error: parenthesis not closed (line 10)\n"
                       "./P.bas:3: warning: text assigned to a variable that is not a string (no $) (line 20)\n"
                       "./P.bas:5: error: NEXT without an open FOR (line 30)\n"
                       "./P.bas: error: FOR loop still open at the end of the program\n");
    // The completion text stays on standard output, alone.
    EXPECT_EQ(run.out, "            P.bas             \n     Compilation finished     \n\n      3      error(s)            \n"
                       "      1      warning(s)          \n");
}

TEST(KorvixcDiagnostics, EncodedAsTheTerminalSpeaks) {
    Workspace w;
    std::string source = w.Source("P.bas", kFaulty);
    std::vector<std::string> arguments{"--lang", "FR", "--temp", w.temp.string(), source};
    ProgramRun utf8 = RunBuiltProgram("korvixc", arguments, {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(utf8.err.substr(0, utf8.err.find('\n')), source + ":1: error: parenth\xC3\xA8se non ferm\xC3\xA9" "e (line 10)");
    ProgramRun plain = RunBuiltProgram("korvixc", arguments, {"LC_ALL=C"});
    EXPECT_EQ(plain.err.substr(0, plain.err.find('\n')), source + ":1: error: parenth\xE8se non ferm\xE9" "e (line 10)");
    EXPECT_NE(plain.err.find(source + ": error: boucle FOR non ferm\xE9" "e en fin de programme\n"), std::string::npos);
}

TEST(KorvixcDiagnostics, MemoryWarningBelongsToTheProgram) {
    Workspace w;
    std::string source;
    for (int i = 1; i <= 100; ++i) source += std::to_string(i * 10) + " PRINT 12345\r\n";
    w.Source("BIG.bas", source);
    ProgramRun run = RunIn(w.folder, {"--lang", "EN", "--temp", w.temp.string(), "BIG.bas"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.starts_with("BIG.bas: warning: the steps and registers do not fit the calculator's memory")) << run.err;
    EXPECT_TRUE(run.err.ends_with(" > 480\n")) << run.err;
}

TEST(KorvixcConventions, Version) {
    ProgramRun run = RunBuiltProgram("korvixc", {"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("korvixc ") + kProjectVersion + "\n");
    EXPECT_EQ(run.err, "");
}

// Every option with a value takes it after "=" as well as in the next argument.
TEST(KorvixcConventions, ValuesAfterAnEqualsSign) {
    Workspace spaced, joined;
    for (Workspace* w : {&spaced, &joined}) {
        w->Source("P.bas", "10 END\r\n");
        fs::create_directory(w->folder / "out");
    }
    ProgramRun a = RunBuiltProgram("korvixc", {"--temp", spaced.temp.string(), "--output-dir", (spaced.folder / "out").string(),
                                               "--caption", "A = B", "--lang", "EN", (spaced.folder / "P.bas").string()});
    ProgramRun b = RunBuiltProgram("korvixc", {"--temp=" + joined.temp.string(), "--output-dir=" + (joined.folder / "out").string(),
                                               "--caption=A = B", "--lang=EN", (joined.folder / "P.bas").string()});
    EXPECT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(b.exitCode, 0) << b.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(b.out.find("Compilation finished"), std::string::npos);
    for (Workspace* w : {&spaced, &joined}) {
        EXPECT_EQ(NamesIn(w->folder / "out"), (std::vector<std::string>{"P.log", "P.t58"}));
        EXPECT_EQ(NamesIn(w->temp), std::vector<std::string>{"~P.t58"});
        std::string listing = ReadTextFile((w->folder / "out/P.log").string()).value_or("");
        EXPECT_EQ(listing.substr(62, 11), "  A = B  - ");
    }
}

// Only NAME.bas is a source, the extension in any letter case: anything else is refused before a
// file is written ("PROGRAM" used to write PRO.t58 over a file of the user's).
TEST(KorvixcConventions, OnlyABasicSourceIsCompiled) {
    for (const char* name : {"PROGRAM", "X.basic", "X.ba", ".bas"}) {
        SCOPED_TRACE(name);
        Workspace w;
        std::string source = w.Source(name, "10 END\r\n");
        WriteTextFile((w.folder / "PRO.t58").string(), "mine");
        ProgramRun run = RunBuiltProgram("korvixc", {"--temp", w.temp.string(), source});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "korvixc: " + source + " is not a BASIC source: its name must be NAME.bas\n");
        EXPECT_EQ(run.out, "");
        std::vector<std::string> expected{name, "PRO.t58"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(NamesIn(w.folder), expected);
        EXPECT_EQ(ReadTextFile((w.folder / "PRO.t58").string()), "mine");
        EXPECT_TRUE(fs::is_empty(w.temp));
    }
    for (const char* name : {"UP.BAS", "mixed.Bas"}) {
        SCOPED_TRACE(name);
        Workspace w;
        std::string source = w.Source(name, "10 END\r\n");
        EXPECT_EQ(RunBuiltProgram("korvixc", {"--temp", w.temp.string(), source}).exitCode, 0);
        std::string base = fs::path(name).stem().string();
        EXPECT_TRUE(fs::exists(w.folder / (base + ".log")));
        EXPECT_TRUE(fs::exists(w.folder / (base + ".t58")));
    }
}

// A source in a folder that cannot be written (the installed examples): the outputs go to DIR and
// nothing is written beside the source.
TEST(KorvixcConventions, OutputFolderForAReadOnlySource) {
    Workspace w;
    fs::create_directory(w.folder / "examples");
    fs::create_directory(w.folder / "out");
    std::string source = w.Source("examples/MEAN.bas", "10 INPUT N\r\n20 PRINT N\r\n");
    fs::permissions(w.folder / "examples", fs::perms::owner_read | fs::perms::owner_exec);
    ProgramRun run = RunBuiltProgram("korvixc", {"--lang", "EN", "--temp", w.temp.string(), "--output-dir",
                                                 (w.folder / "out").string(), source});
    std::vector<std::string> beside = NamesIn(w.folder / "examples");
    fs::permissions(w.folder / "examples", fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(beside, std::vector<std::string>{"MEAN.bas"});
    EXPECT_EQ(NamesIn(w.folder / "out"), (std::vector<std::string>{"MEAN.log", "MEAN.t58"}));
    // The listing still names the source where it stands.
    std::string listing = ReadTextFile((w.folder / "out/MEAN.log").string()).value_or("");
    EXPECT_NE(listing.find("\r\n  " + (fs::canonical(w.folder) / "examples/MEAN.bas").string() + "\r\n"), std::string::npos);
}

// An output that cannot be written is named with the system's reason, and no completion text
// claims the compilation went through.
TEST(KorvixcConventions, AnOutputThatCannotBeWrittenIsNamedWithItsReason) {
    Workspace w;
    std::string source = w.Source("P.bas", "10 END\r\n");
    fs::create_directories(w.folder / "out/P.log");  // a folder where the listing should go
    std::string out = (w.folder / "out").string();
    ProgramRun run = RunBuiltProgram("korvixc", {"--temp", w.temp.string(), "--output-dir", out, source});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "korvixc: cannot write " + out + "/P.log: Is a directory\n");
    EXPECT_EQ(run.out, "");
}

TEST(KorvixcConventions, AFolderThatCannotBeWrittenIsNamedWithItsReason) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes a read-only folder";
    Workspace w;
    std::string source = w.Source("P.bas", "10 END\r\n");
    fs::permissions(w.folder, fs::perms::owner_read | fs::perms::owner_exec);
    ProgramRun denied = RunBuiltProgram("korvixc", {"--temp", w.temp.string(), source});
    fs::permissions(w.folder, fs::perms::owner_all);
    EXPECT_EQ(denied.exitCode, 2);
    std::string base = (fs::canonical(w.folder) / "P").string();
    EXPECT_EQ(denied.err, "korvixc: cannot write " + base + ".log: Permission denied\n"
                          "korvixc: cannot write " + base + ".t58: Permission denied\n");
    EXPECT_EQ(denied.out, "");
}

}  // namespace
