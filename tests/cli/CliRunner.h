#pragma once

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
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
  // The folder the program runs in; the test's own when empty.
  std::string WorkFolder;

  // `stdoutFile` replaces the captured standard output (with "/dev/full", say).
  TCliRun Run(std::vector<std::string> args, const char* stdoutFile = nullptr) const {
    return RunProgram(GQ_CLI_PATH, std::move(args), stdoutFile);
  }

  // Run with a terminal for standard output: a pseudo-terminal in raw mode, so that what the
  // program writes arrives unchanged.
  TCliRun RunOnTerminal(std::vector<std::string> args) const {
    int master = -1, slave = -1;
    termios raw{};
    cfmakeraw(&raw);
    if (::openpty(&master, &slave, nullptr, &raw, nullptr) != 0) {
      ADD_FAILURE() << "no pseudo-terminal";
      return {};
    }
    TCliRun run = RunProgram(GQ_CLI_PATH, std::move(args), nullptr, slave, master);
    ::close(master);
    return run;
  }

  // Runs `program`; standard output goes to `stdoutFile`, to the descriptor `stdoutFd` (whose
  // other end `readFd` is read while the program runs), or to a file that is read back.
  TCliRun RunProgram(const char* program, std::vector<std::string> args,
                     const char* stdoutFile = nullptr, int stdoutFd = -1, int readFd = -1) const {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = Path(".stdout"), err = Path(".stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!WorkFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, WorkFolder.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (stdoutFd >= 0) {
      posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    } else {
      posix_spawn_file_actions_addopen(&actions, 1, stdoutFile ? stdoutFile : out.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    TCliRun run;
    pid_t pid;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (stdoutFd >= 0) {
      // Only the program holds the terminal now: reading ends (EIO) once it has ended.
      ::close(stdoutFd);
      char buffer[4096];
      for (;;) {
        const ssize_t n = ::read(readFd, buffer, sizeof buffer);
        if (n > 0) {
          run.Out.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
          break;
        }
      }
    }
    if (started) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (stdoutFd < 0) run.Out = Contents(out);
    run.Err = Contents(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
  }
};

}  // namespace gq
