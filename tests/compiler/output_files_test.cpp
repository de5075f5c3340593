// The compile outputs against what the file system can do to them: links planted under their
// names, a full disk.
#include "compiler/files/text_file.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/compiler/run_program.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fcntl.h>

namespace {

namespace fs = std::filesystem;

const std::string kSource = Lines({"10 LET A = 1", "20 GOTO 10"});

std::string Read(const fs::path& path) { return ReadTextFile(path.string()).value_or("<unreadable>"); }

// A link of another user under each output's name, pointing at a file of ours.
TEST(OutputFiles, LinksPlantedUnderTheirNamesAreReplacedNotFollowed) {
    fs::path work = FreshTestFolder("work");
    fs::path temp = FreshTestFolder("temp");
    fs::path mine = FreshTestFolder("mine");
    WriteTextFile((work / "MEAN.bas").string(), kSource);
    const fs::path planted[] = {temp / "~MEAN.t58", work / "MEAN.log", work / "MEAN.t58"};
    for (int i = 0; i < 3; ++i) {
        fs::path victim = mine / ("victim" + std::to_string(i));
        WriteTextFile(victim.string(), "mine\r\n");
        fs::create_symlink(victim, planted[i]);
    }

    ProgramRun run = RunBuiltProgram("korvixc", {(work / "MEAN.bas").string()}, {"TEMP=" + temp.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(planted[i].string());
        EXPECT_EQ(Read(mine / ("victim" + std::to_string(i))), "mine\r\n");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(planted[i])));
    }
    EXPECT_NE(Read(work / "MEAN.t58").find("GTO COS"), std::string::npos);
    EXPECT_NE(Read(work / "MEAN.log").find("GTO COS"), std::string::npos);
    EXPECT_NE(Read(temp / "~MEAN.t58").find("GTO COS"), std::string::npos);
}

// A small tmpfs of its own, unmounted at the end; the test is skipped where it cannot be mounted.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        disk = FreshTestFolder("disk");
        if (::geteuid() != 0 || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "no tmpfs can be mounted here";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) ::umount2(disk.c_str(), MNT_DETACH);
    }
    // Writes until the disk takes no byte more.
    void Fill() {
        int fd = ::open((disk / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        std::string block(4096, 'x');
        for (std::size_t size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        ::close(fd);
    }
    fs::path disk;
    bool mounted = false;
};

TEST_F(FullDisk, LeavesTheLastOutputsWholeAndNamesEveryFileNotWritten) {
    fs::path work = disk / "work";
    fs::path temp = disk / "temp";
    fs::create_directories(work);
    fs::create_directories(temp);
    fs::path source = work / "MEAN.bas";
    WriteTextFile(source.string(), kSource);
    std::vector<std::string> arguments{"--temp", temp.string(), source.string()};
    ASSERT_EQ(RunBuiltProgram("korvixc", arguments).exitCode, 0);
    const fs::path outputs[] = {work / "MEAN.log", work / "MEAN.t58", temp / "~MEAN.t58"};
    std::string before[3];
    for (int i = 0; i < 3; ++i) before[i] = Read(outputs[i]);

    // A longer program, so that every output would grow.
    std::string longer;
    for (int line = 10; line <= 400; line += 10) longer += std::to_string(line) + " LET A = A + 1\r\n";
    WriteTextFile(source.string(), longer);
    Fill();

    ProgramRun run = RunBuiltProgram("korvixc", arguments);
    EXPECT_EQ(run.exitCode, 2);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(outputs[i].string());
        EXPECT_EQ(Read(outputs[i]), before[i]);
        EXPECT_NE(run.err.find("cannot write " + outputs[i].string()), std::string::npos) << run.err;
    }
    fs::remove(disk / "filler");
    EXPECT_EQ(RunBuiltProgram("korvixc", arguments).exitCode, 0);
    EXPECT_NE(Read(work / "MEAN.log").find("400 LET A = A + 1"), std::string::npos);
}

}  // namespace
