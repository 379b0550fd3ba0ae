#include "script/ScriptWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "model/Constants.h"
#include "platform/FileSystem.h"
#include "script/FileAccess.h"
#include "script/GameFolder.h"
#include "script/ScriptError.h"
#include "script/ScriptName.h"
#include "script/ScriptSize.h"

namespace gq {

namespace {

// Gathers the script in a fixed buffer and hands each full buffer on, so that a save streams a
// list of any size to the file without holding the whole script in memory.
class TScriptOut {
 public:
  explicit TScriptOut(const TByteSink& sink) : Sink(sink) {}
  TScriptOut(const TScriptOut&) = delete;
  TScriptOut& operator=(const TScriptOut&) = delete;

  void Put(std::string_view bytes) {
    if (bytes.size() > sizeof Buffer - Used) {
      Flush();
      if (bytes.size() > sizeof Buffer) {
        Sink(bytes);
        return;
      }
    }
    std::memcpy(Buffer + Used, bytes.data(), bytes.size());
    Used += bytes.size();
  }

  void PutNumber(long long value) {
    char digits[24];
    Put({digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr -
                                          digits)});
  }

  // The name between its quotes, without the bytes that would end the argument or the line, and
  // short enough that the game's console never runs a part of it as a command of its own.
  void PutNameLine(std::string_view name) {
    Put("name \"");
    Put({NameBuffer, ScriptName(name, NameBuffer).Size});
    Put("\"\r\n");
  }

  void Flush() {
    if (Used > 0) Sink({Buffer, Used});
    Used = 0;
  }

 private:
  const TByteSink& Sink;
  std::size_t Used = 0;
  char Buffer[64 * 1024];
  char NameBuffer[MaxNameBytes];
};

// A frame whose name shows nothing would be written `name ""`: the game would set an empty name
// that the grid never showed, and reading the script back would lose the frame. Such a frame is
// refused before a byte is written, so that no file is touched. `what` names the file.
void CheckNames(const TFrameList& frames, const std::string& what) {
  for (int i = 0; i < frames.CfgCount(); ++i) {
    if (ShowsNothing(frames.Name(i)))
      throw TFileError("Cannot write " + what + ": the name of frame " + std::to_string(i + 1) +
                       " shows nothing");
  }
}

// The lines of frames [first, first + count) of a list of `total`: with the animation's frame
// rate before them when `head`, and after them the game's frame rate when `tail`, else the line
// that runs the next part when `exec` is given. A frame's wait goes with it, whatever part it
// ends.
struct TLines {
  int First = 0;
  int Count = 0;
  bool Head = false;
  bool Tail = false;
  std::string Exec;
};

void GenerateLines(const TFrameList& frames, const TLines& lines, int gameFps,
                   const TByteSink& sink) {
  TScriptOut out(sink);
  const int total = frames.CfgCount();
  if (lines.Head) {
    out.Put("set com_maxfps ");
    out.PutNumber(AnimFPS);
    out.Put("\r\n");
  }
  for (int i = lines.First; i < lines.First + lines.Count; ++i) {
    out.PutNameLine(frames.Name(i));
    // No wait at all for a frame shorter than half a wait unit (two names in a row in the
    // script it came from): "wait 0" reads back as a whole unit and lengthens the frame.
    if (const int waits = WaitCount(frames.Delay(i)); i + 1 < total && waits != 0) {
      out.Put("wait ");
      out.PutNumber(waits);
      out.Put("\r\n");
    }
  }
  if (lines.Tail) {
    out.Put("set com_maxfps ");
    out.PutNumber(gameFps);
    out.Put("\r\n");
  } else if (!lines.Exec.empty()) {
    out.Put("exec ");
    out.Put(lines.Exec);
    out.Put("\r\n");
  }
  out.Flush();
}

// One frame is its name line alone; more are framed by the two frame rates.
void GenerateScript(const TFrameList& frames, int gameFps, const TByteSink& sink) {
  const int count = frames.CfgCount();
  GenerateLines(frames, {0, count, count > 1, count > 1, {}}, gameFps, sink);
}

TLines PartLines(const std::vector<TScriptPart>& parts, std::size_t part, const TPartNames& names) {
  const bool last = part + 1 == parts.size();
  return {parts[part].First, parts[part].Count, part == 0, last,
          last ? std::string() : names.ExecArgument(static_cast<int>(part) + 2)};
}

std::uint64_t ExecLineBytes(const TPartNames& names, int part) {
  return 7 + names.ExecArgument(part).size();
}

}  // namespace

