#pragma once

// What differs between operating systems in reading, writing and replacing files, and in advice
// about memory. One implementation file per system (FileSystemPosix.cpp, ...), chosen by CMake.
// Scripts, settings and GIFs are read and written through script/FileAccess, which builds on this.
//
// Paths are the bytes the user gave (UTF-8 where the system takes wide characters). TError is 0
// on success, else the errno value of the failure (a system with codes of its own maps them to
// the nearest errno), or one of the negative values below.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gq::platform {

using TError = int;
// The path names something that is not a regular file: a folder, a device, a FIFO.
inline constexpr TError NotRegular = -1;
// The file system cannot set room aside for a file; writing may then run out of it.
inline constexpr TError NoReservation = -2;
// A folder the program would keep the user's files in belongs to someone else, or others may
// write to it.
inline constexpr TError NotPrivate = -3;

// An open file of the system (a descriptor, a handle), closed when it goes.
class TFile {
 public:
  TFile() = default;
  explicit TFile(std::intptr_t native) : Native(native) {}
  TFile(TFile&& other) noexcept : Native(std::exchange(other.Native, -1)) {}
  TFile& operator=(TFile&& other) noexcept {
    if (this != &other) {
      Close();
      Native = std::exchange(other.Native, -1);
    }
    return *this;
  }
  ~TFile() { Close(); }

  bool IsOpen() const { return Native != -1; }
  std::intptr_t Get() const { return Native; }
  // Closes now, so that the error of a deferred write surfaces.
  TError Close();

 private:
  std::intptr_t Native = -1;
};

// Which file a path names: the same for every name of one file (hard links, symbolic links).
struct TFileId {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  friend bool operator==(const TFileId&, const TFileId&) = default;
};

// What the system tells of an existing file.
struct TFileStatus {
  TFileId Id;
  unsigned Permissions = 0;  // rwx bits for owner, group and others
};

// The reason of a system error in the system's own words, as a message shows it after the path.
// The layer's own codes (NotRegular, NoReservation) are the caller's to word.
std::string ErrorText(TError error);

// The status of the file `path` names, symbolic links followed.
TError StatusOf(const std::string& path, TFileStatus& status);

// Whether `path` names a folder (through links).
bool IsFolder(const std::string& path);

// Opens `path` for reading without waiting on it: a FIFO with no writer opens at once.
TError OpenForReading(const std::string& path, TFile& file);
// The size of an open file; NotRegular for anything but a regular file.
TError RegularFileSize(const TFile& file, std::uint64_t& size);
// Reads what comes next, up to `size` bytes; `count` is 0 at the end of the file.
TError ReadSome(const TFile& file, char* buffer, std::size_t size, std::size_t& count);

// What a save to a path would replace.
struct TTarget {
  std::string Path;            // the path, symbolic links followed so that a save keeps them
  bool Exists = false;         // the rest is known only for a file that exists
  bool HasOtherNames = false;  // hard links: only a write in place keeps them one file
  unsigned Permissions = 0;    // rwx bits for owner, group and others
  TFileId Id;
  // The name itself is replaced, never a file a symbolic link by that name leads to: for the
  // names the program chooses, where a link may have been put by someone else.
  bool NameOnly = false;
};

// Looks at what a save to `path` would replace: NotRegular for anything but a regular file, and
// the error of writing to a file the user may not write. A symbolic link is followed only when it
// belongs to the user or to the owner of its folder (others may put links in a shared folder);
// EACCES for one that does not.
TError InspectTarget(const std::string& path, TTarget& target);

// What a name itself is, a symbolic link not followed.
enum class TEntryKind { Missing, Regular, Link, Other };
struct TEntry {
  TEntryKind Kind = TEntryKind::Missing;
  TFileId Id;
  std::uint64_t Size = 0;
  std::int64_t Modified = 0;  // the last change of its bytes, in the system's finest unit
  bool Mine = false;          // it belongs to the user the program runs as
  // The same file with the same bytes as when `other` was taken: same identity, size and time.
  bool SameAs(const TEntry& other) const {
    return Kind == other.Kind && Id == other.Id && Size == other.Size && Modified == other.Modified;
  }
};
TError EntryOf(const std::string& path, TEntry& entry);

