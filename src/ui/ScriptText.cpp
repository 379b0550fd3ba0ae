#include "ui/ScriptText.h"

#include "model/Constants.h"
#include "script/ScriptWriter.h"

namespace gq {

std::string ScriptLines(const TFrameList& frames) {
  if (frames.Empty()) return {};
  std::string script = WriteScript(frames, DefaultGameFPS);
  // Two frames or more are framed by the frame rates, a line each.
  if (frames.CfgCount() > 1) {
    script.erase(0, script.find("\r\n") + 2);
    script.erase(script.rfind("\r\n", script.size() - 3) + 2);
  }
  if (const int waits = WaitCount(frames.Delay(frames.CfgCount() - 1)); waits != 0)
    script += "wait " + std::to_string(waits) + "\r\n";
  std::string text;
  text.reserve(script.size());
  for (char c : script)
    if (c != '\r') text += c;
  return text;
}

}  // namespace gq
