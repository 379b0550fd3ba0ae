// A library that tests put before the C library (LD_PRELOAD) of a program they run, to see what
// its saves leave when a file call fails or the program is killed, and to record what its saves
// ask of the file system for a crash replay (support/CrashReplay.h).
//
// Only calls on paths under $GQ_FAULT_ROOT count, and calls on descriptors opened from them.
//   GQ_FAULT_CALL   open, write, fsync, rename, link, unlink, truncate, mkdir, close, fallocate
//                   or any
//   GQ_FAULT_AT     the call of that kind, counted from 1, that fails (or kills, or pauses)
//   GQ_FAULT_ERRNO  the error it fails with (EIO unless given)
//   GQ_FAULT_MODE   once (that call only), always (that call and every later one of the kind),
//                   kill (SIGKILL before that call is made) or pause (before that call is made,
//                   create the file $GQ_FAULT_PAUSED and wait until $GQ_FAULT_RESUME exists, so
//                   that a test can act while the program stands there); anything else is an
//                   error that ends the program at once
//   GQ_FAULT_LOG    a file that gets one line for each call made (see CrashReplay.h)
//   GQ_FAULT_NO_TMPFILE  set: the file system makes no unnamed files (O_TMPFILE fails), so that
//                   saves take their named temporary files instead
// On exit the number of calls of each kind is written to $GQ_FAULT_COUNTS, for a test that
// tries every one of them.

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

enum { Open, Write, Fsync, Rename, Link, Unlink, Truncate, Mkdir, Close, Fallocate, Kinds };
static const char* const KindNames[Kinds] = {"open",   "write",    "fsync", "rename", "link",
                                             "unlink", "truncate", "mkdir", "close",  "fallocate"};

enum { MaxFds = 4096 };
static char* FdPaths[MaxFds];  // the tracked descriptors' paths