// The names in `folder` (a path ending in a separator, or empty for the current folder), without
// "." and "..".
TError ListFolder(const std::string& folder, std::vector<std::string>& names);

// A new file that takes the place of a target in one step once committed. Dropped with nothing
// left behind when not committed (and, where the system can make unnamed files, after a kill).
class TReplacement {
 public:
  TReplacement() = default;
  TReplacement(const TReplacement&) = delete;
  TReplacement& operator=(const TReplacement&) = delete;
  ~TReplacement();

  // Starts the new file in the folder of `target`. A replaced file's permissions (and, where
  // allowed, owner) carry over; a new one gets `newFileMode` less the umask, or exactly
  // `newFileMode` with `exactMode`. EACCES or EPERM when the folder takes no new file.
  TError Begin(const TTarget& target, unsigned newFileMode, bool exactMode = false);
  // Appends `bytes` to the new file.
  TError Write(std::string_view bytes);
  // Syncs the new file to the disk and puts it in place of the target, durably.
  TError Commit();
  // Whether the new file took the target's place, even if Commit then failed to make that
  // durable: the old file is gone from there.
  bool Placed() const { return IsPlaced; }

 private:
  TFile File;
  std::string Target;
  std::string TempPath;  // empty while the new file has no name
  bool NameOnly = false;
  bool IsPlaced = false;
};

// Opens the regular file `path` for reading and writing in place, without waiting on it.
TError OpenInPlace(const std::string& path, TFile& file);
// Sets aside room on the disk for the first `size` bytes of the file without changing its bytes
// or size; NoReservation where the file system cannot.
TError Reserve(const TFile& file, std::uint64_t size);
// Writes all of `bytes` at `offset`.
TError WriteAt(const TFile& file, std::uint64_t offset, std::string_view bytes);
// Cuts or extends the file to `size` bytes, giving back room set aside past them.
TError Resize(const TFile& file, std::uint64_t size);
// Flushes the file's bytes and size to the disk.
TError Sync(const TFile& file);
// Removes the file `path`.
TError RemoveFile(const std::string& path);
// Removes what a save to `target` that was killed may have left beside it: the temporary files
// that TReplacement names after that target alone (".glimmerquill-NAME.XXXXXXXX.tmp"), and of
// those only the ones no running save holds open. Nothing else is ever taken for one.
void RemoveLeftovers(const std::string& target);

// A lock that one program at a time holds, as a file created only when missing. A program that
// ends, however it ends, stops holding it; the file it leaves is then taken over by the next.
class TLock {
 public:
  TLock() = default;
  TLock(const TLock&) = delete;
  TLock& operator=(const TLock&) = delete;
  ~TLock() { Release(); }

  // Takes the lock whose file is `path`, once, without waiting. EEXIST when a running program
  // holds it, with `holder` told which ("glimmerquill-cli, process 1234") when it says.
  TError Take(const std::string& path, std::string& holder);
  bool Held() const { return File.IsOpen(); }
  void Release();

 private:
  TFile File;
  std::string Path;
};
// Makes the names in the folder of `path` durable: what was put there, renamed or removed.
TError SyncFolderOf(const std::string& path);
// Where the name of the file `path` names starts, past its folder; 0 for a name alone.
std::size_t FileNameStart(const std::string& path);

// The program's folder in the user's cache, where recovery copies go, ending in a separator
// ($XDG_CACHE_HOME/glimmerquill/ or ~/.cache/glimmerquill/ here); made first with `create`.
// NotPrivate when it is there but not the user's own, or others may write to it.
TError CacheFolder(bool create, std::string& folder);

// Asks for large pages under a big array, where the system has them: a million frames' names
// then cost a few dozen page faults instead of thousands.
void AdviseLargePages(void* data, std::size_t bytes);
// The size of a page of memory, which ReleasePages works in.
std::size_t PageSize();
// Hands whole pages back to the system; what they held is lost.
void ReleasePages(void* data, std::size_t bytes);

}  // namespace gq::platform