void CheckScriptNames(const TFrameList& frames, const std::string& what) {
  CheckNames(frames, what);
}

int WaitCount(int delay) {
  // The system's own evaluation order; exact for every delay up to 5,000,000 ms.
  return static_cast<int>(std::nearbyint(static_cast<double>(AnimFPS) / 500.0 * delay));
}

std::string WriteScript(const TFrameList& frames, int gameFps) {
  CheckNames(frames, "the script");
  std::string script;
  script.reserve(64 + frames.BufferBytes() - frames.DeadBytes() +
                 32 * static_cast<std::size_t>(frames.CfgCount()));
  GenerateScript(frames, gameFps, [&script](std::string_view bytes) { script += bytes; });
  return script;
}

std::string SaveScript(const std::string& path, const TFrameList& frames, int gameFps) {
  CheckNames(frames, "\"" + path + "\"");
  return ReplaceFile(path, [&](const TByteSink& sink) { GenerateScript(frames, gameFps, sink); });
}

TPartNames::TPartNames(const std::string& firstPath, int set, std::string gameFolder)
    : FGameFolder(std::move(gameFolder)), NameSet(set) {
  const std::size_t nameStart = platform::FileNameStart(firstPath);
  Folder = firstPath.substr(0, nameStart);
  const std::string name = firstPath.substr(nameStart);
  // A leading dot starts a hidden file's name, not an extension.
  const std::size_t dot = name.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot > 0;
  Stem = hasExtension ? name.substr(0, dot) : name;
  FirstExtension = hasExtension ? name.substr(dot) : std::string();
  // The console's exec puts ".cfg" after a name that has no extension.
  Extension = hasExtension ? FirstExtension : ".cfg";
}

std::string TPartNames::FileName(int part) const {
  if (part == 1) return Stem + FirstExtension;
  std::string name = Stem + "_" + std::to_string(part);
  if (NameSet > 0) name += static_cast<char>('a' + NameSet);
  return name + Extension;
}

std::string TPartNames::Path(int part) const { return Folder + FileName(part); }

std::string TPartNames::ExecPath(int part) const {
  return GameFolderPrefix(FGameFolder) + FileName(part);
}

std::string TPartNames::GamePlace() const {
  return FGameFolder.empty() ? "the game's script folder itself"
                             : "the game's subfolder " + FGameFolder + "/";
}

std::string TPartNames::ExecArgument(int part) const {
  const std::string name = ExecPath(part);
  // "/*" and "*/" open and close a comment of the console's, as "//" does.
  bool quote = name.find(';') != std::string::npos || name.find("//") != std::string::npos ||
               name.find("/*") != std::string::npos || name.find("*/") != std::string::npos;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    quote = quote || byte <= ' ' || byte >= 0x7f;
  }
  return quote ? "\"" + name + "\"" : name;
}

std::string TPartNames::ChainProblem(int parts) const {
  if (parts < 2) return {};
  // A backslash would be taken for the end of a folder's name.
  if (FileName(parts).find_first_of("\"\r\n\\") != std::string::npos)
    return "the game's console cannot run a script whose name holds a double quote, a backslash "
           "or a line break";
  if (const std::string last = ExecPath(parts); last.size() > MaxExecPath)
    return "the game's console takes at most " + std::to_string(MaxExecPath) +
           " characters of a script's path after exec, and \"" + last + "\" has " +
           std::to_string(last.size());
  return {};
}

std::optional<TPartNames::TPartOfName> TPartNames::PartOfName(std::string_view name) const {
  if (!name.starts_with(Stem + "_") || !name.ends_with(Extension)) return std::nullopt;
  std::string_view middle =
      name.substr(Stem.size() + 1, name.size() - Stem.size() - 1 - Extension.size());
  TPartOfName result;
  if (!middle.empty() && middle.back() >= 'b' && middle.back() < 'a' + Sets) {
    result.Set = middle.back() - 'a';
    middle.remove_suffix(1);
  }
  if (middle.empty() || middle.size() > 9 || middle.front() == '0') return std::nullopt;
  for (const char c : middle) {
    if (c < '0' || c > '9') return std::nullopt;
    result.Part = result.Part * 10 + (c - '0');
  }
  if (result.Part < 2) return std::nullopt;
  return result;
}