static struct {
  int Ready;
  const char* Root;
  size_t RootSize;
  int Kind;  // -1: none; Kinds: any
  long At;
  int Error;
  enum { Once, Always, Kill, Pause } Mode;
  long Counts[Kinds];
  long Total;
  int Log;
} S = {.Kind = -1, .Log = -1};

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static void WriteCounts(void) {
  const char* path = getenv("GQ_FAULT_COUNTS");
  if (!path) return;
  int (*realOpen)(const char*, int, ...) = REAL(open);
  const int fd = realOpen(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  char line[64 * Kinds];
  int size = 0;
  for (int k = 0; k < Kinds; ++k)
    size += snprintf(line + size, sizeof line - size, "%s %ld\n", KindNames[k], S.Counts[k]);
  ssize_t (*realWrite)(int, const void*, size_t) = REAL(write);
  if (realWrite(fd, line, (size_t)size) < 0) {
  }
  close(fd);
}

static void Setup(void) {
  if (S.Ready) return;
  S.Ready = 1;
  S.Root = getenv("GQ_FAULT_ROOT");
  S.RootSize = S.Root ? strlen(S.Root) : 0;
  const char* call = getenv("GQ_FAULT_CALL");
  if (call) {
    for (int k = 0; k < Kinds; ++k)
      if (strcmp(call, KindNames[k]) == 0) S.Kind = k;
    if (strcmp(call, "any") == 0) S.Kind = Kinds;
  }
  const char* at = getenv("GQ_FAULT_AT");
  S.At = at ? atol(at) : 0;
  const char* error = getenv("GQ_FAULT_ERRNO");
  S.Error = error ? atoi(error) : EIO;
  const char* mode = getenv("GQ_FAULT_MODE");
  if (!mode || strcmp(mode, "once") == 0) {
    S.Mode = Once;
  } else if (strcmp(mode, "always") == 0) {
    S.Mode = Always;
  } else if (strcmp(mode, "kill") == 0) {
    S.Mode = Kill;
  } else if (strcmp(mode, "pause") == 0) {
    S.Mode = Pause;
  } else {
    // A misspelt mode would test nothing while seeming to.
    fprintf(stderr, "FaultShim: unknown GQ_FAULT_MODE \"%s\"\n", mode);
    _exit(125);
  }
  if (call && S.Kind < 0) {
    fprintf(stderr, "FaultShim: unknown GQ_FAULT_CALL \"%s\"\n", call);
    _exit(125);
  }
  const char* log = getenv("GQ_FAULT_LOG");
  if (log) {
    int (*realOpen)(const char*, int, ...) = REAL(open);
    S.Log = realOpen(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  }
  atexit(WriteCounts);
}

// The absolute form of `path` (relative to `dirFd` or the working folder), without resolving
// links: the file system calls are recorded as the program made them.
static void Absolute(int dirFd, const char* path, char* out, size_t size) {
  if (path[0] == '/') {
    snprintf(out, size, "%s", path);
  } else if (dirFd != AT_FDCWD && dirFd >= 0 && dirFd < MaxFds && FdPaths[dirFd]) {
    snprintf(out, size, "%s/%s", FdPaths[dirFd], path);
  } else {
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) cwd[0] = 0;
    snprintf(out, size, "%s/%s", cwd, path);
  }
}

static int Tracked(const char* absolute) {
  return S.Root && strncmp(absolute, S.Root, S.RootSize) == 0 &&
         (absolute[S.RootSize] == '/' || absolute[S.RootSize] == 0);
}

static int TrackedFd(int fd) { return fd >= 0 && fd < MaxFds && FdPaths[fd]; }

static void LogHex(char** p, const void* bytes, size_t size) {
  static const char digits[] = "0123456789abcdef";
  const unsigned char* b = bytes;
  for (size_t i = 0; i < size; ++i) {
    *(*p)++ = digits[b[i] >> 4];
    *(*p)++ = digits[b[i] & 15];
  }
}

// One line: the call's kind, numbers, then hex fields (paths and bytes).
static void Log(const char* what, long a, long b, const char* path1, const char* path2,
                const void* bytes, size_t size) {
  if (S.Log < 0) return;
  const size_t room = 128 + 2 * (PATH_MAX * 2 + size);
  char* line = malloc(room);
  if (!line) return;
  char* p = line + snprintf(line, room, "%s %ld %ld ", what, a, b);
  if (path1) LogHex(&p, path1, strlen(path1));
  *p++ = ' ';
  if (path2) LogHex(&p, path2, strlen(path2));
  *p++ = ' ';
  if (bytes) LogHex(&p, bytes, size);
  *p++ = '\n';
  ssize_t (*realWrite)(int, const void*, size_t) = REAL(write);
  if (realWrite(S.Log, line, (size_t)(p - line)) < 0) {
  }
  free(line);
}

// Stands still until the test says to go on, having said that it stands.
static void PauseHere(void) {
  const char* paused = getenv("GQ_FAULT_PAUSED");
  const char* resume = getenv("GQ_FAULT_RESUME");
  if (!paused || !resume) return;
  int (*realOpen)(const char*, int, ...) = REAL(open);
  int (*realClose)(int) = REAL(close);
  const int fd = realOpen(paused, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) realClose(fd);
  struct stat st;
  while (stat(resume, &st) != 0) usleep(10000);
}

// Whether the call of `kind` about to be made fails; kills the program when so chosen.
static int Fails(int kind) {
  ++S.Total;
  const long count = ++S.Counts[kind];
  if (S.Kind < 0) return 0;
  const long n = S.Kind == Kinds ? S.Total : count;
  if (S.Kind != Kinds && S.Kind != kind) return 0;
  if (S.Mode == Kill) {
    if (n == S.At) raise(SIGKILL);
    return 0;
  }
  if (S.Mode == Pause) {
    if (n == S.At) PauseHere();
    return 0;
  }
  return S.Mode == Once ? n == S.At : n >= S.At;
}

static void Remember(int fd, const char* absolute) {
  if (fd < 0 || fd >= MaxFds) return;
  free(FdPaths[fd]);
  FdPaths[fd] = strdup(absolute);
}

static int OpenAt(int dirFd, const char* path, int flags, mode_t mode) {
  Setup();
  char absolute[PATH_MAX * 2];
  Absolute(dirFd, path, absolute, sizeof absolute);
  int (*realOpenat)(int, const char*, int, ...) = REAL(openat);
  if (!Tracked(absolute)) return realOpenat(dirFd, path, flags, mode);
  if ((flags & __O_TMPFILE) == __O_TMPFILE && getenv("GQ_FAULT_NO_TMPFILE")) {
    errno = EOPNOTSUPP;
    return -1;
  }
  if (Fails(Open)) {
    errno = S.Error;
    return -1;
  }
  const int fd = realOpenat(dirFd, path, flags, mode);
  if (fd >= 0) {
    Remember(fd, absolute);
    struct stat st;
    const int isDir = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    Log("open", fd, (long)flags | (isDir ? 0x40000000L : 0), absolute, NULL, NULL, 0);
  }
  return fd;
}

static mode_t ModeArg(int flags, va_list args) {
  return (flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE ? va_arg(args, mode_t) : 0;
}

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArg(flags, args);
  va_end(args);
  return OpenAt(AT_FDCWD, path, flags, mode);
}
int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArg(flags, args);
  va_end(args);
  return OpenAt(AT_FDCWD, path, flags, mode);
}
int openat(int dirFd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArg(flags, args);
  va_end(args);
  return OpenAt(dirFd, path, flags, mode);
}
int openat64(int dirFd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArg(flags, args);
  va_end(args);
  return OpenAt(dirFd, path, flags, mode);
}

