/*
 * Turns effect options into text and back, and option values into their names and back.
 * SetEffectOption chooses a parser by option and returns nothing on success or a message on
 * refusal; the parsers here store a value only once it has passed. EffectOptionText goes the other
 * way, and the presets rely on the two agreeing when they write steps to a file and read them
 * again. Each option is judged alone here, without regard to which effect will use it.
 */
#include <charconv>
#include <limits>

#include "model/Names.h"
#include "model/effects/EffectMaker.h"

namespace gq {

namespace {

using enum TEffectOption;
using effects::Quoted;

struct TOptionName {
  TEffectOption Option;
  const char* Name;
};

// EffectOptionKey builds the keys of the presets file from these names, so renaming an option here
// also changes the key under which saved presets are looked up.
constexpr TOptionName OptionNames[] = {
    {Palette, "palette"}, {Delay, "delay"},        {Color, "color"},   {Width, "width"},
    {Bounce, "bounce"},   {Reverse, "reverse"},    {Cursor, "cursor"}, {Hold, "hold"},
    {Gap, "gap"},         {Frames, "frames"},      {Chance, "chance"}, {Seed, "seed"},
    {Rounds, "rounds"},   {HoldEach, "hold-each"}, {Blink, "blink"},
};

// Takes the whole text or nothing. Unlike ParseWhole it refuses a number out of range, so for an
// unsigned 32-bit seed both "4294967296" and "-1" give nothing.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The whole-number options, each read within its bounds.
std::optional<std::string> SetWholeOption(TEffectOptions& o, TEffectOption option,
                                          std::string_view text) {
  const std::string name = EffectOptionName(option);
  // Read without a test, so only options that have bounds may come here; the eight that
  // SetEffectOption passes on all do.
  const TEffectBounds bounds = *EffectBounds(option);
  const auto value = effects::ParseWhole(text);
  if (!value) {
    // The range is named only where leaving it is a reason for refusal, which it is not for a held
    // delay; without an upper bound there is no range to name.
    if (bounds.Held || bounds.Max == std::numeric_limits<int>::max())
      return name + " must be a whole number, not " + Quoted(text);
    return effects::OutOfBounds(name, bounds, text);
  }
  // A held option skips this test and is stored as parsed: "5" for Delay is kept as 5, and
  // EffectOptionText gives "5" back.
  if (!bounds.Held && (*value < bounds.Min || *value > bounds.Max))
    return effects::OutOfBounds(name, bounds, text);
  switch (option) {
    case Delay:
      o.Delay = *value;
      break;
    case Hold:
      o.Hold = *value;
      break;
    case Width:
      o.Width = *value;
      break;
    case Gap:
      o.Gap = *value;
      break;
    case Rounds:
      o.Rounds = *value;
      break;
    case HoldEach:
      o.HoldEach = *value;
      break;
    case Blink:
      o.Blink = *value;
      break;
    // This is Frames. A new whole-number option needs its own case above, or its value would land
    // in Frames.
    default:
      o.Frames = *value;
  }
  return std::nullopt;
}

}  // namespace

const char* EffectOptionName(TEffectOption option) {
  for (const TOptionName& o : OptionNames)
    if (o.Option == option) return o.Name;
  // An option without a row above gets an empty name, never null, so callers can build strings
  // from it.
  return "";
}

std::optional<TEffectOption> FindEffectOption(std::string_view name) {
  for (const TOptionName& o : OptionNames)
    if (name == o.Name) return o.Option;
  return std::nullopt;
}

bool IsEffectSwitch(TEffectOption option) { return option == Bounce || option == Reverse; }

std::optional<std::string> SetEffectOption(TEffectOptions& o, TEffectOption option,
                                           std::string_view text) {
  switch (option) {
    case Palette:
      return effects::ReadPalette(text, o.Palette);
    case Delay:
    case Hold:
    case Width:
    case Gap:
    case Frames:
    case Rounds:
    case HoldEach:
    case Blink:
      return SetWholeOption(o, option, text);
    case Color: {
      const auto value = ParseNumber<int>(text);
      if (!value || *value < 0 || *value > 9) return "color must be 0 to 9, not " + Quoted(text);
      o.Color = *value;
      return std::nullopt;
    }
    case Chance: {
      const auto value = ParseNumber<double>(text);
      // from_chars also reads "nan" as a double; the negated range refuses it, where testing for
      // below 0 or above 1 would let it through.
      if (!value || !(*value >= 0.0 && *value <= 1.0))
        return "chance must be a number from 0 to 1, not " + Quoted(text);
      o.Chance = *value;
      return std::nullopt;
    }
    case Seed: {
      const auto value = ParseNumber<std::uint32_t>(text);
      if (!value) return "seed must be a whole number from 0 to 4294967295, not " + Quoted(text);
      o.Seed = *value;
      return std::nullopt;
    }
    case Cursor:
      // Empty text unsets the cursor, matching the empty text EffectOptionText gives for an unset
      // one.
      if (text.empty()) {
        o.Cursor.reset();
        return std::nullopt;
      }
      // The size is in bytes of the internal encoding, so a character written in several bytes is
      // refused.
      if (text.size() != 1 || IsMark(static_cast<unsigned char>(text[0])))
        return "cursor must be one character, not " + Quoted(text);
      if (IsLineBreakingByte(static_cast<unsigned char>(text[0])))
        return std::string(effects::LineBreakingCursor);
      o.Cursor = static_cast<unsigned char>(text[0]);
      return std::nullopt;
    case Bounce:
    case Reverse: {
      bool& flag = option == Bounce ? o.Bounce : o.Reverse;
      if (text != "0" && text != "1")
        return EffectOptionName(option) + std::string(" is on (1) or off (0), not ") + Quoted(text);
      flag = text == "1";
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::string EffectOptionText(const TEffectOptions& o, TEffectOption option) {
  auto optionalInt = [](const auto& value) {
    return value ? std::to_string(*value) : std::string();
  };
  switch (option) {
    case Palette:
      return effects::PaletteText(o.Palette);
    case Delay:
      return std::to_string(o.Delay);
    case Hold:
      return std::to_string(o.Hold);
    case Color:
      return optionalInt(o.Color);
    case Width:
      return optionalInt(o.Width);
    case Gap:
      return std::to_string(o.Gap);
    case Frames:
      return optionalInt(o.Frames);
    case Rounds:
      return std::to_string(o.Rounds);
    case HoldEach:
      return std::to_string(o.HoldEach);
    case Blink:
      return std::to_string(o.Blink);
    case Chance: {
      char buffer[32];
      // to_chars without a precision writes the shortest text that reads back to the same double,
      // so 0.3 gives "0.3". The longest such text fits the buffer, so the error code is not looked
      // at.
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, o.Chance).ptr;
      return std::string(buffer, end);
    }
    case Seed:
      return optionalInt(o.Seed);
    case Cursor:
      return o.Cursor ? std::string(1, static_cast<char>(*o.Cursor)) : std::string();
    case Bounce:
      return o.Bounce ? "1" : "0";
    case Reverse:
      return o.Reverse ? "1" : "0";
  }
  return {};
}

}  // namespace gq