std::vector<TScriptPart> SplitScript(const TFrameList& frames, int gameFps, std::uint64_t partBytes,
                                     const TPartNames& names) {
  const int count = frames.CfgCount();
  if (count < 2) return {{0, count, ScriptBytes(frames, gameFps)}};
  const std::uint64_t tail = RateLineBytes(gameFps);
  std::vector<TScriptPart> parts;
  TScriptPart part{0, 0, RateLineBytes(AnimFPS)};
  // The console takes a part's exec line up to its CR and runs it: the LF and the line end the
  // console added to the part stay pending behind the parts after it, until the last has run.
  const auto room = [&] {
    const std::uint64_t pending = PendingPerPart * parts.size();
    return partBytes > pending ? partBytes - pending : 0;
  };
  // What the part being filled needs after frame i: the game's rate after the last frame, else
  // the line that runs the part after it.
  std::uint64_t exec = ExecLineBytes(names, 2);
  const auto end = [&](int i) { return i + 1 == count ? tail : exec; };
  for (int i = 0; i < count; ++i) {
    const std::uint64_t lines =
        NameLineBytes(frames.Name(i)) + (i + 1 < count ? WaitLineBytes(frames.Delay(i)) : 0);
    if (part.Bytes + lines + end(i) > room() && part.Count > 0) {
      part.Bytes += exec;
      parts.push_back(part);
      part = {i, 0, 0};
      exec = ExecLineBytes(names, static_cast<int>(parts.size()) + 2);
    }
    if (part.Bytes + lines + end(i) > room())
      throw TFileError(FileErrorMessage(
          "write", names.Path(1),
          "frame " + std::to_string(i + 1) + " needs " +
              std::to_string(part.Bytes + lines + end(i)) +
              " bytes with the commands around it in a part, and a part holds at most " +
              std::to_string(room())));
    part.Bytes += lines;
    ++part.Count;
  }
  part.Bytes += tail;
  parts.push_back(part);
  return parts;
}

std::string WriteScriptPart(const TFrameList& frames, int gameFps,
                            const std::vector<TScriptPart>& parts, std::size_t part,
                            const TPartNames& names) {
  CheckNames(frames, "the script");
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(parts[part].Bytes));
  GenerateLines(frames, PartLines(parts, part, names), gameFps,
                [&bytes](std::string_view piece) { bytes += piece; });
  return bytes;
}

void WriteScriptPart(const TFrameList& frames, int gameFps, const std::vector<TScriptPart>& parts,
                     std::size_t part, const TPartNames& names,
                     const std::function<void(std::string_view)>& sink) {
  GenerateLines(frames, PartLines(parts, part, names), gameFps, sink);
}

bool IsLaterPart(std::string_view bytes, const TPartNames& names, int part) {
  // A whole number as the writer prints one.
  const auto digits = [](std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    if (text.empty() || text.size() > 10 || (text.front() == '0' && text.size() > 1)) return false;
    for (const char c : text)
      if (c < '0' || c > '9') return false;
    return true;
  };
  bool named = false;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find("\r\n");
    if (end == std::string_view::npos) return false;
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 2);
    if (line.starts_with("name \"") && line.ends_with('"') && line.size() > 7) {
      if (line.substr(6, line.size() - 7).find_first_of("\"\r\n") != std::string_view::npos)
        return false;
      named = true;
      continue;
    }
    if (line.starts_with("wait ") && named && digits(line.substr(5))) continue;
    // The last line, after at least one name: what runs after this part.
    if (!named || !bytes.empty()) return false;
    if (line.starts_with("set com_maxfps ")) return digits(line.substr(15));
    if (!line.starts_with("exec ")) return false;
    std::string_view argument = line.substr(5);
    if (argument.size() > 2 && argument.front() == '"' && argument.back() == '"')
      argument = argument.substr(1, argument.size() - 2);
    const std::size_t slash = argument.find_last_of("/\\");
    return argument.substr(slash == std::string_view::npos ? 0 : slash + 1) ==
           names.FileName(part + 1);
  }
  return false;
}

void BackupScript(const std::string& path) {
  try {
    const TFileBytes original = ReadFileBytes(path);
    if (original.ErrorNumber != 0) return;
    ReplaceFile(path + ".bak", original.View(), FilePermissions(path).value_or(0666));
  } catch (const TFileError&) {
    // A copy that cannot be made is not reported: the save it guards goes ahead.
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace gq
