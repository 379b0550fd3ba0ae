#include "script/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <thread>

#include "platform/FileSystem.h"
#include "script/ScriptError.h"

namespace gq {

using platform::TError;

std::string FileErrorMessage(std::string_view verb, std::string_view path, int errorNumber) {
  if (errorNumber == platform::NotRegular)
    return FileErrorMessage(verb, path, std::string_view("not a regular file"));
  if (errorNumber == platform::NotPrivate)
    return FileErrorMessage(verb, path,
                            std::string_view("it is not the user's own folder, or others may "
                                             "write to it"));
  return FileErrorMessage(verb, path, std::string_view(platform::ErrorText(errorNumber)));
}

std::string FileErrorMessage(std::string_view verb, std::string_view path,
                             std::string_view reason) {
  std::string message = "Cannot ";
  message += verb;
  message += " \"";
  message += path;
  message += "\": ";
  message += reason;
  return message;
}

namespace {

TWriteProbe Probe;

// An in-place write goes in pieces this large, so that a test can stop it part way.
constexpr std::size_t Piece = std::size_t{64} << 10;

[[noreturn]] void Fail(std::string_view verb, std::string_view path, TError error) {
  throw TFileError(FileErrorMessage(verb, path, error));
}

TError ProbeWrite(std::uint64_t offset, std::size_t size) {
  return Probe.Write ? Probe.Write(offset, size) : 0;
}

TError ProbedWriteAt(const platform::TFile& file, std::uint64_t offset, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size(); done += Piece) {
    const std::string_view piece = bytes.substr(done, Piece);
    if (const TError error = ProbeWrite(offset + done, piece.size())) return error;
    if (const TError error = platform::WriteAt(file, offset + done, piece)) return error;
  }
  return 0;
}

TError ProbedReserve(const platform::TFile& file, std::uint64_t size) {
  if (Probe.Reserve)
    if (const TError error = Probe.Reserve()) return error;
  return platform::Reserve(file, size);
}

TError ReadAll(const platform::TFile& file, std::string& bytes) {
  std::uint64_t size = 0;
  if (const TError error = platform::RegularFileSize(file, size)) return error;
  bytes.reserve(static_cast<std::size_t>(size));
  char buffer[1 << 16];
  for (;;) {
    std::size_t count = 0;
    if (const TError error = platform::ReadSome(file, buffer, sizeof buffer, count)) return error;
    if (count == 0) return 0;
    bytes.append(buffer, count);
  }
}

// A new file made whole under its name, or not at all.
TError WriteNewFile(const std::string& path, std::string_view bytes, unsigned mode) {
  platform::TTarget target;
  target.Path = path;
  platform::TReplacement file;
  TError error = file.Begin(target, mode);
  if (!error) error = file.Write(bytes);
  if (!error) error = file.Commit();
  return error;
}

std::string CopyBeside(const platform::TTarget& target) { return target.Path + ".recovery"; }

// In the cache the file's identity names its copy, which every name of the file then finds.
std::string CopyInCache(const std::string& folder, const platform::TTarget& target) {
  return folder + std::to_string(target.Id.Device) + "-" + std::to_string(target.Id.Inode) +
         ".recovery";
}

// A recovery copy of `target` that a save which did not finish left, or empty. Only a regular
// file of the user's is one: a link or another user's file by that name is no copy of ours.
std::string LeftCopy(const platform::TTarget& target) {
  std::string cache;
  const bool hasCache = platform::CacheFolder(false, cache) == 0;
  for (const std::string& copy : {CopyBeside(target), hasCache ? CopyInCache(cache, target) : ""}) {
    platform::TEntry entry;
    if (!copy.empty() && platform::EntryOf(copy, entry) == 0 &&
        entry.Kind == platform::TEntryKind::Regular && entry.Mine)
      return copy;
  }
  return {};
}

// Keeps `bytes`, the old bytes of `target`, where a kill cannot reach them, in place of any copy
// an earlier save left (which stays until this one is durable); returns where.
std::string KeepCopy(const platform::TTarget& target, std::string_view bytes,
                     const std::string& path) {
  // Beside the file, where the user looks first; the folder may take no new file.
  std::string copy = CopyBeside(target);
  TError error = WriteNewFile(copy, bytes, target.Permissions & 0777);
  std::string folder;
  if (error) {
    error = platform::CacheFolder(true, folder);
    copy = CopyInCache(folder, target);
    if (!error) error = WriteNewFile(copy, bytes, target.Permissions & 0777);
    // A copy beside the file that failed to become durable, or an older one, is not the one
    // to trust now.
    if (!error) platform::RemoveFile(CopyBeside(target));
  }
  // Without a copy a kill part way would lose the script: better not to write at all.
  if (error == platform::NotPrivate)
    throw TFileError(FileErrorMessage("write", path,
                                      "the copy of its bytes kept while it is written in place "
                                      "would go to \"" +
                                          folder +
                                          "\", which is not the user's own folder, or others may "
                                          "write to it"));
  if (error)
    throw TFileError("Cannot keep a copy of \"" + path +
                     "\" before writing it in place: " + platform::ErrorText(error));
  return copy;
}

// For a file that must stay the same file (hard links) or whose folder takes no new file: the
// room is set aside and the old bytes kept in a durable copy before any of them changes. The file
// is then cut to nothing and written from the start, so that whatever a kill leaves is a prefix
// of the new script: no part of an old line can follow it and bring a name's text out of its
// quotes as a command.
void WriteInPlace(const platform::TTarget& target, const std::string& path,
                  const std::function<void(const TByteSink&)>& produce) {
  platform::TFile file;
  if (const TError error = platform::OpenInPlace(target.Path, file)) Fail("write", path, error);
  std::string oldBytes, newBytes;
  try {
    if (const TError error = ReadAll(file, oldBytes)) Fail("write", path, error);
    produce([&newBytes](std::string_view bytes) { newBytes += bytes; });
  } catch (const std::bad_alloc&) {
    Fail("write", path, ENOMEM);
  }
  const std::uint64_t oldSize = oldBytes.size(), newSize = newBytes.size();
  // A full disk fails here, before anything is written.
  TError error = ProbedReserve(file, newSize);
  const bool reserved = error == 0;
  if (error && error != platform::NoReservation) Fail("write", path, error);

  const std::string copy = oldBytes.empty() ? std::string() : KeepCopy(target, oldBytes, path);
  const auto fail = [&](TError error) {
    // The copy goes only once the old bytes are on the disk again; written as the new ones are,
    // from nothing, so that a kill here too leaves a prefix of a whole script.
    if (platform::Resize(file, 0) == 0 && ProbedWriteAt(file, 0, oldBytes) == 0 &&
        platform::Resize(file, oldSize) == 0 && platform::Sync(file) == 0) {
      if (!copy.empty()) platform::RemoveFile(copy);
      Fail("write", path, error);
    }
    throw TFileError(
        FileErrorMessage("write", path, error) +
        (copy.empty() ? std::string() : ". Its earlier contents are in \"" + copy + "\"."));
  };

  error = platform::Resize(file, 0);
  // Cutting the file gave back the room set aside: set it aside again.
  if (!error && reserved) error = ProbedReserve(file, newSize);
  if (!error) error = ProbedWriteAt(file, 0, newBytes);
  if (!error) error = platform::Sync(file);
  if (error) fail(error);
  // A copy left behind would tell the next Load of a save that did not finish: the save is done
  // only once the copy is gone for good.
  if (!copy.empty()) {
    TError removed = platform::RemoveFile(copy);
    if (removed == ENOENT) removed = 0;
    if (!removed) removed = platform::SyncFolderOf(copy);
    if (removed)
      throw TFileError(FileErrorMessage("write", path, removed) +
                       ". It holds the new script; its "
                       "earlier contents are in \"" +
                       copy + "\".");
  }
}

// Writes what `produce` gives into a begun replacement of `path` and puts it in place.
void WriteAndCommit(platform::TReplacement& replacement, const std::string& path,
                    const std::function<void(const TByteSink&)>& produce) {
  TError error = 0;
  std::uint64_t written = 0;
  // After a failed write the rest is dropped: the error ends the save below.
  produce([&](std::string_view bytes) {
    if (error || bytes.empty()) return;
    error = ProbeWrite(written, bytes.size());
    if (!error) error = replacement.Write(bytes);
    written += bytes.size();
  });
  if (!error) error = replacement.Commit();
  if (error && replacement.Placed()) throw TNotDurableError(FileErrorMessage("write", path, error));
  if (error) Fail("write", path, error);
}

}  // namespace

