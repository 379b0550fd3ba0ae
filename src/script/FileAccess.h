#pragma once

// Whole-file reading and safe replacement, with the user-facing messages of TFileError, on the
// operating system's own calls (platform/FileSystem.h).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace gq {

// `Cannot <verb> "<path>": <reason>`, the one form of every TFileError message; the reason is the
// system's own words for `errorNumber` (strerror here, the system's message text on Windows).
std::string FileErrorMessage(std::string_view verb, std::string_view path, int errorNumber);
// `Cannot <verb> "<path>": <reason>`, for failures the system has no message for.
std::string FileErrorMessage(std::string_view verb, std::string_view path, std::string_view reason);

// The bytes of a file read whole. ErrorNumber is 0 when the whole file was read; otherwise the
// read failed with that errno after the bytes held here.
struct TFileBytes {
  std::unique_ptr<char[]> Data;
  std::size_t Size = 0;
  int ErrorNumber = 0;

  std::string_view View() const { return {Data.get(), Size}; }
};

// Reads the regular file at `path` whole. Throws TFileError ("open") when it cannot be opened,
// ("read") when it is not a regular file, and std::bad_alloc when there is no memory for it; a
// failure after opening is returned in ErrorNumber with the bytes that came before it.
TFileBytes ReadFileBytes(const std::string& path);

// Replaces the file at `path` (following symbolic links to their target, which is created when
// missing) with `bytes`: a new file in the same folder is written, flushed to disk and put in
// place of the old one, which keeps its place until then. A replaced file's permissions (and,
// where allowed, owner) carry over; a new file gets `newFileMode` less the umask. Anything but a
// regular file is refused. On failure nothing new is left and TFileError ("write", naming
// `path`) is thrown.
//
// A file with other hard links, or in a folder that takes no new file, is written in place
// instead: room for the new bytes is set aside first, and the old bytes are kept in a recovery
// copy until the new ones are on the disk (beside the file as NAME.recovery when its folder
// takes a new file, else in the user's cache folder as DEVICE-INODE.recovery); on failure they
// are put back. The file is cut to nothing before the new bytes go in, so that a kill leaves a
// prefix of the new script, never old bytes after new ones. Each such save keeps a fresh copy,
// in place of one an earlier save left. When the old bytes cannot be put back, the message says
// where the copy is.
//
// Returns what the user must be told although the save went well, where such a copy is:
// `An earlier save of "<path>" did not finish: the file as it was before that save is kept in
// "<copy>"`; empty when there is none.
std::string ReplaceFile(const std::string& path, std::string_view bytes,
                        unsigned newFileMode = 0666);

// Takes the bytes of a file being written, piece by piece in order.
using TByteSink = std::function<void(std::string_view)>;

// ReplaceFile with bytes that `produce` hands to the sink it is given.
std::string ReplaceFile(const std::string& path,
                        const std::function<void(const TByteSink&)>& produce,
                        unsigned newFileMode = 0666);

// Puts a new file with the bytes of `produce` under the name `path` itself, durably: whatever had
// that name goes (a symbolic link itself, never the file it leads to), as for names the program
// chooses. The new file has exactly the permission bits `mode`, when given, else those of a new
// file. Throws TFileError ("write", naming `path`) with nothing new left under the name, or
// TNotDurableError when the new file took the name but could not be made durable there.
void PutFile(const std::string& path, const std::function<void(const TByteSink&)>& produce,
             std::optional<unsigned> mode = std::nullopt);

// The lock every save of the script `path` holds while it decides and writes, so that two saves
// of one animation (two windows, the window and the command line) never interleave: a file
// ".glimmerquill-NAME.lock" beside the script (NAME cut to 200 bytes), or, in a folder that takes
// no new file, one named after the script's identity in the user's cache folder. A save that finds
// it held waits up to `wait` milliseconds, then throws TFileError naming the program that holds it.
// A lock left by a save that was killed is taken over.
class TSaveLock {
 public:
  explicit TSaveLock(const std::string& path, int wait = 2000);

 private:
  platform::TLock Lock;
};

// The recovery copy of the file `path` that a save in place which did not finish left beside it
// or in the cache folder, or empty: the file itself may then hold only the start of that save.
std::string RecoveryCopyOf(const std::string& path);

// The permission bits of the file `path` names (rwx for owner, group and others), or nullopt.
std::optional<unsigned> FilePermissions(const std::string& path);

// Whether `a` and `b` name one existing file, however spelled (hard and symbolic links too).
bool SameFile(const std::string& a, const std::string& b);

// For tests: every write to the file a save replaces, or writes in place, first asks `Write`
// with the place and size of the bytes, and setting room aside asks `Reserve`; an errno (or
// platform::NoReservation) that they return is taken as the system's answer. Unset: none asked.
struct TWriteProbe {
  std::function<int(std::uint64_t offset, std::size_t size)> Write;
  std::function<int()> Reserve;
};
void SetWriteProbe(TWriteProbe probe);

}  // namespace gq
