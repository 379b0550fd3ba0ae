#include "script/ScriptWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "model/Constants.h"
#include "script/FileAccess.h"
#include "script/ScriptError.h"
#include "script/ScriptName.h"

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

void GenerateScript(const TFrameList& frames, int gameFps, const TByteSink& sink) {
  TScriptOut out(sink);
  const int count = frames.CfgCount();
  if (count == 1) {
    out.PutNameLine(frames.Name(0));
  } else if (count > 1) {
    out.Put("set com_maxfps ");
    out.PutNumber(AnimFPS);
    out.Put("\r\n");
    for (int i = 0; i < count; ++i) {
      out.PutNameLine(frames.Name(i));
      // No wait at all for a frame shorter than half a wait unit (two names in a row in the
      // script it came from): "wait 0" reads back as a whole unit and lengthens the frame.
      if (const int waits = WaitCount(frames.Delay(i)); i + 1 < count && waits != 0) {
        out.Put("wait ");
        out.PutNumber(waits);
        out.Put("\r\n");
      }
    }
    out.Put("set com_maxfps ");
    out.PutNumber(gameFps);
    out.Put("\r\n");
  }
  out.Flush();
}

}  // namespace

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