TFileBytes ReadFileBytes(const std::string& path) {
  platform::TFile file;
  if (const TError error = platform::OpenForReading(path, file)) Fail("open", path, error);
  // Devices and FIFOs never end (/dev/zero) or never start; only a regular file is a script.
  std::uint64_t size = 0;
  if (const TError error = platform::RegularFileSize(file, size)) Fail("read", path, error);

  TFileBytes result;
  // One byte more than the size, so that the end shows without a second buffer.
  std::size_t capacity = static_cast<std::size_t>(size) + 1;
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
    std::size_t count = 0;
    result.ErrorNumber =
        platform::ReadSome(file, result.Data.get() + result.Size, capacity - result.Size, count);
    if (result.ErrorNumber != 0 || count == 0) break;
    result.Size += count;
  }
  return result;
}

std::string ReplaceFile(const std::string& path, std::string_view bytes, unsigned newFileMode) {
  return ReplaceFile(
      path, [bytes](const TByteSink& sink) { sink(bytes); }, newFileMode);
}

std::string ReplaceFile(const std::string& path,
                        const std::function<void(const TByteSink&)>& produce,
                        unsigned newFileMode) {
  platform::TTarget target;
  if (const TError error = platform::InspectTarget(path, target)) Fail("write", path, error);
  // What a killed save of this file left: this save is the one the user wants now.
  platform::RemoveLeftovers(target.Path);
  if (target.Exists) platform::RemoveLeftovers(CopyBeside(target));
  // A copy that an earlier save in place left, and this save does not replace with its own, is
  // the user's to know of.
  const std::string left = target.Exists ? LeftCopy(target) : std::string();
  const auto notice = [&] {
    platform::TFileStatus status;
    if (left.empty() || platform::StatusOf(left, status) != 0) return std::string();
    return "An earlier save of \"" + path +
           "\" did not finish: the file as it was before that save is kept in \"" + left + "\"";
  };
  // A rename would part the file from its other names.
  if (target.HasOtherNames) {
    WriteInPlace(target, path, produce);
    return notice();
  }
  platform::TReplacement replacement;
  TError error = replacement.Begin(target, newFileMode);
  if (target.Exists && (error == EACCES || error == EPERM)) {
    WriteInPlace(target, path, produce);
    return notice();
  }
  if (error) Fail("write", path, error);
  WriteAndCommit(replacement, path, produce);
  return notice();
}

