/*
 * Keeps the ranges of the whole-number options in one place and checks options against them. Text
 * goes through ParseWhole, which stops at the ends of int instead of failing; the caller then
 * clamps the number, as ReadHeldDelay does, or refuses it with OutOfBounds. CheckOptions tests a
 * filled-in TEffectOptions, looks only at the options the effect takes, and returns the first
 * complaint it meets.
 */
#include <charconv>
#include <limits>
#include <utility>

#include "model/Constants.h"
#include "model/FrameList.h"
#include "model/Names.h"
#include "model/effects/EffectMaker.h"

namespace gq {

namespace effects {

int HoldDelay(int delay) { return std::clamp(delay, ComputeMinDelay(AnimFPS), MaxDelay); }

std::optional<int> ParseWhole(std::string_view text) {
  int value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so "12a" is refused. For a number too large, from_chars still
  // moves ptr past all its digits, so "99999999999" gets by this test and becomes the largest int
  // below.
  if (text.empty() || ptr != end) return std::nullopt;
  if (error == std::errc::result_out_of_range)
    return text[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  if (error != std::errc()) return std::nullopt;
  return value;
}

std::string OutOfBounds(const std::string& name, const TEffectBounds& b, std::string_view text) {
  // The largest int as Max stands for no upper bound, as Width has it, so the message names the
  // minimum alone.
  if (b.Max == std::numeric_limits<int>::max())
    return name + " must be at least " + std::to_string(b.Min) + ", not " + Quoted(text);
  return name + " must be a whole number from " + std::to_string(b.Min) + " to " +
         std::to_string(b.Max) + ", not " + Quoted(text);
}

std::optional<std::string> CheckOptions(TEffectKind kind, const TEffectOptions& o) {
  using enum TEffectOption;
  if (EffectTakes(kind, Palette))
    if (auto error = PaletteError(o.Palette)) return error;
  if (EffectTakes(kind, Color) && o.Color && (*o.Color < 0 || *o.Color > 9))
    return "color " + std::to_string(*o.Color) + " is not 0 to 9";
  // An unset Width or Frames is entered as 1, which lies within its bounds, so that it passes.
  const std::pair<TEffectOption, int> numbers[] = {
      {Width, o.Width.value_or(1)}, {Gap, o.Gap},           {Frames, o.Frames.value_or(1)},
      {Rounds, o.Rounds},           {HoldEach, o.HoldEach}, {Blink, o.Blink}};
  for (const auto& [option, value] : numbers) {
    // Read without a test: an option added to the list above must also have a case in
    // EffectBounds.
    const TEffectBounds b = *EffectBounds(option);
    if (EffectTakes(kind, option) && (value < b.Min || value > b.Max))
      return OutOfBounds(EffectOptionName(option), b, std::to_string(value));
  }
  // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
  if (EffectTakes(kind, Chance) && !(o.Chance >= 0.0 && o.Chance <= 1.0))
    return "chance must be from 0 to 1";
  if (EffectTakes(kind, Cursor) && o.Cursor && IsMark(*o.Cursor))
    return "the cursor must be a character, not a colour mark";
  if (EffectTakes(kind, Cursor) && o.Cursor && IsLineBreakingByte(*o.Cursor))
    return LineBreakingCursor;
  return std::nullopt;
}

}  // namespace effects

std::optional<TEffectBounds> EffectBounds(TEffectOption option) {
  using enum TEffectOption;
  switch (option) {
    case Delay:
    case Hold:
      // Held tells SetWholeOption not to refuse a number beyond these bounds; HoldDelay clamps to
      // the same two values.
      return TEffectBounds{ComputeMinDelay(AnimFPS), MaxDelay, true};
    case Width:
      // A window wider than a name can be is refused by the frame length, with its own message.
      return TEffectBounds{1, std::numeric_limits<int>::max(), false};
    case Gap:
      return TEffectBounds{0, MaxEffectGap, false};
    case Frames:
    case Rounds:
    case HoldEach:
      return TEffectBounds{1, MaxEffectFrames, false};
    case Blink:
      return TEffectBounds{0, MaxEffectFrames, false};
    default:
      return std::nullopt;
  }
}

// A number too long for an int still gives a delay: ParseWhole stops at the end of int and
// HoldDelay brings that to MaxDelay.
std::optional<int> ReadHeldDelay(std::string_view text) {
  const auto value = effects::ParseWhole(text);
  if (!value) return std::nullopt;
  return effects::HoldDelay(*value);
}

}  // namespace gq
