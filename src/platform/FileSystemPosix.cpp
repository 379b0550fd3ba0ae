#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/FileSystem.h"
#include "platform/TempNames.h"

namespace gq::platform {

namespace {

int Fd(const TFile& file) { return static_cast<int>(file.Get()); }

int OpenNoWait(const std::string& path, int flags) {
  int fd;
  do {
    // Non-blocking, so that a FIFO cannot hold the caller until a writer or reader comes.
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

TError WriteAll(int fd, std::string_view bytes, const off_t* offset) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  off_t at = offset ? *offset : 0;
  while (left > 0) {
    // Some file systems refuse single writes above 2 GiB; stay well below.
    const std::size_t chunk = left < (std::size_t{1} << 30) ? left : (std::size_t{1} << 30);
    const ssize_t n = offset ? ::pwrite(fd, p, chunk, at) : ::write(fd, p, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// Whether the symbolic link `link` (of `st`) may be followed: the kernel's rule for links in
// shared folders, that the link belongs to the user or to the folder's owner.
bool MayFollow(const std::string& link, const struct stat& st) {
  if (st.st_uid == ::geteuid()) return true;
  struct stat folder;
  return ::stat(FolderOf(link).c_str(), &folder) == 0 && folder.st_uid == st.st_uid;
}

// The file a save really replaces: the target of a symbolic link, so the link survives. A link
// whose target does not exist yet resolves to that target, which the save then creates.
TError ResolveTarget(const std::string& path, std::string& resolved) {
  resolved = path;
  // As many links as the system itself follows; a longer chain fails later with ELOOP.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(resolved.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    if (!MayFollow(resolved, st)) return EACCES;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(resolved.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return 0;
    link.resize(static_cast<std::size_t>(n));
    const std::size_t slash = resolved.rfind('/');
    if (link.front() != '/' && slash != std::string::npos) link.insert(0, resolved, 0, slash + 1);
    resolved = std::move(link);
  }
  return 0;
}

// The longest name that leaves room for the rest of a temporary name in NAME_MAX.
constexpr std::size_t TempRoom = NAME_MAX - TempPrefix.size() - 1 - TempRandom - TempSuffix.size();

// A name beside `target` that nothing holds, short enough for any name the target can have;
// made by `make` (which returns 0 or errno), tried again while the name is taken.
template <class TMake>
TError MakeTempName(const std::string& target, std::string& temp, TMake make) {
  const std::size_t slash = target.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::string nameStart = TempNameStart(target, start, TempRoom);
  for (int attempt = 0;; ++attempt) {
    temp = target.substr(0, start) + nameStart + TempNameEnd();
    const TError error = make(temp);
    if (error == 0) return 0;
    if (!((error == EEXIST && attempt < 100) || error == EINTR)) return error;
  }
}

// Which program holds a lock, for the message of the one that finds it held.
std::string ProgramDescription() {
  return std::string(program_invocation_short_name) + ", process " + std::to_string(::getpid());
}

// Holds `fd` against every other program's flock until it is closed, whoever holds it already
// aside; EWOULDBLOCK when another open file holds it.
TError LockNow(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

}  // namespace

std::string ErrorText(TError error) { return std::strerror(error); }

TError TFile::Close() {
  if (Native == -1) return 0;
  const int fd = static_cast<int>(std::exchange(Native, -1));
  return ::close(fd) == 0 ? 0 : errno;
}

TError StatusOf(const std::string& path, TFileStatus& status) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return errno;
  status.Id = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  status.Permissions = st.st_mode & 07777;
  return 0;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

TError OpenForReading(const std::string& path, TFile& file) {
  const int fd = OpenNoWait(path, O_RDONLY);
  if (fd < 0) return errno;
  file = TFile(fd);
  return 0;
}

TError RegularFileSize(const TFile& file, std::uint64_t& size) {
  struct stat st;
  if (::fstat(Fd(file), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return NotRegular;
  size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  return 0;
}

TError ReadSome(const TFile& file, char* buffer, std::size_t size, std::size_t& count) {
  for (;;) {
    const ssize_t n = ::read(Fd(file), buffer, size);
    if (n >= 0) {
      count = static_cast<std::size_t>(n);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

TError InspectTarget(const std::string& path, TTarget& target) {
  target = TTarget();
  if (const TError error = ResolveTarget(path, target.Path)) return error;
  struct stat st;
  if (::stat(target.Path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  // A rename would put a file where a device, a FIFO or a folder was.
  if (!S_ISREG(st.st_mode)) return NotRegular;
  // The rename would replace a file the user made read-only; refuse as writing it in place would.
  if (::access(target.Path.c_str(), W_OK) != 0) return errno;
  target.Exists = true;
  target.HasOtherNames = st.st_nlink > 1;
  target.Permissions = st.st_mode & 07777;
  target.Id = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  return 0;
}

TError EntryOf(const std::string& path, TEntry& entry) {
  entry = TEntry();
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  entry.Kind = S_ISREG(st.st_mode)   ? TEntryKind::Regular
               : S_ISLNK(st.st_mode) ? TEntryKind::Link
                                     : TEntryKind::Other;
  entry.Id = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  entry.Size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  entry.Modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  entry.Mine = st.st_uid == ::geteuid();
  return 0;
}

TError ListFolder(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return errno;
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  const TError error = errno;
  ::closedir(dir);
  return error;
}

TReplacement::~TReplacement() {
  File.Close();
  if (!TempPath.empty()) ::unlink(TempPath.c_str());
}

TError TReplacement::Begin(const TTarget& target, unsigned newFileMode, bool exactMode) {
  Target = target.Path;
  NameOnly = target.NameOnly;
  IsPlaced = false;
  const std::size_t slash = Target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : Target.substr(0, slash + 1);
  if (slash + 1 == Target.size()) return EISDIR;

  // An unnamed file vanishes with the process that made it, however that ends.
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, newFileMode & 07777);
  if (fd >= 0 && ::access(("/proc/self/fd/" + std::to_string(fd)).c_str(), F_OK) != 0) {
    // Without /proc it could not be given a name at the end.
    ::close(fd);
    fd = -1;
    errno = EOPNOTSUPP;
  }
  if (fd < 0) {
    // Only where the file system (or the kernel) makes no unnamed files: a named one.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    const TError error = MakeTempName(Target, TempPath, [&fd, newFileMode](const std::string& t) {
      fd = ::open(t.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode & 07777);
      return fd < 0 ? errno : 0;
    });
    if (error) {
      TempPath.clear();
      return error;
    }
  }
  File = TFile(fd);
  // Held while the file lives, so that no other save takes it for one a killed save left.
  if (const TError error = LockNow(fd)) return error;
  if (exactMode && ::fchmod(fd, newFileMode & 07777) != 0) return errno;

  if (target.Exists) {
    struct stat old;
    if (::stat(Target.c_str(), &old) == 0) {
      // Owner first: changing it may clear mode bits that the chmod then sets again.
      (void)!::fchown(fd, old.st_uid, old.st_gid);
      if (::fchmod(fd, old.st_mode & 07777) != 0) return errno;
    }
  }
  return 0;
}

TError TReplacement::Write(std::string_view bytes) { return WriteAll(Fd(File), bytes, nullptr); }

TError TReplacement::Commit() {
  if (::fsync(Fd(File)) != 0) return errno;
  if (TempPath.empty()) {
    // The unnamed file gets a hidden name of its own, then takes the target's in one rename.
    const std::string self = "/proc/self/fd/" + std::to_string(Fd(File));
    const TError error = MakeTempName(Target, TempPath, [&self](const std::string& t) {
      return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, t.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0
                                                                                           : errno;
    });
    if (error) {
      TempPath.clear();
      return error;
    }
  }
  if (const TError error = File.Close()) return error;
  // rename replaces the name itself, a link too: NameOnly needs nothing more here.
  if (::rename(TempPath.c_str(), Target.c_str()) != 0) return errno;
  TempPath.clear();
  IsPlaced = true;
  return SyncFolderOf(Target);
}

TError OpenInPlace(const std::string& path, TFile& file) {
  const int fd = OpenNoWait(path, O_RDWR);
  if (fd < 0) return errno;
  TFile opened(fd);
  // Checked on the open file, so that nothing can be swapped in between.
  std::uint64_t size;
  if (const TError error = RegularFileSize(opened, size)) return error;
  file = std::move(opened);
  return 0;
}

TError Reserve(const TFile& file, std::uint64_t size) {
  if (size == 0) return 0;
  for (;;) {
    // Keeping the size leaves the file's bytes as they are until they are written.
    if (::fallocate(Fd(file), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return 0;
    if (errno == EINTR) continue;
    return errno == EOPNOTSUPP || errno == ENOSYS ? NoReservation : errno;
  }
}

TError WriteAt(const TFile& file, std::uint64_t offset, std::string_view bytes) {
  const off_t at = static_cast<off_t>(offset);
  return WriteAll(Fd(file), bytes, &at);
}

TError Resize(const TFile& file, std::uint64_t size) {
  while (::ftruncate(Fd(file), static_cast<off_t>(size)) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

TError Sync(const TFile& file) { return ::fsync(Fd(file)) == 0 ? 0 : errno; }

TError RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

void RemoveLeftovers(const std::string& target) {
  const std::size_t start = FileNameStart(target);
  const std::string nameStart = TempNameStart(target, start, TempRoom);
  std::vector<std::string> names;
  ListFolder(target.substr(0, start), names);
  for (const std::string& name : names) {
    if (!IsTempNameOf(name, nameStart)) continue;
    const std::string path = target.substr(0, start) + name;
    // Only a regular file that no running save holds: a live one is locked by its writer.
    const int fd = OpenNoWait(path, O_RDONLY | O_NOFOLLOW);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        LockNow(fd) == 0)
      ::unlink(path.c_str());
    ::close(fd);
  }
}

TError TLock::Take(const std::string& path, std::string& holder) {
  Release();
  holder.clear();
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = OpenNoWait(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW);
    const bool created = fd >= 0;
    if (!created && errno != EEXIST) return errno;
    if (!created) {
      fd = OpenNoWait(path, O_RDWR | O_NOFOLLOW);
      if (fd < 0 && errno == ENOENT) continue;  // released meanwhile
      if (fd < 0) return errno;
    }
    TFile file(fd);
    struct stat own, named;
    if (::fstat(fd, &own) != 0) return errno;
    if (!S_ISREG(own.st_mode)) return NotRegular;
    if (const TError error = LockNow(fd)) {
      if (error != EWOULDBLOCK) return error;
      char text[256];
      const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
      if (n > 0) holder.assign(text, static_cast<std::size_t>(n));
      while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\r')) holder.pop_back();
      return EEXIST;
    }
    // The name may have gone, or come to another file, before the lock was ours: a file no
    // longer by that name locks nothing.
    if (::lstat(path.c_str(), &named) != 0 || named.st_ino != own.st_ino ||
        named.st_dev != own.st_dev)
      continue;
    // A lock a program left when it was killed: its file is another user's only in a shared
    // folder, where taking it over would hand that user's save a file it cannot remove.
    if (!created && own.st_uid != ::geteuid()) return EACCES;
    const std::string text = ProgramDescription() + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.data(), text.size(), 0) < 0) return errno;
    File = std::move(file);
    Path = path;
    return 0;
  }
  return EEXIST;
}

void TLock::Release() {
  if (!File.IsOpen()) return;
  // The name goes while the lock is held, so that nobody takes a file that is going.
  ::unlink(Path.c_str());
  File.Close();
}

TError SyncFolderOf(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  TError error = 0;
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    // A file system that cannot sync a folder keeps its names without being asked.
    if (errno != EINVAL && errno != ENOTSUP) error = errno;
    break;
  }
  ::close(fd);
  return error;
}

std::size_t FileNameStart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

TError CacheFolder(bool create, std::string& folder) {
  // The cache folder of the XDG rules: an absolute $XDG_CACHE_HOME, else ~/.cache.
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && cache[0] == '/') {
    folder = cache;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
      const passwd* user = ::getpwuid(::getuid());
      if (!user || !user->pw_dir) return ENOENT;
      home = user->pw_dir;
    }
    folder = std::string(home) + "/.cache";
  }
  folder += "/glimmerquill/";
  // Recovery copies and locks are the user's alone: a folder someone else made, or may write
  // to, could hand them to that someone.
  const auto check = [&folder] {
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0)
      return NotPrivate;
    return 0;
  };
  if (!create) return check();
  // Each missing level in turn; the copies of the user's scripts are the user's alone.
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string level = folder.substr(0, slash);
    if (::mkdir(level.c_str(), 0700) == 0) {
      // A copy kept in a folder whose own name is not durable would vanish with it.
      if (const TError error = SyncFolderOf(level)) return error;
    } else if (errno != EEXIST) {
      return errno;
    }
  }
  return check();
}

void AdviseLargePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t Huge = std::uintptr_t{2} << 20;
  if (bytes < 2 * Huge) return;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t from = (start + Huge - 1) / Huge * Huge, to = (start + bytes) / Huge * Huge;
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

std::size_t PageSize() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

void ReleasePages(void* data, std::size_t bytes) { ::madvise(data, bytes, MADV_DONTNEED); }

}  // namespace gq::platform