int close(int fd) {
  Setup();
  int (*realClose)(int) = REAL(close);
  if (TrackedFd(fd)) {
    // The descriptor goes whatever close answers, as on Linux; the error is what a deferred
    // write would report.
    const int fails = Fails(Close);
    Log("close", fd, 0, NULL, NULL, NULL, 0);
    free(FdPaths[fd]);
    FdPaths[fd] = NULL;
    const int result = realClose(fd);
    if (fails) {
      errno = S.Error;
      return -1;
    }
    return result;
  }
  return realClose(fd);
}

static int AllocateAt(int fd, int mode, off_t offset, off_t size) {
  Setup();
  int (*real)(int, int, off_t, off_t) = REAL(fallocate);
  if (TrackedFd(fd) && Fails(Fallocate)) {
    errno = S.Error;
    return -1;
  }
  return real(fd, mode, offset, size);
}
int fallocate(int fd, int mode, off_t offset, off_t size) {
  return AllocateAt(fd, mode, offset, size);
}
int fallocate64(int fd, int mode, off_t offset, off_t size) {
  return AllocateAt(fd, mode, offset, size);
}

static ssize_t WriteAt(int fd, const void* bytes, size_t size, off_t offset, int positioned) {
  Setup();
  ssize_t (*realWrite)(int, const void*, size_t) = REAL(write);
  ssize_t (*realPwrite)(int, const void*, size_t, off_t) = REAL(pwrite);
  if (TrackedFd(fd)) {
    if (Fails(Write)) {
      errno = S.Error;
      return -1;
    }
    const off_t at = positioned ? offset : lseek(fd, 0, SEEK_CUR);
    const ssize_t n = positioned ? realPwrite(fd, bytes, size, offset) : realWrite(fd, bytes, size);
    if (n > 0) Log("write", fd, (long)at, NULL, NULL, bytes, (size_t)n);
    return n;
  }
  return positioned ? realPwrite(fd, bytes, size, offset) : realWrite(fd, bytes, size);
}

ssize_t write(int fd, const void* bytes, size_t size) { return WriteAt(fd, bytes, size, 0, 0); }
ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
  return WriteAt(fd, bytes, size, offset, 1);
}
ssize_t pwrite64(int fd, const void* bytes, size_t size, off_t offset) {
  return WriteAt(fd, bytes, size, offset, 1);
}

static int Sync(int fd, int (*real)(int)) {
  Setup();
  if (TrackedFd(fd)) {
    if (Fails(Fsync)) {
      errno = S.Error;
      return -1;
    }
    const int result = real(fd);
    if (result == 0) Log("fsync", fd, 0, NULL, NULL, NULL, 0);
    return result;
  }
  return real(fd);
}
int fsync(int fd) { return Sync(fd, REAL(fsync)); }
int fdatasync(int fd) { return Sync(fd, REAL(fdatasync)); }

