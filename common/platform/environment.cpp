#include "common/platform/environment.h"

#include <cstdlib>

std::string EnvironmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::string(value) : std::string();
}

std::string TempDirectory() {
    for (const char* name : {"TEMP", "TMPDIR"}) {
        std::string value = EnvironmentValue(name);
        if (!value.empty()) return value;
    }
    return "/tmp";
}
