#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace gq {

// Tests of permissions prove nothing as root, which may read and write anything, and CI runs the
// suite as root. There they run in a child process that has given root up for this user.
inline constexpr uid_t UnprivilegedId = 65534;

// Hands `root` and everything below it to UnprivilegedId when the suite runs as root, so that the
// body given to AsUser can reach the files a test prepared.
inline void GiveToUser(const std::filesystem::path& root) {
  if (::geteuid() != 0) return;
  ::lchown(root.c_str(), UnprivilegedId, UnprivilegedId);
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(root))) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    ::lchown(entry.path().c_str(), UnprivilegedId, UnprivilegedId);
}

// What `body` returns when run by a user without root's rights: run here when this process is not
// root, else in a child process that became UnprivilegedId first. The body reports through its
// result only (test assertions in a child would not reach the test).
inline std::string AsUser(const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  int fds[2];
  if (::pipe(fds) != 0) return "<no pipe>";
  const pid_t pid = ::fork();
  if (pid < 0) return "<no child process>";
  if (pid == 0) {
    ::close(fds[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(UnprivilegedId) != 0 ||
        ::setuid(UnprivilegedId) != 0)
      ::_exit(2);
    const std::string result = body();
    for (std::size_t done = 0; done < result.size();) {
      const ssize_t n = ::write(fds[1], result.data() + done, result.size() - done);
      if (n <= 0) ::_exit(3);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<child process failed>";
  return result;
}

}  // namespace gq
