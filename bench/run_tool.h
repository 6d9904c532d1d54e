#pragma once
// Starting the archive tool as the installer does, for the benchmarks that time it whole.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace velmora::bench {

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// Runs the program as the installer starts it; its console lines go nowhere, the log is kept.
inline int runTool(const std::filesystem::path& tool, std::vector<std::string> arguments) {
    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = tool.string();
    std::vector<char*> line{program.data()};
    for (std::string& argument : arguments)
        line.push_back(argument.data());
    line.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), actions.get(), nullptr, line.data(), environ) != 0)
        throw std::runtime_error("cannot start " + program);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        throw std::runtime_error(program + " did not end normally");
    return WEXITSTATUS(status);
}

} // namespace velmora::bench
