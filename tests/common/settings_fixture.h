#pragma once
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// Fresh folders for one test: a program directory, a Windows directory, TEMP and the registry
// stand-in, with the environment pointing at them. Restores the environment, the system clock
// and uninterrupted file replacement afterwards.
class SettingsFolders : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void SetEnvironment(const std::string& name, const std::optional<std::string>& value);

    std::string root;
    std::string programDir;
    std::string windowsDir;
    std::string tempDir;
    std::string registryDir;

private:
    std::map<std::string, std::optional<std::string>> savedEnvironment_;
};

std::string ReadFileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);
bool PathExists(const std::string& path);
// Names of the files and folders in a folder that do not start with a dot, sorted.
std::vector<std::string> VisibleEntries(const std::string& folder);
