#include "common/platform/process.h"

#include "common/platform/environment.h"
#include "common/platform/program_names.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace {

bool IsWordBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string TrimWordBlanks(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsWordBlank(text[first])) ++first;
    while (last > first && IsWordBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

bool NamesExistingFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec);
}

std::vector<std::string> ShellWords(const std::string& command) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
        char c = command[i];
        if (IsWordBlank(c)) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\\' && i + 1 < command.size()) {
            word += command[++i];
        } else if (c == '\'') {
            std::size_t close = command.find('\'', i + 1);
            if (close == std::string::npos) close = command.size();
            word += command.substr(i + 1, close - i - 1);
            i = close;
        } else if (c == '"') {
            for (++i; i < command.size() && command[i] != '"'; ++i) {
                // Inside double quotes a backslash escapes only what the shell lets it escape.
                if (command[i] == '\\' && i + 1 < command.size() &&
                    std::string("\"\\$`\n").find(command[i + 1]) != std::string::npos)
                    ++i;
                word += command[i];
            }
        } else {
            word += c;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The file to run: a name with a slash as it stands, any other looked up in PATH.
std::string ExecutablePath(const std::string& program) {
    if (program.find('/') != std::string::npos) return IsExecutableFile(program) ? program : std::string();
    std::string path = EnvironmentValue("PATH");
    if (path.empty()) path = "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t stop = std::min(path.find(':', start), path.size());
        std::string folder = path.substr(start, stop - start);
        std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        if (IsExecutableFile(candidate)) return candidate;
        start = stop + 1;
    }
    return {};
}

void WriteError(int fd, int error) {
    while (::write(fd, &error, sizeof error) < 0 && errno == EINTR) {
    }
}

}  // namespace

CommandLine SplitCommandLine(const std::string& command) {
    std::string whole = TrimWordBlanks(command);
    if (NamesExistingFile(whole)) return {whole, {}};
    std::vector<std::string> words = ShellWords(command);
    if (words.empty()) return {};
    CommandLine line{words.front(), {}};
    line.arguments.assign(words.begin() + 1, words.end());
    return line;
}

bool StartProgram(const std::string& command, const std::vector<std::string>& extraArguments) {
    CommandLine line = SplitCommandLine(command);
    if (line.program.empty()) return false;
    line.arguments.insert(line.arguments.end(), extraArguments.begin(), extraArguments.end());
    line = MapWindowsProgram(std::move(line));
    std::string executable = ExecutablePath(line.program);
    if (executable.empty()) return false;

    // Everything the child needs is made before fork: after it only async-signal-safe calls run.
    std::vector<char*> argv;
    argv.push_back(line.program.data());
    for (std::string& argument : line.arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    long maxFd = ::sysconf(_SC_OPEN_MAX);
    sigset_t noSignalsBlocked;
    sigemptyset(&noSignalsBlocked);
    // The program is started from a short-lived child so that it is nobody's child to wait for;
    // the pipe closes on a successful exec and carries errno when the exec fails.
    pid_t child = ::fork();
    if (child == 0) {
        pid_t program = ::fork();
        if (program != 0) {
            if (program < 0) WriteError(report[1], errno);
            ::_exit(0);
        }
        ::setsid();
        ::sigprocmask(SIG_SETMASK, &noSignalsBlocked, nullptr);
        // The program gets no descriptor of ours beyond the standard three.
        if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
            for (int fd = 3; fd < maxFd && fd < 65536; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::execve(executable.c_str(), argv.data(), environ);
        WriteError(report[1], errno);
        ::_exit(127);
    }
    ::close(report[1]);
    if (child < 0) {
        ::close(report[0]);
        return false;
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return got == 0;
}
