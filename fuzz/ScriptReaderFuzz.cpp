// Any bytes, read as a script, must give frames that keep the reader's promises, and any frame
// list written out must read back to the same names, and every reading must agree frame by frame
// with a plain reference reader; nothing may crash or take superlinear time.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/FrameList.h"
#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "support/ConsoleModel.h"
#include "support/ReferenceReader.h"

using namespace gq;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The frames of `frames` as they come back from their written script: every name written, in
// order, no line that the game's console would split, and nothing run but the frames' commands.
// Returns the script.
std::string CheckRoundTrip(const TFrameList& frames) {
  const std::string script = WriteScript(frames, 125);
  Check(console::Mismatch(script, frames, 125).empty());

  // Only the format's own lines, each ended by CR LF.
  std::vector<std::string_view> names;
  std::size_t from = 0;
  while (from < script.size()) {
    const std::size_t end = script.find("\r\n", from);
    Check(end != std::string::npos && end + 2 - from <= 1023);
    const std::string_view line(script.data() + from, end - from);
    Check(line.find_first_of("\r\n") == std::string_view::npos);
    const bool isName = line.starts_with("name \"") && line.size() >= 7 && line.back() == '"' &&
                        line.find('"', 6) == line.size() - 1;
    Check(isName || line.starts_with("wait ") || line.starts_with("set com_maxfps "));
    if (isName && line.size() > 7) names.push_back(line.substr(6, line.size() - 7));
    from = end + 2;
  }

  const TReadResult read = ReadScript(script, TReadOptions{});
  Check(!read.IgnoreUnknown && !read.GaveUp);
  Check(static_cast<std::size_t>(read.Frames.CfgCount()) == names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    Check(read.Frames.Name(static_cast<int>(i)) == names[i]);
  return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Skip or give up at unknown commands, as the first byte says.
  TReadOptions options;
  const bool skip = size == 0 || (data[0] & 1) != 0;
  int asked = 0;
  options.AskIgnoreUnknown = [&](const TUnknownCommand& c) {
    Check(!c.Token.empty() && c.Line >= 1);
    ++asked;
    return skip;
  };
  const TReadResult result = ReadScript(bytes, options);
  Check(asked <= 1);

  // Frame by frame and delay by delay, what a plain reading of the rules gives.
  const reference::TRefResult expected =
      reference::RefRead(std::string(bytes), {options.MinDelay, skip});
  Check(result.Frames.CfgCount() == static_cast<int>(expected.Frames.size()));
  for (int i = 0; i < result.Frames.CfgCount(); ++i) {
    const auto& want = expected.Frames[static_cast<std::size_t>(i)];
    Check(result.Frames.Delay(i) == want.Delay && result.Frames.Name(i) == want.Name);
  }
  Check(result.GaveUp == expected.GaveUp && result.IgnoreUnknown == expected.IgnoreUnknown &&
        asked == expected.Asked);
  Check(!result.GaveUp || result.Frames.Empty());
  for (int i = 0; i < result.Frames.CfgCount(); ++i) {
    Check(result.Frames.Delay(i) >= 0);
    // Caret-code text: no colour mark bytes, never a line break nor a double quote.
    for (const char c : result.Frames.Name(i))
      Check(static_cast<unsigned char>(c) > 9 && c != '\n' && c != '\r' && c != '"');
  }
  if (!result.Frames.Empty())
    Check(result.Frames.Delay(result.Frames.CfgCount() - 1) >= options.MinDelay);
  // Rewriting a rewritten script changes nothing.
  const std::string script = CheckRoundTrip(result.Frames);
  Check(WriteScript(ReadScript(script, TReadOptions{}).Frames, 125) == script);

  // The bytes as names of their own, split at NUL: any byte at all reaches the writer, which
  // refuses a name that shows nothing.
  TFrameList names;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= size && names.CfgCount() < 1000; ++i) {
    if (i == size || data[i] == 0) {
      const TCfg frame{static_cast<std::int32_t>(i), std::string(bytes.substr(start, i - start))};
      start = i + 1;
      if (!reference::RefNormalName(frame.Name).empty()) {
        names.Append(frame);
        continue;
      }
      TFrameList blank;
      blank.Append(frame);
      bool refused = false;
      try {
        WriteScript(blank, 125);
      } catch (const TFileError&) {
        refused = true;
      }
      Check(refused);
    }
  }
  CheckRoundTrip(names);
  return 0;
}
