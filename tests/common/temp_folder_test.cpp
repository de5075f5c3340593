// Where TEMP is when the environment names none: a folder of the user's own, never the shared
// /tmp itself.
#include "common/platform/environment.h"
#include "common/platform/user_temp_folder.h"
#include "tests/common/scoped_environment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool PrivateToMe(const std::string& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 07777) == 0700;
}

TEST(TempFolder, TempThenTmpdirThenTheUsersOwnFolder) {
    fs::path runtime = fs::temp_directory_path() / ("temp-folder-test-" + std::to_string(::getpid()));
    fs::remove_all(runtime);
    fs::create_directories(runtime);
    ScopedEnvironment environment;
    environment.Set("TEMP", "/some/temp");
    environment.Set("TMPDIR", "/some/tmpdir");
    environment.Set("XDG_RUNTIME_DIR", runtime.c_str());
    EXPECT_EQ(TempDirectory(), "/some/temp");
    environment.Set("TEMP", nullptr);
    EXPECT_EQ(TempDirectory(), "/some/tmpdir");
    environment.Set("TMPDIR", nullptr);
    // Made private whatever the umask.
    mode_t umask = ::umask(0);
    std::string own = TempDirectory();
    ::umask(umask);
    EXPECT_EQ(own, (runtime / "korvix-workbench").string());
    EXPECT_TRUE(PrivateToMe(own));
    environment.Set("XDG_RUNTIME_DIR", (runtime / "missing").c_str());
    EXPECT_EQ(TempDirectory(), "/tmp/korvix-workbench-" + std::to_string(::geteuid()));
    environment.Set("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(TempDirectory(), "/tmp/korvix-workbench-" + std::to_string(::geteuid()));
    EXPECT_TRUE(PrivateToMe(TempDirectory()));

    // A name taken by a folder others can enter, or by a link, is not used: writes under the
    // path TEMP then gives all fail.
    fs::create_directories(runtime / "korvix-workbench-open");
    fs::permissions(runtime / "korvix-workbench-open", fs::perms(0755), fs::perm_options::replace);
    EXPECT_EQ(PrivateFolder((runtime / "korvix-workbench-open").string()), "");
    fs::create_directory_symlink(runtime / "korvix-workbench", runtime / "link");
    EXPECT_EQ(PrivateFolder((runtime / "link").string()), "");
    fs::remove(runtime / "korvix-workbench");
    fs::create_directory_symlink(runtime / "korvix-workbench-open", runtime / "korvix-workbench");
    environment.Set("XDG_RUNTIME_DIR", runtime.c_str());
    std::string refused = TempDirectory();
    EXPECT_EQ(refused.rfind("/dev/null/", 0), 0u) << refused;
    fs::remove_all(runtime);
}

}  // namespace
