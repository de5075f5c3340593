#include "compiler/files/text_file.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/run_program.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(Korvixc, CompilesBesideTheSourceAndPrintsTheCompletionMessage) {
    Workspace w;
    std::string source = w.Source("COUNT.bas", Lines({"10 GOTO 10"}));
    ProgramRun run = RunBuiltProgram("korvixc", {"--temp", w.temp.string(), "--lang", "EN", source});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "          COUNT.bas           \n     Compilation finished     \n\n      0      error(s)            \n"
                       "      0      warning(s)          \n");
    EXPECT_EQ(ReadTextFile((w.folder / "COUNT.t58").string()), Lines({"", "LBL COS", "GTO COS"}));
    EXPECT_TRUE(fs::exists(w.folder / "COUNT.log"));
    EXPECT_TRUE(fs::exists(w.temp / "~COUNT.t58"));
}

TEST(Korvixc, CaptionAndLanguage) {
    Workspace w;
    std::string source = w.Source("P.bas", Lines({"10 END"}));
    RunBuiltProgram("korvixc", {"--temp", w.temp.string(), source}, {"LC_ALL=", "LC_MESSAGES=", "LANG=fr_FR.UTF-8"});
    std::string listing = ReadTextFile((w.folder / "P.log").string()).value_or("");
    EXPECT_EQ(listing.substr(62, 22), "  Compilateur Korvix  ");  // French from the locale, phrase 1 as caption
    RunBuiltProgram("korvixc", {"--temp", w.temp.string(), "--caption", "My caption", source});
    listing = ReadTextFile((w.folder / "P.log").string()).value_or("");
    EXPECT_EQ(listing.substr(62, 16), "  My caption  - ");
}

// The fourth line of the listing names the source in full, however FILE was written.
TEST(Korvixc, ListingNamesTheSourceInFull) {
    Workspace w;
    w.Source("FULL.bas", Lines({"10 END"}));
    fs::create_directory(w.folder / "sub");
    fs::path written = fs::relative(w.folder, fs::current_path()) / "sub" / ".." / "FULL.bas";
    ASSERT_TRUE(written.is_relative());
    EXPECT_EQ(RunBuiltProgram("korvixc", {"--temp", w.temp.string(), written.string()}).exitCode, 0);
    std::string listing = ReadTextFile((w.folder / "FULL.log").string()).value_or("");
    std::string rule = std::string(60, '=') + "\r\n";
    std::size_t line4 = listing.find(rule, rule.size()) + rule.size();  // after the second rule
    EXPECT_EQ(listing.substr(line4, listing.find("\r\n", line4) - line4),
              "  " + (fs::canonical(w.folder) / "FULL.bas").string());
}

TEST(Korvixc, MessageInTheTerminalsEncoding) {
    Workspace w;
    std::string source = w.Source("U.bas", Lines({"10 END"}));
    ProgramRun utf8 = RunBuiltProgram("korvixc", {"--lang", "FR", "--temp", w.temp.string(), source}, {"LC_ALL=C.UTF-8"});
    EXPECT_NE(utf8.out.find("Compilation termin\xC3\xA9" "e"), std::string::npos) << utf8.out;
    ProgramRun plain = RunBuiltProgram("korvixc", {"--lang", "FR", "--temp", w.temp.string(), source}, {"LC_ALL=C"});
    EXPECT_NE(plain.out.find("Compilation termin\xE9" "e"), std::string::npos) << plain.out;
}

TEST(Korvixc, ExitStatusOneWhenTheProgramHasErrors) {
    Workspace w;
    std::string source = w.Source("BAD.bas", Lines({"10 NEXT"}));
    ProgramRun run = RunBuiltProgram("korvixc", {"--temp", w.temp.string(), source});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("      1      "), std::string::npos);
}

TEST(Korvixc, NoProgramFileLeavesItUntouched) {
    Workspace w;
    std::string source = w.Source("KEEP.bas", Lines({"10 END"}));
    WriteTextFile((w.folder / "KEEP.t58").string(), "old");
    EXPECT_EQ(RunBuiltProgram("korvixc", {"--no-t58", "--temp", w.temp.string(), source}).exitCode, 0);
    EXPECT_EQ(ReadTextFile((w.folder / "KEEP.t58").string()), "old");
    EXPECT_TRUE(fs::exists(w.folder / "KEEP.log"));
}

TEST(Korvixc, TempFolderFromTheEnvironment) {
    Workspace w;
    std::string source = w.Source("ENV.bas", Lines({"10 END"}));
    EXPECT_EQ(RunBuiltProgram("korvixc", {source}, {"TEMP=" + w.temp.string()}).exitCode, 0);
    EXPECT_TRUE(fs::exists(w.temp / "~ENV.t58"));
}

