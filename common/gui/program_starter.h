#pragma once
#include <string>
#include <vector>

// Starts outside programs (editors, the emulator, the file explorer, the registry editor).
// The command is never run through a shell; every extra argument is passed as one argument of
// its own, so a path cannot change what is started.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program cannot be started; callers then do nothing.
    virtual bool Start(const std::string& command, const std::vector<std::string>& arguments = {}) = 0;
};

class PlatformProgramStarter : public ProgramStarter {
public:
    bool Start(const std::string& command, const std::vector<std::string>& arguments) override;
};
