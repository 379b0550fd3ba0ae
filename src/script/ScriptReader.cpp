#include "script/ScriptReader.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <vector>

#include "model/Constants.h"
#include "platform/FileSystem.h"
#include "script/FileAccess.h"
#include "script/GameFolder.h"
#include "script/ScriptName.h"
#include "script/TokenReader.h"

namespace gq {

namespace {

enum class TCommand { Set, Wait, Name, ComMaxFps, Unknown };

bool EqualsUpper(std::string_view token, std::string_view upper) {
  if (token.size() != upper.size()) return false;
  for (std::size_t i = 0; i < token.size(); ++i) {
    char c = token[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

// The file name of an exec's argument as the console takes it: a tab ends it as a blank does.
std::string_view TrimTabs(std::string_view text) {
  while (!text.empty() && text.front() == '\t') text.remove_prefix(1);
  return text.substr(0, text.find('\t'));
}

TCommand Classify(std::string_view token) {
  if (EqualsUpper(token, "NAME")) return TCommand::Name;
  if (EqualsUpper(token, "WAIT")) return TCommand::Wait;
  if (EqualsUpper(token, "SET") || EqualsUpper(token, "SETA")) return TCommand::Set;
  if (EqualsUpper(token, "COM_MAXFPS")) return TCommand::ComMaxFps;
  return TCommand::Unknown;
}

// An optional sign and decimal digits within the 32-bit range; nothing else.
std::optional<std::int32_t> WholeNumber(std::string_view token) {
  if (!token.empty() && token.front() == '+') {
    token.remove_prefix(1);
    if (!token.empty() && token.front() == '-') return std::nullopt;
  }
  std::int32_t value = 0;
  const char* end = token.data() + token.size();
  const auto [ptr, error] = std::from_chars(token.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::int32_t Saturate(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// Hands back to the system the pages of a file's bytes that reading has passed, so that a large
// script's frames and the whole of its bytes are never held at once. Only for bytes that belong
// to the read alone: the pages read as zeros afterwards.
class TPageReleaser {
 public:
  TPageReleaser(const char* bytes, std::size_t size) : Bytes(bytes), Size(size) {
    const std::uintptr_t page = platform::PageSize();
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(bytes);
    // Whole pages only: the first one may hold the allocator's own bookkeeping.
    Released = static_cast<std::size_t>((start + page - 1) / page * page - start);
    Page = static_cast<std::size_t>(page);
  }

  // Nothing before `offset` is needed any more.
  void Passed(std::size_t offset) {
    if (offset < Released + Step || offset > Size) return;
    const std::size_t end = Released + (offset - Released) / Page * Page;
    platform::ReleasePages(const_cast<char*>(Bytes) + Released, end - Released);
    Released = end;
  }

 private:
  static constexpr std::size_t Step = 1 << 20;
  const char* Bytes;
  std::size_t Size, Released = 0, Page = 4096;
};

enum class TReadEnd { Done, GaveUp, Next };
// Where the exec that ends a script leads: to a script to read on, to one read already (the
// reading stops), or nowhere (it is an unknown command).
enum class TExecTarget { Follow, Loop, None };
using TFollow = std::function<TExecTarget(std::string_view name, int line)>;

// The reading loop of Load, on from the frames of `result` at the frame rate `fps`. With
// `follow`, an exec that is a script's last command, its name on its line, is asked about; when
// it is to be followed, the reading ends with Next.
TReadEnd ReadCommands(TTokenReader& reader, const TReadOptions& options, TReadResult& result,
                      int& fps, TPageReleaser* releaser, const TFollow* follow = nullptr) {
  TFrameList& frames = result.Frames;
  bool pending = false;
  std::string_view token;
  for (;;) {
    if (!pending) {
      // No token read so far is in use here, so everything before the reader's place is spent.
      if (releaser) releaser->Passed(reader.Consumed());
      token = reader.ReadToken();
    }
    pending = false;
    if (token.empty()) return TReadEnd::Done;

    switch (Classify(token)) {
      case TCommand::Set:
        // The variable name that follows is read as the command.
        break;
      case TCommand::Wait: {
        token = reader.ReadToken();
        std::int32_t count = 1;
        if (const auto n = WholeNumber(token)) {
          count = *n;
        } else {
          pending = true;
        }
        if (!frames.Empty()) {
          // |count| / fps * 500 stays far inside 64 bits, so only the sum needs saturating.
          const double ms = std::nearbyint(static_cast<double>(count) / fps * 500.0);
          const std::int64_t add =
              std::max<std::int64_t>(static_cast<std::int64_t>(ms), options.MinDelay);
          const int last = frames.CfgCount() - 1;
          frames.SetDelay(last, Saturate(frames.Delay(last) + add));
        }
        break;
      }
      case TCommand::Name: {
        token = reader.ReadToken();
        // Straight into the list's buffer: no string of its own for each of a million names.
        char* name = frames.BeginName(std::min(MaxNameBytes, 3 * token.size()));
        // Only an unquoted name can hold a double quote; it is left out as a save leaves it out,
        // so that the frame is what a rewritten script reads back.
        const TScriptName read = ScriptName(token, name);
        if (read.LeftOut && options.OnQuoteLeftOut) options.OnQuoteLeftOut(reader.LineNumber());
        // A name that shows nothing is no name: its waits go to the frame before (a save
        // refuses such a frame rather than write `name ""`).
        if (read.Size == 0) {
          frames.RollBackName();
          break;
        }
        if (read.Cut && options.OnNameCut) options.OnNameCut(reader.LineNumber());
        frames.CommitName(read.Size, 0);
        break;
      }
      case TCommand::ComMaxFps:
        token = reader.ReadToken();
        if (const auto n = WholeNumber(token)) fps = *n > 0 ? *n : 1;
        break;
      case TCommand::Unknown: {
        // The console takes a tab for a blank, which the reading of names does not.
        const bool tabbed =
            token.size() > 4 && token[4] == '\t' && EqualsUpper(token.substr(0, 4), "EXEC");
        if (follow && (tabbed || EqualsUpper(token, "EXEC"))) {
          // Looked at ahead on a copy: an exec that is not followed is skipped as it stands.
          TTokenReader ahead = reader;
          const int line = reader.LineNumber();
          std::string_view name = tabbed ? TrimTabs(token.substr(4)) : std::string_view();
          bool onItsLine = true;
          // Tabs alone between blanks are no argument to the console.
          while (name.empty() && onItsLine) {
            const std::string_view next = ahead.ReadToken();
            if (next.empty()) break;
            onItsLine = ahead.LineNumber() == line;
            name = TrimTabs(next);
          }
          if (!name.empty() && onItsLine && ahead.ReadToken().empty()) {
            const TExecTarget target = (*follow)(name, line);
            if (target == TExecTarget::Loop) return TReadEnd::Done;
            if (target == TExecTarget::Follow) return TReadEnd::Next;
          }
        }
        const TUnknownCommand command{ShownToken(token), reader.LineNumber()};
        if (!result.IgnoreUnknown) {
          result.IgnoreUnknown =
              options.AskIgnoreUnknown ? options.AskIgnoreUnknown(command) : true;
          if (!result.IgnoreUnknown) {
            frames.Clear();
            result.GaveUp = true;
            return TReadEnd::GaveUp;
          }
        }
        if (options.OnSkipped) options.OnSkipped(command);
        reader.SkipCommand();
        break;
      }
    }
  }
}

// The end of a read that was not given up: the last frame, whose delay no wait follows in a
// written script, is shown for at least MinDelay.
void RaiseLastDelay(TReadResult& result, const TReadOptions& options) {
  if (result.Frames.Empty()) return;
  TFrameList& frames = result.Frames;
  const int last = frames.CfgCount() - 1;
  if (frames.Delay(last) < options.MinDelay) frames.SetDelay(last, options.MinDelay);
}

// Room for the frames of `bytes` before reading them, so that a large script's lists do not grow
// step by step. Saved scripts take well over 16 bytes a frame and names are shorter than their
// lines; a script beyond that grows the lists as it goes. Reserved pages that stay unused are
// never touched, so they cost address space, not memory.
void ReserveFor(TFrameList& frames, std::string_view bytes) {
  frames.Reserve(bytes.size() / 16, bytes.size());
}

TReadResult ReadBytes(std::string_view bytes, const TReadOptions& options,
                      TPageReleaser* releaser) {
  TReadResult result;
  ReserveFor(result.Frames, bytes);
  TTokenReader reader(bytes);
  int fps = AnimFPS;
  if (ReadCommands(reader, options, result, fps, releaser) == TReadEnd::Done)
    RaiseLastDelay(result, options);
  return result;
}

// Reads the part of a file read before a failure described by `message` on into `result`:
// throws TScriptReadError with the frames read, unless the user gives up first.
void ReadBytesBeforeError(std::string_view bytes, const std::string& message,
                          const TReadOptions& options, TPageReleaser* releaser, TReadResult& result,
                          int fps) {
  TTokenReader reader(bytes, /*truncated=*/true);
  try {
    // An empty pair of quotes where a command belongs ends the reading before the failure.
    if (ReadCommands(reader, options, result, fps, releaser) == TReadEnd::Done)
      RaiseLastDelay(result, options);
  } catch (const TTokenReader::TReadStop&) {
    throw TScriptReadError(message, std::move(result.Frames));
  }
}

}  // namespace

std::string ShownToken(std::string_view token) {
  if (token.size() <= ShownTokenLength) return std::string(token);
  return std::string(token.substr(0, ShownTokenLength)) + "...";
}

TReadResult ReadScript(std::string_view bytes, const TReadOptions& options) {
  return ReadBytes(bytes, options, nullptr);
}

namespace {

// The file the game runs for `exec NAME` in a chain whose first script is in `folder`: a bare
// name beside it; a path through folders from `root`, the game's script folder, when known.
// When it is not, the path's own depth places the root above `folder`, and only a path whose
// folders come back down to `folder` itself is taken (and fixes `root` for the rest of the
// chain): any other depth could reach any folder of the disk. Nothing for a path the console does
// not open: through a folder with no name, ".", "..", or from a disk's root.
std::optional<std::string> ExecTarget(const std::string& folder, std::optional<std::string>& root,
                                      std::string_view name) {
  std::string path(name);
  // The game takes either slash for a folder's end.
  for (char& c : path)
    if (c == '\\') c = '/';
  // The console adds the extension to a name that has none.
  if (path.find('.', path.rfind('/') + 1) == std::string::npos) path += ".cfg";
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return folder + path;
  std::string problem;
  const std::string folders = path.substr(0, slash);
  if (CleanGameFolder(folders, problem) != folders) return std::nullopt;
  if (root) return *root + path;
  const std::optional<std::string> above = FolderAbove(folder, ExecFolderDepth(path));
  platform::TFileStatus here, there;
  if (!above || platform::StatusOf(folder.empty() ? "." : folder, here) != 0 ||
      platform::StatusOf(*above + folders, there) != 0 || !(here.Id == there.Id))
    return std::nullopt;
  root = above;
  return *root + path;
}

}  // namespace

TReadResult ReadScriptBeforeError(std::string_view bytes, const std::string& message,
                                  const TReadOptions& options) {
  TReadResult result;
  ReserveFor(result.Frames, bytes);
  ReadBytesBeforeError(bytes, message, options, nullptr, result, AnimFPS);
  return result;
}

TReadResult LoadScript(const std::string& path, const TReadOptions& options) {
  TReadResult result;
  const std::string folder = path.substr(0, platform::FileNameStart(path));
  std::optional<std::string> root;
  if (options.GameFolder)
    root = FolderAbove(folder, ExecFolderDepth(GameFolderPrefix(*options.GameFolder)));
  std::vector<platform::TFileId> read;
  std::string current = path;
  std::string target;
  bool toldFromRoot = false;
  int fps = AnimFPS;
  for (;;) {
    // Known by the file itself, so that no other name of a script read already reads it again.
    // (A first script given as a link is known by what it leads to as well.)
    if (platform::TEntry entry; platform::EntryOf(current, entry) == 0) read.push_back(entry.Id);
    if (platform::TFileStatus status; platform::StatusOf(current, status) == 0)
      read.push_back(status.Id);
    const TFollow follow = [&](std::string_view name, int line) {
      if (name.size() > MaxExecPath) {
        // The console cuts the name and runs a file that is not this one.
        if (options.OnExecTooLong) options.OnExecTooLong({current, line, std::string(name)});
        return TExecTarget::None;
      }
      const std::optional<std::string> found = ExecTarget(folder, root, name);
      if (!found) return TExecTarget::None;
      target = *found;
      platform::TEntry entry;
      if (platform::EntryOf(target, entry) != 0 || entry.Kind == platform::TEntryKind::Missing)
        return TExecTarget::None;
      if (std::find(read.begin(), read.end(), entry.Id) != read.end()) {
        if (options.OnExecLoop) options.OnExecLoop({current, line, target});
        return TExecTarget::Loop;
      }
      // A device or a FIFO never ends or never starts, a link may lead anywhere, and a huge file
      // is no script: none of them is read as a part of the animation.
      std::string notRead;
      if (entry.Kind != platform::TEntryKind::Regular)
        notRead = "it is not a regular file";
      else if (entry.Size > MaxChainedScriptBytes)
        notRead = "it is larger than " + std::to_string(MaxChainedScriptBytes >> 20) +
                  " MiB, more than a script of a chain is read";
      if (!notRead.empty()) {
        if (options.OnExecNotRead) options.OnExecNotRead({current, line, target}, notRead);
        return TExecTarget::None;
      }
      // The game stops at the first; the rest of the chain is no more wrong than that.
      if (options.GameFolder && !options.GameFolder->empty() && ExecFolderDepth(name) == 0 &&
          !toldFromRoot && options.OnExecFromRoot) {
        toldFromRoot = true;
        options.OnExecFromRoot({current, line, std::string(name)});
      }
      if (!result.ExecFolder) {
        const std::string_view path = name.substr(0, name.find_last_of("/\\") + 1);
        std::string problem;
        result.ExecFolder = CleanGameFolder(path, problem).value_or(std::string());
      }
      return TExecTarget::Follow;
    };

    TFileBytes file;
    try {
      file = ReadFileBytes(current);
    } catch (const TFileError& error) {
      throw TScriptReadError(error.what(), std::move(result.Frames));
    } catch (const std::bad_alloc&) {
      throw TScriptMemoryError(FileErrorMessage("read", current, ENOMEM));
    }
    result.Scripts.push_back({current, file.Size});
    TReadEnd end;
    try {
      // The file's bytes are this read's alone: their pages go back as the reading passes them.
      TPageReleaser releaser(file.Data.get(), file.Size);
      // Later scripts of a chain let the lists grow as they go.
      if (result.Scripts.size() == 1) ReserveFor(result.Frames, file.View());
      if (file.ErrorNumber != 0) {
        ReadBytesBeforeError(file.View(), FileErrorMessage("read", current, file.ErrorNumber),
                             options, &releaser, result, fps);
        return result;
      }
      TTokenReader reader(file.View());
      end = ReadCommands(reader, options, result, fps, &releaser, &follow);
    } catch (const std::bad_alloc&) {
      // The frames read so far go with the memory they held; the caller keeps what it had.
      throw TScriptMemoryError(FileErrorMessage("read", current, ENOMEM));
    }
    if (end == TReadEnd::GaveUp) return result;
    if (end == TReadEnd::Done) {
      RaiseLastDelay(result, options);
      return result;
    }
    current = target;
    if (options.OnNextScript) options.OnNextScript(current);
  }
}

}  // namespace gq