static int TruncateAt(int fd, off_t size) {
  Setup();
  int (*real)(int, off_t) = REAL(ftruncate);
  if (TrackedFd(fd)) {
    if (Fails(Truncate)) {
      errno = S.Error;
      return -1;
    }
    const int result = real(fd, size);
    if (result == 0) Log("truncate", fd, (long)size, NULL, NULL, NULL, 0);
    return result;
  }
  return real(fd, size);
}
int ftruncate(int fd, off_t size) { return TruncateAt(fd, size); }
int ftruncate64(int fd, off_t size) { return TruncateAt(fd, size); }

static int RenameAt(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  Setup();
  int (*real)(int, const char*, int, const char*, unsigned) = REAL(renameat2);
  char a[PATH_MAX * 2], b[PATH_MAX * 2];
  Absolute(fromDir, from, a, sizeof a);
  Absolute(toDir, to, b, sizeof b);
  if (Tracked(a) || Tracked(b)) {
    if (Fails(Rename)) {
      errno = S.Error;
      return -1;
    }
    const int result = real(fromDir, from, toDir, to, flags);
    if (result == 0) Log("rename", (long)flags, 0, a, b, NULL, 0);
    return result;
  }
  return real(fromDir, from, toDir, to, flags);
}
int rename(const char* from, const char* to) { return RenameAt(AT_FDCWD, from, AT_FDCWD, to, 0); }
int renameat(int fromDir, const char* from, int toDir, const char* to) {
  return RenameAt(fromDir, from, toDir, to, 0);
}
int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  return RenameAt(fromDir, from, toDir, to, flags);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  Setup();
  int (*real)(int, const char*, int, const char*, int) = REAL(linkat);
  char a[PATH_MAX * 2], b[PATH_MAX * 2];
  Absolute(fromDir, from, a, sizeof a);
  Absolute(toDir, to, b, sizeof b);
  // An unnamed file gets its name through its descriptor's entry under /proc.
  int fromFd = -1;
  if (sscanf(from, "/proc/self/fd/%d", &fromFd) != 1) fromFd = -1;
  if (Tracked(b) || Tracked(a) || TrackedFd(fromFd)) {
    if (Fails(Link)) {
      errno = S.Error;
      return -1;
    }
    const int result = real(fromDir, from, toDir, to, flags);
    if (result == 0) Log("link", fromFd, 0, fromFd >= 0 ? NULL : a, b, NULL, 0);
    return result;
  }
  return real(fromDir, from, toDir, to, flags);
}
int link(const char* from, const char* to) { return linkat(AT_FDCWD, from, AT_FDCWD, to, 0); }

int unlinkat(int dirFd, const char* path, int flags) {
  Setup();
  int (*real)(int, const char*, int) = REAL(unlinkat);
  char a[PATH_MAX * 2];
  Absolute(dirFd, path, a, sizeof a);
  if (Tracked(a)) {
    if (Fails(Unlink)) {
      errno = S.Error;
      return -1;
    }
    const int result = real(dirFd, path, flags);
    if (result == 0) Log("unlink", 0, 0, a, NULL, NULL, 0);
    return result;
  }
  return real(dirFd, path, flags);
}
int unlink(const char* path) { return unlinkat(AT_FDCWD, path, 0); }

int mkdirat(int dirFd, const char* path, mode_t mode) {
  Setup();
  int (*real)(int, const char*, mode_t) = REAL(mkdirat);
  char a[PATH_MAX * 2];
  Absolute(dirFd, path, a, sizeof a);
  if (Tracked(a)) {
    if (Fails(Mkdir)) {
      errno = S.Error;
      return -1;
    }
    const int result = real(dirFd, path, mode);
    if (result == 0) Log("mkdir", 0, 0, a, NULL, NULL, 0);
    return result;
  }
  return real(dirFd, path, mode);
}
int mkdir(const char* path, mode_t mode) { return mkdirat(AT_FDCWD, path, mode); }
