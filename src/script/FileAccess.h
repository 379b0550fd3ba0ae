#pragma once

// Whole-file reading and atomic replacement on POSIX, with the user-facing messages of TFileError.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace gq {

// `Cannot <verb> "<path>": <strerror(errorNumber)>`, the one form of every TFileError message.
std::string FileErrorMessage(std::string_view verb, std::string_view path, int errorNumber);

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
// missing) with `bytes`: a new file in the same folder is written, flushed to disk and renamed
// over the old one, which keeps its place until then. A replaced file's permissions (and, where
// allowed, owner) carry over; a new file gets `newFileMode` less the umask. A file with other
// hard links, or in a folder that takes no new file, is written in place instead. Anything but a
// regular file is refused. On failure the new file is removed and TFileError ("write", naming
// `path`) is thrown.
void ReplaceFile(const std::string& path, std::string_view bytes, unsigned newFileMode = 0666);

// Takes the bytes of a file being written, piece by piece in order.
using TByteSink = std::function<void(std::string_view)>;

// ReplaceFile with bytes that `produce` hands to the sink it is given.
void ReplaceFile(const std::string& path, const std::function<void(const TByteSink&)>& produce,
                 unsigned newFileMode = 0666);

}  // namespace gq
