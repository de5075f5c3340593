#include "common/gui/windows_folder.h"

#include "common/platform/environment.h"
#include "common/platform/file_names.h"

std::string WindowsFolder() {
    for (const char* name : {"SystemRoot", "WINDIR", "XDG_CONFIG_HOME"}) {
        std::string value = EnvironmentValue(name);
        if (!value.empty()) return value;
    }
    return JoinPath(EnvironmentValue("HOME"), ".config");
}
