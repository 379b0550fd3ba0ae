#pragma once

// Effects: a whole animation made from one coloured name. Each effect is a pure function of the
// source name (internal encoding), a palette of colour codes and its options; the frames it gives
// are ready for the frame list (caret-code normal form, delays held as the delay field holds them).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/FrameList.h"
#include "model/Progress.h"

namespace gq {

enum class TEffectKind { Cycle, Sweep, Fade, Type, Scroll, Flash, Sparkle, Gradient };
inline constexpr int EffectCount = 8;

enum class TEffectOption {
  Palette,
  Delay,
  Color,
  Width,
  Bounce,
  Reverse,
  Cursor,
  Hold,
  Gap,
  Frames,
  Chance,
  Seed,
  Rounds,
  HoldEach,
  Blink,
};

inline constexpr int EffectOptionCount = 15;

// Every option of every effect. An effect reads only the options it takes (EffectInfo); the
// optional ones left empty take that effect's default.
struct TEffectOptions {
  std::vector<int> Palette = {1, 3, 2, 5, 4, 6};
  int Delay = 100;
  std::optional<int> Color;  // sweep: 7, flash: 0
  std::optional<int> Width;  // sweep: 1, scroll: the name's length
  bool Bounce = false;
  bool Reverse = false;
  std::optional<unsigned char> Cursor;  // type: none
  int Hold = 1000;
  int Gap = 3;
  std::optional<int> Frames;  // sparkle: 12, gradient: one a character of the name
  double Chance = 0.3;
  std::optional<std::uint32_t> Seed;  // sparkle: a fresh one each time when empty
  int Rounds = 1;
  int HoldEach = 1;
  int Blink = 0;
};

// One effect with its options: a step of a sequence, or the whole of a single effect.
struct TEffectStep {
  TEffectKind Kind = TEffectKind::Cycle;
  TEffectOptions Options;
};

struct TEffectOptionInfo {
  TEffectOption Option;
  const char* Default;  // as --list shows it
};

struct TEffectInfo {
  TEffectKind Kind;
  const char* Name;
  const char* Description;
  std::vector<TEffectOptionInfo> Options;  // delay included, in the order they are shown
};

// The effects in the order they are offered, with the options each takes.
const std::vector<TEffectInfo>& EffectTable();
const TEffectInfo& EffectInfo(TEffectKind kind);
std::optional<TEffectKind> FindEffect(std::string_view name);
bool EffectTakes(TEffectKind kind, TEffectOption option);

// The option's name as the command line spells it, without the dashes ("palette", "game-fps" is
// not an effect option), and back.
const char* EffectOptionName(TEffectOption option);
std::optional<TEffectOption> FindEffectOption(std::string_view name);
// Options without a value.
bool IsEffectSwitch(TEffectOption option);

// The number of frames `kind` is asked for, its default for a name of `nameChars` characters
// when none is given.
int EffectFrames(TEffectKind kind, const TEffectOptions& options, int nameChars);

// Most colours a palette may hold.
inline constexpr int MaxPaletteColors = 32;

// The bounds of an option that is a whole number, shared by the command line and the Effect box.
// A number beyond them is held at the nearer bound (the delays, as the delay field holds them) or
// refused with a message that names the bounds.
struct TEffectBounds {
  int Min;
  int Max;
  bool Held;
};
// Nothing for the options that are not whole numbers.
std::optional<TEffectBounds> EffectBounds(TEffectOption option);

// A delay as the delay field and the command line read one: a whole number, held within the
// minimum delay and MaxDelay. Nothing for text that is no whole number.
std::optional<int> ReadHeldDelay(std::string_view text);

// Sets one option from its text ("1,3,2", "150", "_", "0.25"); the message says what is wrong.
// The switches take "1"/"0". Kept apart from the effects so that the command line and the
// settings file read options alike.
std::optional<std::string> SetEffectOption(TEffectOptions& options, TEffectOption option,
                                           std::string_view text);
// The text SetEffectOption reads back to the same value; empty for an unset optional.
std::string EffectOptionText(const TEffectOptions& options, TEffectOption option);

// Most characters a frame name may have, as in an edited name.
inline constexpr int MaxEffectNameChars = 255;

// Bounds that keep a mistyped number from building millions of frames: an effect, or all the
// steps of a sequence together, make at most MaxEffectFrames.
inline constexpr int MaxEffectFrames = 100000;
inline constexpr int MaxEffectGap = 255;
inline constexpr int MaxEffectSteps = 20;

// The colours of `count` characters when the palette is spread over them in even runs: character
// i takes palette[i * k / count] for k colours. Nothing for an empty palette.
std::vector<int> GradientColors(int count, const std::vector<int>& palette);

// The highlight a sweep takes when none is given: white, or yellow on a name that is mostly white,
// so that the highlight shows.
int SweepDefaultColor(std::string_view source);

// Why a name gives no frames at all, whatever the effect.
inline constexpr const char* NoVisibleCharacter = "the name has no visible character";

struct TEffectResult {
  std::vector<TCfg> Frames;
  // Why there are no frames (a source with no visible character, a frame that would be too long).
  std::string Error;
  // Set when every frame draws the same, so the name would never change; the frames are kept.
  std::string Warning;
  // Bytes of the longest frame name in caret codes, and how many characters it shows.
  int LongestName = 0;
  int LongestChars = 0;
  std::int64_t TotalDuration = 0;
  std::uint32_t Seed = 0;  // the seed a sparkle used
  // The caller's progress asked to stop: there are no frames, and Error says so.
  bool Stopped = false;
};

// The frames of `kind` made from `source` (internal encoding). Options are taken as they are
// given; delays are held within the minimum delay and 60000. The bytes no name holds
// (IsLineBreakingByte) are left out of the source, and refused as the cursor. `progress` is told
// of the frames as they are made (a long sparkle takes seconds) and may stop the making.
TEffectResult MakeEffect(TEffectKind kind, std::string_view source, const TEffectOptions& options,
                         const TProgress& progress = {});

// The frames of each step in turn, as one result: the facts cover all of them, and a step's
// refusal is told with its number ("step 2: ...") when there are several. `progress` hears of the
// steps' making as one piece of work, and may stop it.
TEffectResult MakeSequence(std::string_view source, const std::vector<TEffectStep>& steps,
                           const TProgress& progress = {});

}  // namespace gq
