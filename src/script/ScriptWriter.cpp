#include "script/ScriptWriter.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>

#include "model/Constants.h"
#include "script/FileAccess.h"
#include "script/ScriptError.h"

namespace gq {

namespace {

void AppendNumber(std::string& out, long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void AppendNameLine(std::string& out, const std::string& name) {
  out += "name \"";
  std::size_t from = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '"' || c == '\r' || c == '\n') {
      out.append(name, from, i - from);
      from = i + 1;
    }
  }
  out.append(name, from, name.size() - from);
  out += "\"\r\n";
}

}  // namespace

int WaitCount(int delay) {
  // The system's own evaluation order; exact for every delay up to 5,000,000 ms.
  return static_cast<int>(std::nearbyint(static_cast<double>(AnimFPS) / 500.0 * delay));
}

std::string WriteScript(const TFrameList& frames, int gameFps) {
  std::string out;
  const int count = frames.CfgCount();
  if (count == 0) return out;
  if (count == 1) {
    AppendNameLine(out, frames[0].Name);
    return out;
  }

  std::size_t size = 64;
  for (const TCfg& frame : frames.Frames()) size += frame.Name.size() + 24;
  out.reserve(size);

  out += "set com_maxfps ";
  AppendNumber(out, AnimFPS);
  out += "\r\n";
  for (int i = 0; i < count; ++i) {
    AppendNameLine(out, frames[i].Name);
    if (i + 1 < count) {
      out += "wait ";
      AppendNumber(out, WaitCount(frames[i].Delay));
      out += "\r\n";
    }
  }
  out += "set com_maxfps ";
  AppendNumber(out, gameFps);
  out += "\r\n";
  return out;
}

void SaveScript(const std::string& path, const TFrameList& frames, int gameFps) {
  ReplaceFile(path, WriteScript(frames, gameFps));
}

void BackupScript(const std::string& path) {
  try {
    const TFileBytes original = ReadFileBytes(path);
    if (original.ErrorNumber != 0) return;
    struct stat st;
    const unsigned mode = ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0666;
    ReplaceFile(path + ".bak", original.View(), mode);
  } catch (const TFileError&) {
    // A copy that cannot be made is not reported: the save it guards goes ahead.
  }
}

}  // namespace gq