void PutFile(const std::string& path, const std::function<void(const TByteSink&)>& produce,
             std::optional<unsigned> mode) {
  platform::TTarget target;
  target.Path = path;
  target.NameOnly = true;
  platform::RemoveLeftovers(path);
  platform::TReplacement replacement;
  if (const TError error = replacement.Begin(target, mode.value_or(0666), mode.has_value()))
    Fail("write", path, error);
  WriteAndCommit(replacement, path, produce);
}

TSaveLock::TSaveLock(const std::string& path, int wait) {
  const std::size_t nameStart = platform::FileNameStart(path);
  // A long name is cut to leave room for the rest in any file system's longest name: two scripts
  // whose names start alike for that long then share a lock, which costs only a wait.
  std::string lockPath =
      path.substr(0, nameStart) + ".glimmerquill-" + path.substr(nameStart, 200) + ".lock";
  std::string holder;
  TError error = 0;
  for (int waited = 0;; waited += 50) {
    error = Lock.Take(lockPath, holder);
    if (error == EACCES || error == EPERM || error == EROFS) {
      // A folder that takes no new file: a script there is written in place, and its lock
      // goes where its recovery copy would, named after the file itself.
      platform::TFileStatus status;
      std::string cache;
      if (platform::StatusOf(path, status) != 0) break;
      if (const TError cacheError = platform::CacheFolder(true, cache)) {
        error = cacheError;
        break;
      }
      lockPath = cache + std::to_string(status.Id.Device) + "-" + std::to_string(status.Id.Inode) +
                 ".lock";
      error = Lock.Take(lockPath, holder);
    }
    if (error != EEXIST || waited >= wait) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (error == EEXIST)
    throw TFileError(FileErrorMessage("write", path,
                                      "another save of it is running" +
                                          (holder.empty() ? std::string() : " (" + holder + ")") +
                                          "; try again once it is done"));
  if (error) Fail("write", path, error);
}

std::string RecoveryCopyOf(const std::string& path) {
  platform::TTarget target;
  platform::TFileStatus status;
  if (platform::InspectTarget(path, target) != 0) target.Path = path;
  if (platform::StatusOf(target.Path, status) != 0) return {};
  target.Id = status.Id;
  return LeftCopy(target);
}

std::optional<unsigned> FilePermissions(const std::string& path) {
  platform::TFileStatus status;
  if (platform::StatusOf(path, status) != 0) return std::nullopt;
  return status.Permissions;
}

bool SameFile(const std::string& a, const std::string& b) {
  platform::TFileStatus first, second;
  return platform::StatusOf(a, first) == 0 && platform::StatusOf(b, second) == 0 &&
         first.Id == second.Id;
}

void SetWriteProbe(TWriteProbe probe) { Probe = std::move(probe); }

}  // namespace gq
