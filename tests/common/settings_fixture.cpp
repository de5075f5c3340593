#include "settings_fixture.h"

#include "common/platform/atomic_file.h"
#include "common/platform/clock.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

void SettingsFolders::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path base = fs::temp_directory_path() /
                    ("settings-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                     std::to_string(::getpid()));
    fs::remove_all(base);
    root = base.string();
    programDir = (base / "program").string();
    windowsDir = (base / "windows").string();
    tempDir = (base / "temp").string();
    registryDir = (base / "registry").string();
    for (const std::string& folder : {programDir, windowsDir, tempDir}) fs::create_directories(folder);
    SetEnvironment("TEMP", tempDir);
    SetEnvironment("SystemRoot", windowsDir);
    SetEnvironment("WINDIR", std::nullopt);
    SetEnvironment("WORKBENCH_REGISTRY_DIR", registryDir);
}

void SettingsFolders::TearDown() {
    SetReplaceInterruption({});
    SetLocalClock({});
    for (const auto& [name, value] : savedEnvironment_) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

void SettingsFolders::SetEnvironment(const std::string& name, const std::optional<std::string>& value) {
    if (!savedEnvironment_.count(name)) {
        const char* old = std::getenv(name.c_str());
        savedEnvironment_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

bool PathExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::vector<std::string> VisibleEntries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name[0] != '.') names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
