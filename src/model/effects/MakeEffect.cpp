#include <algorithm>
#include <random>

#include "model/Names.h"
#include "model/effects/EffectMaker.h"

namespace gq {

namespace effects {

std::string TooManyFrames(std::int64_t frames, const char* maker) {
  return std::string(maker) + " would make " + std::to_string(frames) + " frames; at most " +
         std::to_string(MaxEffectFrames) + " go in at once";
}

}  // namespace effects

namespace {

using namespace effects;

std::string TooLong(int chars) {
  return "a frame would have " + std::to_string(chars) + " characters; a name holds at most " +
         std::to_string(MaxEffectNameChars);
}

// A "^" character directly before a digit character of its own colour is written as the two bytes,
// which the game (and every reader) takes for a colour code: the frame would not show what the
// effect made. Returns that digit.
std::optional<unsigned char> DigitAfterCaret(const TCells& frame) {
  for (std::size_t i = 0; i + 1 < frame.size(); ++i)
    if (frame[i].Char == '^' && IsDigit(frame[i + 1].Char) && frame[i].Color == frame[i + 1].Color)
      return frame[i + 1].Char;
  return std::nullopt;
}

}  // namespace

TEffectResult MakeEffect(TEffectKind kind, std::string_view source, const TEffectOptions& options,
                         const TProgress& progress) {
  TEffectResult result;
  if (const auto error = CheckOptions(kind, options)) {
    result.Error = *error;
    return result;
  }
  const TCells src = CellsOf(source);
  if (src.empty()) {
    result.Error = NoVisibleCharacter;
    return result;
  }
  result.Seed = options.Seed ? *options.Seed : std::random_device{}();
  // A frame longer than a name can be is refused before thousands of frames are built.
  const TEffectMaker& maker = MakerOf(kind);
  if (const auto chars = maker.FixedChars ? maker.FixedChars(options) : std::nullopt;
      chars.value_or(0) > MaxEffectNameChars) {
    result.LongestChars = *chars;
    result.Error = TooLong(result.LongestChars);
    return result;
  }
  if (const std::int64_t count = maker.Count(src, options); count > MaxEffectFrames) {
    result.Error = TooManyFrames(count, "the effect");
    return result;
  }

  TMaking making(progress);
  TEffectRun run{result.Seed, making};
  const std::vector<TCells> cells = maker.Make(src, options, run);
  if (!making.HasTotal()) making.SetTotal(static_cast<std::int64_t>(cells.size()));

  const int delay = HoldDelay(options.Delay);
  result.Frames.reserve(cells.size());
  std::optional<unsigned char> joined;
  for (const TCells& frame : cells) {
    if (making.Stopped() || !making.Step()) break;
    if (!joined) joined = DigitAfterCaret(frame);
    result.Frames.push_back({delay, NameOf(frame)});
    const int chars = static_cast<int>(frame.size());
    const int bytes = static_cast<int>(result.Frames.back().Name.size());
    result.LongestChars = std::max(result.LongestChars, chars);
    result.LongestName = std::max(result.LongestName, bytes);
  }
  if (making.Stopped()) {
    TEffectResult stopped;
    stopped.Stopped = true;
    stopped.Seed = result.Seed;
    stopped.Error = "stopped before all the frames were made";
    return stopped;
  }
  if (maker.Finish) maker.Finish(result, src, options);
  for (const TCfg& frame : result.Frames) result.TotalDuration += frame.Delay;

  // A name the editor could not hold is refused whole rather than cut.
  if (result.LongestChars > MaxEffectNameChars) {
    result.Error = TooLong(result.LongestChars);
    result.Frames.clear();
  } else if (joined) {
    result.Error = "a frame would show \"^" + std::string(1, static_cast<char>(*joined)) +
                   "\" in one colour, which the game reads as a colour code";
    result.Frames.clear();
  }
  // One frame is a still name by intent (a static gradient, say).
  if (result.Frames.size() > 1 && std::all_of(cells.begin(), cells.end(), [&](const TCells& frame) {
        return DrawnAlike(frame, cells.front());
      }))
    result.Warning = SameFrames;
  // The box shows the total beside the frame count: no frames last no time.
  if (result.Frames.empty()) result.TotalDuration = 0;
  return result;
}

}  // namespace gq
