// korvixc with two users of one machine: what one leaves in shared folders does not make the
// other's compile fail, nor write where the other chose.
#include "compiler/files/text_file.h"
#include "tests/common/second_user.h"
#include "tests/compiler/compile_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kKorvixc = std::string(PROGRAM_DIR) + "/korvixc";

// Another user's link under the listing's name beside a source in a shared sticky folder: the
// listing is not written through it, korvixc names the link, the other outputs are written.
TEST(KorvixcUsers, AnOutputIsNotWrittenThroughAnotherUsersLinkInASharedFolder) {
    SecondUser other;
    if (!other.available()) GTEST_SKIP() << other.why();
    fs::path folder = FreshTestFolder("korvixc-shared");
    fs::path shared = folder / "shared";
    fs::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    WriteTextFile((folder / "victim.txt").string(), "precious");
    WriteTextFile((shared / "P.bas").string(), Lines({"10 GOTO 10"}));
    fs::create_symlink(folder / "victim.txt", shared / "P.log");
    ASSERT_EQ(::lchown((shared / "P.log").c_str(), other.uid(), other.gid()), 0);
    UserRun run = StartProgram(kKorvixc, {"--temp", folder.string(), (shared / "P.bas").string()},
                               {"HOME=" + folder.string(), "WORKBENCH_REGISTRY_DIR=" + (folder / "registry").string()});
    EXPECT_EQ(run.exitCode, 2);
    std::string link = (shared / "P.log").string();
    EXPECT_NE(run.err.find("korvixc: cannot write " + link + ": " + link +
                           " is a link of another user in a shared folder, not followed"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadTextFile((folder / "victim.txt").string()), "precious");
    EXPECT_TRUE(fs::is_symlink(shared / "P.log"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shared / "P.t58")));
}

// With TEMP and TMPDIR unset (and no runtime folder), two users compile a program of the same
// name one after the other: each temporary program lands in a folder of its user's own, so the
// second compile does not meet the first one's file in /tmp.
TEST(KorvixcUsers, TwoUsersCompileAProgramOfTheSameNameWithoutTemp) {
    SecondUser other;
    if (!other.available()) GTEST_SKIP() << other.why();
    // A name of this test's own, so that no other test's temporary program stands in the way.
    const std::string name = "MEAN" + std::to_string(::getpid());
    const std::string program = Lines({"10 INPUT \"HOW MANY\";N", "20 PRINT N"});
    struct Compile {
        const SecondUser* user;
        uid_t uid;
        fs::path folder;
    };
    fs::path base = FreshTestFolder("korvixc-two-users");
    // Whatever the compiles leave in shared places goes when the test ends, however it ends.
    struct Cleanup {
        std::vector<fs::path> paths;
        ~Cleanup() {
            std::error_code ec;
            for (const fs::path& path : paths) fs::remove_all(path, ec);
        }
    } cleanup{{"/tmp/~" + name + ".t58", "/tmp/korvix-workbench-" + std::to_string(::geteuid()) + "/~" + name + ".t58",
               "/tmp/korvix-workbench-" + std::to_string(other.uid())}};
    std::vector<Compile> compiles = {{nullptr, ::geteuid(), base / "mine"}, {&other, other.uid(), base / "theirs"}};
    for (const Compile& c : compiles) {
        fs::create_directories(c.folder);
        WriteTextFile((c.folder / (name + ".bas")).string(), program);
        if (c.user) ASSERT_EQ(::chown(c.folder.c_str(), c.uid, other.gid()), 0);
    }
    for (const Compile& c : compiles) {
        SCOPED_TRACE(c.uid);
        UserRun run = StartProgram(kKorvixc, {(c.folder / (name + ".bas")).string()},
                                   {"HOME=" + c.folder.string(), "WORKBENCH_REGISTRY_DIR=" + (c.folder / "registry").string(),
                                    "SystemRoot=" + c.folder.string()},
                                   "/", c.user);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        fs::path own = "/tmp/korvix-workbench-" + std::to_string(c.uid);
        struct stat info {};
        ASSERT_EQ(::lstat(own.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_uid, c.uid);
        EXPECT_EQ(info.st_mode & 07777, 0700u);
        EXPECT_TRUE(fs::is_regular_file(own / ("~" + name + ".t58")));
        EXPECT_TRUE(fs::is_regular_file(c.folder / (name + ".t58")));
    }
    EXPECT_FALSE(fs::exists("/tmp/~" + name + ".t58"));
}

}  // namespace
