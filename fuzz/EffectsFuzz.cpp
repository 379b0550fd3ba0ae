// Any name and any option values, through an effect and the writer: the frames hold no byte a
// script cannot keep, their written script makes the console run exactly their commands and
// reads back to the same frames, and an effect that makes no frames says why.
//
// The input is the effect's number, then fields split at NUL: the name in caret codes, then the
// text of each option in the order of TEffectOption; a field that is missing or refused keeps
// the option's default.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/FrameList.h"
#include "model/Names.h"
#include "model/effects/Effects.h"
#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "support/ConsoleModel.h"

using namespace gq;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// More sparkle frames than this only make each run slower, not different.
constexpr int MaxFuzzFrames = 500;
constexpr int MaxFuzzRepeats = 5;

// What a frame's delay reads back as once written: whole wait units of 500 / 30 ms.
std::int64_t ReadBackDelay(std::int32_t delay, int minDelay) {
  const double waits = std::nearbyint(30 / 500.0 * delay);
  const auto ms = static_cast<std::int64_t>(std::nearbyint(waits / 30 * 500.0));
  return ms < minDelay ? minDelay : ms;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto& table = EffectTable();
  const TEffectInfo& info = table[data[0] % table.size()];
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto field = [&rest]() -> std::string_view {
    const std::size_t end = rest.find('\0');
    const std::string_view f = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return f;
  };

  const std::string name(field());
  TEffectOptions options;
  for (int i = 0; i < EffectOptionCount && !rest.empty(); ++i) {
    const auto option = static_cast<TEffectOption>(i);
    TEffectOptions candidate = options;
    if (!SetEffectOption(candidate, option, field())) options = candidate;
  }
  if (options.Frames > MaxFuzzFrames) options.Frames = MaxFuzzFrames;
  // Repeats of the same frames add nothing a few of them do not.
  for (int* repeats : {&options.Rounds, &options.HoldEach, &options.Blink})
    if (*repeats > MaxFuzzRepeats) *repeats = MaxFuzzRepeats;

  const TEffectResult result = MakeEffect(info.Kind, StrToCol(name), options);
  Check(result.Frames.empty() != result.Error.empty());
  if (result.Frames.empty()) return 0;

  TFrameList frames;
  frames.InsertFrames(0, result.Frames);
  for (int i = 0; i < frames.CfgCount(); ++i)
    for (const char c : frames.Name(i)) Check(!IsLineBreakingByte(static_cast<unsigned char>(c)));

  const std::string script = WriteScript(frames, DefaultGameFPS);
  Check(console::Mismatch(script, frames, DefaultGameFPS).empty());

  const TReadOptions readOptions;
  const TReadResult back = ReadScript(script, readOptions);
  Check(back.Frames.CfgCount() == frames.CfgCount() && !back.IgnoreUnknown);
  for (int i = 0; i < frames.CfgCount(); ++i) {
    Check(back.Frames.Name(i) == frames.Name(i));
    if (i + 1 < frames.CfgCount())
      Check(back.Frames.Delay(i) == ReadBackDelay(frames.Delay(i), readOptions.MinDelay));
  }
  return 0;
}
