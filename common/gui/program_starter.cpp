#include "common/gui/program_starter.h"

#include "common/platform/process.h"

bool PlatformProgramStarter::Start(const std::string& command, const std::vector<std::string>& arguments) {
    return StartProgram(command, arguments);
}
