#include "tests/compiler/run_program.h"

#include "compiler/files/text_file.h"
#include "tests/compiler/compile_fixture.h"

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ProgramRun RunBuiltProgram(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
    auto folder = FreshTestFolder("run-" + program);
    std::string outPath = (folder / "out").string();
    std::string errPath = (folder / "err").string();
    std::string path = std::string(PROGRAM_DIR) + "/" + program;

    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // Settings live in folders of the test's own unless the test set others, so the real user's
    // settings never change what a test sees.
    std::vector<std::string> overrides;
    if (!std::getenv("WORKBENCH_REGISTRY_DIR"))
        overrides.push_back("WORKBENCH_REGISTRY_DIR=" + (folder / "registry").string());
    if (!std::getenv("SystemRoot")) overrides.push_back("SystemRoot=" + (folder / "windows").string());
    overrides.insert(overrides.end(), environment.begin(), environment.end());
    auto nameOf = [](const std::string& variable) { return variable.substr(0, variable.find('=')); };
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        std::string variable = *e;
        bool overridden = false;
        for (const std::string& o : overrides) overridden = overridden || nameOf(o) == nameOf(variable);
        if (!overridden) variables.push_back(variable);
    }
    for (const std::string& o : overrides) {
        bool later = false;
        for (const std::string& other : overrides)
            if (&other > &o && nameOf(other) == nameOf(o)) later = true;
        if (!later) variables.push_back(o);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ProgramRun run;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadTextFile(outPath).value_or("");
    run.err = ReadTextFile(errPath).value_or("");
    return run;
}