TEST(Korvixc, WrongArgumentsTouchNothing) {
    Workspace w;
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    std::string missing = (w.folder / "MISSING.bas").string();
    fs::create_directory(w.folder / "DIR.bas");
    std::string folder = (w.folder / "DIR.bas").string();
    std::string here = w.Source("HERE.bas", Lines({"10 END"}));
    for (const Case& c : {Case{{}, "no source file"}, Case{{"--temp"}, "--temp needs a value"},
                          Case{{"--bogus", missing}, "unknown option"},
                          Case{{missing}, "cannot read " + missing + ": No such file or directory"},
                          Case{{folder}, "cannot read " + folder + ": Is a directory"},
                          Case{{"a.bas", "b.bas"}, "only one source"}, Case{{"--lang=", missing}, "--lang needs a value"},
                          Case{{"--no-t58=yes", missing}, "--no-t58 takes no value"},
                          Case{{"--output-dir", missing, here}, "--output-dir " + missing + " is not a folder"}}) {
        ProgramRun run = RunBuiltProgram("korvixc", c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(w.folder), fs::directory_iterator()), 2);  // DIR.bas, HERE.bas
    EXPECT_TRUE(fs::is_empty(w.temp));
}

// "--" ends the options, so a file whose name begins with "--" can be compiled without "./".
TEST(Korvixc, DoubleDashEndsTheOptions) {
    Workspace w;
    w.Source("--x.bas", Lines({"10 END"}));
    fs::path started = fs::current_path();
    fs::current_path(w.folder);
    ProgramRun before = RunBuiltProgram("korvixc", {"--temp", w.temp.string(), "--x.bas"});
    ProgramRun after = RunBuiltProgram("korvixc", {"--temp", w.temp.string(), "--", "--x.bas"});
    ProgramRun twice = RunBuiltProgram("korvixc", {"--", "--x.bas", "--no-t58"});
    fs::current_path(started);
    EXPECT_EQ(before.exitCode, 2);
    EXPECT_NE(before.err.find("unknown option --x.bas"), std::string::npos) << before.err;
    EXPECT_EQ(after.exitCode, 0) << after.err;
    EXPECT_TRUE(fs::exists(w.folder / "--x.log"));
    EXPECT_TRUE(fs::exists(w.folder / "--x.t58"));
    // After "--" an option is a second file name.
    EXPECT_EQ(twice.exitCode, 2);
    EXPECT_NE(twice.err.find("only one source"), std::string::npos) << twice.err;
}

// The listing names the source on one line: a path holding a line end cannot be compiled.
TEST(Korvixc, PathHoldingALineEndIsRefused) {
    Workspace w;
    for (const char* name : {"A\nB.bas", "A\rB.bas", "dir\n/P.bas"}) {
        SCOPED_TRACE(name);
        fs::path source = w.folder / name;
        fs::create_directories(source.parent_path());
        WriteTextFile(source.string(), Lines({"10 END"}));
        ProgramRun run = RunBuiltProgram("korvixc", {"--temp", w.temp.string(), source.string()});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("holds a line end"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(fs::path(source).replace_extension(".log")));
    }
    EXPECT_TRUE(fs::is_empty(w.temp));
}

// A path is the file system's bytes (UTF-8) in the listing; only the phrases come from cp1252.
TEST(Korvixc, NonAsciiPathKeepsItsBytes) {
    Workspace w;
    fs::create_directory(w.folder / "caf\xC3\xA9");
    std::string source = w.Source("caf\xC3\xA9/Moyenne \xC3\xA9.bas", Lines({"10 LET A = 1", "20 GOTO 10"}));
    ProgramRun run = RunBuiltProgram("korvixc", {"--lang", "FR", "--temp", w.temp.string(), source}, {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "        Moyenne \xC3\xA9.bas         ");
    EXPECT_NE(run.out.find("Compilation termin\xC3\xA9" "e"), std::string::npos) << run.out;
    std::string listing = ReadTextFile((w.folder / "caf\xC3\xA9/Moyenne \xC3\xA9.log").string()).value_or("");
    EXPECT_NE(listing.find("\r\n  " + (fs::canonical(w.folder) / "caf\xC3\xA9/Moyenne \xC3\xA9.bas").string() + "\r\n"),
              std::string::npos);
    EXPECT_NE(listing.find("Moyenne \xC3\xA9.t58"), std::string::npos);
    EXPECT_TRUE(fs::exists(w.temp / "~Moyenne \xC3\xA9.t58"));
}

TEST(Korvixc, HelpExplainsTheOptions) {
    ProgramRun run = RunBuiltProgram("korvixc", {"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--no-t58", "--temp", "--output-dir", "--caption", "--lang", "--version", "--  ", "LC_ALL",
                               "LC_MESSAGES", "LANG", "FILE:LINE: error: TEXT", "--lang=EN"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

// Every golden/NAME.bas compiles to golden/NAME.t58 and to a listing whose body is golden/NAME.log.
TEST(Korvixc, GoldenPrograms) {
    fs::path golden = fs::path(SOURCE_DIR) / "tests/compiler/golden";
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(golden)) {
        if (entry.path().extension() != ".bas") continue;
        SCOPED_TRACE(entry.path().filename().string());
        Workspace w;
        std::string name = entry.path().stem().string();
        fs::copy_file(entry.path(), w.folder / entry.path().filename());
        RunBuiltProgram("korvixc", {"--temp", w.temp.string(), "--lang", "EN", (w.folder / entry.path().filename()).string()});
        auto expected = [&](const char* extension) {
            return ReadTextFile((golden / (name + extension)).string()).value_or("<missing golden file>");
        };
        EXPECT_EQ(ReadTextFile((w.folder / (name + ".t58")).string()).value_or(""), expected(".t58"));
        EXPECT_EQ(ListingBody(ReadTextFile((w.folder / (name + ".log")).string()).value_or("")), expected(".log"));
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

}  // namespace
