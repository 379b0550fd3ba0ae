#include "script/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>

#include "script/ScriptError.h"

namespace gq {

std::string FileErrorMessage(std::string_view verb, std::string_view path, int errorNumber) {
  std::string message = "Cannot ";
  message += verb;
  message += " \"";
  message += path;
  message += "\": ";
  message += std::strerror(errorNumber);
  return message;
}

namespace {

// Closes a descriptor on every way out, and removes a temporary file unless it was kept.
class TFd {
 public:
  explicit TFd(int fd) : Fd(fd) {}
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
  int Get() const { return Fd; }
  // Closes now, so that the error of a deferred write surfaces; returns the errno or 0.
  int Close() {
    const int fd = Fd;
    Fd = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int Fd;
};

int WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    // Some file systems refuse single writes above 2 GiB; stay well below.
    const std::size_t chunk = left < (std::size_t{1} << 30) ? left : (std::size_t{1} << 30);
    const ssize_t n = ::write(fd, p, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

// The file a save really replaces: the target of a symbolic link, so the link survives. A link
// whose target does not exist yet resolves to that target, which the save then creates.
std::string ResolveTarget(const std::string& path) {
  std::string current = path;
  // As many links as the system itself follows; a longer chain fails later with ELOOP.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return current;
    link.resize(static_cast<std::size_t>(n));
    const std::size_t slash = current.rfind('/');
    if (link.front() != '/' && slash != std::string::npos) link.insert(0, current, 0, slash + 1);
    current = std::move(link);
  }
  return current;
}

[[noreturn]] void ThrowNotRegular(std::string_view verb, std::string_view path) {
  std::string message = "Cannot ";
  message += verb;
  message += " \"";
  message += path;
  message += "\": not a regular file";
  throw TFileError(message);
}

// The old way of saving, for a file that must stay the same file (hard links) or whose folder
// takes no new file: opened as it is, emptied and written. Refuses anything but a regular file,
// checked on the open file so that nothing is swapped in between.
void WriteInPlace(const std::string& target, const std::string& path,
                  const std::function<void(const TByteSink&)>& produce) {
  const auto fail = [&path](int errorNumber) {
    throw TFileError(FileErrorMessage("write", path, errorNumber));
  };
  int fd;
  do {
    // Non-blocking, so that a FIFO swapped in cannot hold the save until a reader comes.
    fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) fail(errno);
  TFd file(fd);
  struct stat st;
  if (::fstat(fd, &st) != 0) fail(errno);
  if (!S_ISREG(st.st_mode)) ThrowNotRegular("write", path);
  if (::ftruncate(fd, 0) != 0) fail(errno);
  int error = 0;
  produce([&error, fd](std::string_view bytes) {
    if (!error) error = WriteAll(fd, bytes);
  });
  if (!error && ::fsync(fd) != 0) error = errno;
  if (const int closeError = file.Close(); !error) error = closeError;
  if (error) fail(error);
}

std::string TempNameSuffix() {
  static std::mt19937_64 random{std::random_device{}()};
  static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  for (int i = 0; i < 8; ++i) suffix += digits[random() % (sizeof digits - 1)];
  return suffix;
}

}  // namespace

TFileBytes ReadFileBytes(const std::string& path) {
  int fd;
  do {
    // Non-blocking, so that opening a FIFO with no writer returns at once to be refused below.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw TFileError(FileErrorMessage("open", path, errno));
  TFd file(fd);

  // Devices and FIFOs never end (/dev/zero) or never start; only a regular file is a script.
  struct stat st;
  if (::fstat(fd, &st) != 0) throw TFileError(FileErrorMessage("read", path, errno));
  if (!S_ISREG(st.st_mode)) ThrowNotRegular("read", path);

  TFileBytes result;
  // One byte more than the size, so that the end shows without a second buffer.
  std::size_t capacity = st.st_size >= 0 ? static_cast<std::size_t>(st.st_size) + 1 : 1;
  // No room for the file is std::bad_alloc, for the caller to report (LoadScript does).
  const auto allocate = [](std::size_t size) {
    return std::make_unique_for_overwrite<char[]>(size);
  };
  result.Data = allocate(capacity);

  for (;;) {
    if (result.Size == capacity) {
      // The file grew while it was read: double the room.
      auto bigger = allocate(capacity * 2);
      std::memcpy(bigger.get(), result.Data.get(), result.Size);
      result.Data = std::move(bigger);
      capacity *= 2;
    }
    const ssize_t n = ::read(fd, result.Data.get() + result.Size, capacity - result.Size);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result.ErrorNumber = errno;
      break;
    }
    result.Size += static_cast<std::size_t>(n);
  }
  return result;
}

void ReplaceFile(const std::string& path, std::string_view bytes, unsigned newFileMode) {
  ReplaceFile(
      path, [bytes](const TByteSink& sink) { sink(bytes); }, newFileMode);
}

void ReplaceFile(const std::string& path, const std::function<void(const TByteSink&)>& produce,
                 unsigned newFileMode) {
  const auto fail = [&path](int errorNumber) {
    throw TFileError(FileErrorMessage("write", path, errorNumber));
  };

  const std::string target = ResolveTarget(path);
  struct stat old;
  bool replacing = false;
  if (::stat(target.c_str(), &old) == 0) {
    // A rename would put a file where a device, a FIFO or a folder was.
    if (!S_ISREG(old.st_mode)) ThrowNotRegular("write", path);
    // The rename would replace a file the user made read-only; refuse as writing it in place would.
    if (::access(target.c_str(), W_OK) != 0) fail(errno);
    replacing = true;
  } else if (errno != ENOENT) {
    fail(errno);
  }
  // A rename would part the file from its other names.
  if (replacing && old.st_nlink > 1) return WriteInPlace(target, path, produce);

  const std::size_t slash = target.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  if (base.empty()) fail(EISDIR);

  // A hidden name beside the target, short enough for any name the target itself can have.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temp = folder + "." + base.substr(0, NAME_MAX - 16) + "." + TempNameSuffix();
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode & 07777);
    if (fd < 0 && replacing && (errno == EACCES || errno == EPERM))
      return WriteInPlace(target, path, produce);
    if (fd < 0 && !((errno == EEXIST && attempt < 100) || errno == EINTR)) fail(errno);
  }
  TFd file(fd);

  int error = 0;
  if (replacing) {
    // Owner first: changing it may clear mode bits that the chmod then sets again.
    (void)!::fchown(fd, old.st_uid, old.st_gid);
    if (::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  }
  if (!error) {
    try {
      // After a failed write the rest is dropped: the error ends the save below.
      produce([&error, fd](std::string_view bytes) {
        if (!error) error = WriteAll(fd, bytes);
      });
    } catch (...) {
      ::unlink(temp.c_str());
      throw;
    }
  }
  if (!error && ::fsync(fd) != 0) error = errno;
  if (const int closeError = file.Close(); !error) error = closeError;
  if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temp.c_str());
    fail(error);
  }

  // Make the rename itself durable; a folder that cannot be synced still holds the new file.
  const std::string dirPath = folder.empty() ? "." : folder;
  const int dirFd = ::open(dirPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

}  // namespace gq
