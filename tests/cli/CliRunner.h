#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolderTest.h"

extern char** environ;

namespace gq {

struct TCliRun {
  int Status = -1;
  std::string Out, Err;
};

// Runs the built glimmerquill-cli as a user would, with no standard input, in a folder of its own.
class TCliTest : public TTempFolderTest {
 protected:
  // `stdoutFile` replaces the captured standard output (with "/dev/full", say).
  TCliRun Run(std::vector<std::string> args, const char* stdoutFile = nullptr) const {
    args.insert(args.begin(), GQ_CLI_PATH);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = Path(".stdout"), err = Path(".stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutFile ? stdoutFile : out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    TCliRun run;
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.Out = Contents(out);
    run.Err = Contents(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
  }
};

}  // namespace gq
