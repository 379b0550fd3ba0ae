/*
 * Spawns a child whose descriptors 0, 1 and 2 are opened on the given files by file actions, then
 * blocks until it ends.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "support/RunProgram.h"

extern char** environ;

namespace gq {

int RunProgram(const std::vector<std::string>& args, const std::string& in, const std::string& out,
               const std::string& err) {
  // posix_spawn wants pointers to writable characters, so argv points into these copies, which
  // must outlive the call unchanged.
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  int result = -1;
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and leaves -1.
    if (WIFEXITED(status)) result = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

}  // namespace gq
