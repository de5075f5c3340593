// Files in folders that other users can reach: what another user plants under the name of one of
// our files in TEMP must neither be written through nor hang or swamp the reader.
#include "common/platform/atomic_file.h"
#include "common/platform/hand_off_file.h"
#include "settings_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using SharedFolder = SettingsFolders;

constexpr uid_t kOtherUser = 65534;

// The kinds of things planted under a name before we write it.
struct Planted {
    const char* what;
    std::function<void(const fs::path& name, const fs::path& victim)> plant;
};

const Planted kPlanted[] = {
    {"link to a file of ours", [](const fs::path& name, const fs::path& victim) { fs::create_symlink(victim, name); }},
    {"hard link to a file of ours",
     [](const fs::path& name, const fs::path& victim) { fs::create_hard_link(victim, name); }},
    {"dangling link", [](const fs::path& name, const fs::path& victim) { fs::create_symlink(victim.string() + ".new", name); }},
    {"FIFO", [](const fs::path& name, const fs::path&) { ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0); }},
};

TEST_F(SharedFolder, ReplacingNeverWritesThroughWhatWasPlanted) {
    for (const Planted& planted : kPlanted) {
        SCOPED_TRACE(planted.what);
        fs::path victim = fs::path(programDir) / "precious.txt";
        fs::path name = fs::path(tempDir) / "Korvix.tmp";
        fs::remove(victim);
        fs::remove(victim.string() + ".new");
        fs::remove(name);
        WriteFileText(victim.string(), "precious\r\n");
        planted.plant(name, victim);

        ASSERT_TRUE(ReplaceFileNotFollowing(name.string(), "Compilateur Korvix\r\n"));
        EXPECT_EQ(ReadFileText(victim.string()), "precious\r\n");
        EXPECT_FALSE(fs::exists(victim.string() + ".new"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
        EXPECT_EQ(ReadFileText(name.string()), "Compilateur Korvix\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(tempDir), fs::directory_iterator()), 1);  // no work file left
    }
}

TEST_F(SharedFolder, ReplacingKeepsTheModeOfARegularFileOnly) {
    fs::path name = fs::path(tempDir) / "P.log";
    WriteFileText(name.string(), "old");
    ASSERT_EQ(::chmod(name.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFileNotFollowing(name.string(), "new"));
    EXPECT_EQ(fs::status(name).permissions() & fs::perms::all, fs::perms(0640));

    // A link of mode 0777 gives nothing of its mode to the file that replaces it.
    fs::path victim = fs::path(programDir) / "victim";
    WriteFileText(victim.string(), "v");
    fs::remove(name);
    fs::create_symlink(victim, name);
    ASSERT_TRUE(ReplaceFileNotFollowing(name.string(), "new"));
    EXPECT_EQ(fs::status(name).permissions() & (fs::perms::group_write | fs::perms::others_write), fs::perms::none);
}

// A text given in pieces lands whole and in order, or, stopped at any of its bytes, not at all.
TEST_F(SharedFolder, ReplacingFromPiecesWritesThemInOrderOrNothing) {
    fs::path name = fs::path(tempDir) / "P.log";
    const std::string_view pieces[] = {"head\r\n", "", "keys\r\n", "=="};
    ASSERT_TRUE(ReplaceFileNotFollowing(name.string(), pieces));
    EXPECT_EQ(ReadFileText(name.string()), "head\r\nkeys\r\n==");
    for (std::size_t byte : {0, 3, 6, 12, 14}) {
        SCOPED_TRACE(byte);
        WriteFileText(name.string(), "old");
        SetReplaceInterruption([byte](ReplaceStep step, std::size_t written) {
            return step == ReplaceStep::WriteData && written == byte;
        });
        EXPECT_FALSE(ReplaceFileNotFollowing(name.string(), pieces));
        SetReplaceInterruption({});
        EXPECT_EQ(ReadFileText(name.string()), "old");
    }
}

// A hand-off file created anew takes the place of a regular file of ours only (a hard link is one:
// its name goes, the file it shares stays); a link, a FIFO or another user's file stays as it was.
TEST_F(SharedFolder, CreatingAHandOffFileLeavesWhatWasPlantedAsItIs) {
    const std::pair<Planted, bool> cases[] = {
        {{"earlier file of ours", [](const fs::path& name, const fs::path&) { WriteFileText(name.string(), "old\r\n"); }}, true},
        {kPlanted[0], false},
        {kPlanted[1], true},
        {kPlanted[2], false},
        {kPlanted[3], false},
        {{"file of another user",
          [](const fs::path& name, const fs::path&) {
              WriteFileText(name.string(), "theirs\r\n");
              ASSERT_EQ(::chown(name.c_str(), kOtherUser, kOtherUser), 0);
          }},
         false},
    };
    for (const auto& [planted, created] : cases) {
        SCOPED_TRACE(planted.what);
        if (std::string(planted.what) == "file of another user" && ::geteuid() != 0) continue;
        fs::path victim = fs::path(programDir) / "precious.txt";
        fs::path name = fs::path(tempDir) / "Velmora.tmp";
        fs::remove(victim);
        fs::remove(victim.string() + ".new");
        fs::remove(name);
        WriteFileText(victim.string(), "precious\r\n");
        planted.plant(name, victim);
        fs::file_status before = fs::symlink_status(name);

        EXPECT_EQ(CreateHandOffFile(name.string(), "\"/home/me/A.bas\"\r\n"), created);
        EXPECT_EQ(ReadFileText(victim.string()), "precious\r\n");
        EXPECT_FALSE(fs::exists(victim.string() + ".new"));
        if (created) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
            EXPECT_EQ(ReadFileText(name.string()), "\"/home/me/A.bas\"\r\n");
            EXPECT_EQ(fs::status(name).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
        } else {
            EXPECT_EQ(fs::symlink_status(name).type(), before.type());
        }
    }
}

// What a hand-off file may be.
struct HandOffCase {
    const char* what;
    std::function<void(const fs::path& name)> make;
    bool accepted;
};

TEST_F(SharedFolder, HandOffFilesAreReadOnlyWhenTheyAreSmallRegularFilesOfOurs) {
    fs::path own = fs::path(programDir) / "own.tmp";
    WriteFileText(own.string(), "\"/home/me/A.bas\"\r\n");
    const HandOffCase cases[] = {
        {"regular file of ours", [](const fs::path& name) { WriteFileText(name.string(), "\"/home/me/A.bas\"\r\n"); }, true},
        {"exactly the limit", [](const fs::path& name) { WriteFileText(name.string(), std::string(kHandOffFileLimit, 'x')); },
         true},
        {"one byte more than the limit",
         [](const fs::path& name) { WriteFileText(name.string(), std::string(kHandOffFileLimit + 1, 'x')); }, false},
        {"FIFO without a writer", [](const fs::path& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0); }, false},
        {"link to a file of ours", [&](const fs::path& name) { fs::create_symlink(own, name); }, false},
        {"link to an endless stream", [](const fs::path& name) { fs::create_symlink("/dev/zero", name); }, false},
        {"folder", [](const fs::path& name) { fs::create_directory(name); }, false},
        {"missing", [](const fs::path&) {}, false},
    };
    for (const HandOffCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path name = fs::path(tempDir) / "Velmora.tmp";
        fs::remove_all(name);
        c.make(name);
        std::optional<std::string> text = ReadHandOffFile(name.string());
        EXPECT_EQ(text.has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(*text, ReadFileText(name.string()));
        }
    }
}

TEST_F(SharedFolder, HandOffFileOfAnotherUserIsNotRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    fs::path name = fs::path(tempDir) / "Velmora.tmp";
    WriteFileText(name.string(), "\"/home/other/TRAP.bas\"\r\n");
    ASSERT_EQ(::chown(name.c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_EQ(ReadHandOffFile(name.string()), std::nullopt);
}

}  // namespace
