#pragma once

// What the effects share inside this folder: the characters of a name with their colours, the
// counting of work done, and the entry each effect gives the table (EffectTable.cpp).

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/effects/Effects.h"

namespace gq::effects {

// One visible character of the source and the colour it is drawn in.
struct TCell {
  unsigned char Char;
  int Color;
};
using TCells = std::vector<TCell>;

// The bytes a script cannot hold in a name are left out, as a saved script leaves them out.
TCells CellsOf(std::string_view source);
// The cells as a name in caret codes.
std::string NameOf(const TCells& cells);
// A blank shows nothing, whatever its colour.
bool DrawnAlike(const TCells& a, const TCells& b);
// Each frame `hold` times over, the whole `rounds` times: the palette goes round slower, and more
// than once, without repeating colours in it.
std::vector<TCells> Repeated(std::vector<TCells> round, int rounds, int hold);
// Non-negative remainder, so that colours run the same way on both sides of zero.
inline int Mod(int a, int m) { return ((a % m) + m) % m; }
// A run of frames played forth and, when bouncing, back again without repeating either end.
inline std::int64_t Bounced(std::int64_t run, bool bounce) {
  return run + (bounce ? std::max<std::int64_t>(0, run - 2) : 0);
}

std::string Quoted(std::string_view text);

inline constexpr const char* SameFrames = "every frame looks the same: the name will not change";
// Why an effect, or the steps of a sequence, are refused for their count of frames.
std::string TooManyFrames(std::int64_t frames, const char* maker);

inline constexpr const char* LineBreakingCursor =
    "the cursor cannot be a double quote or a line break, which a script cannot hold";

// A delay held within the minimum delay and MaxDelay, as the delay field holds it.
int HoldDelay(int delay);
// A whole number of any number of digits reads as the delay field reads it: past the range of an
// int it stands at that end of the range, which the bounds then hold or refuse.
std::optional<int> ParseWhole(std::string_view text);
// Why a whole number is refused by its bounds: the range where there is an upper bound.
std::string OutOfBounds(const std::string& name, const TEffectBounds& b, std::string_view text);
// Why an effect cannot run with these options, checked alike whether they came from the command
// line or the dialog.
std::optional<std::string> CheckOptions(TEffectKind kind, const TEffectOptions& o);

// A palette from its text ("1,3,2"), or why it is none.
std::optional<std::string> ReadPalette(std::string_view text, std::vector<int>& palette);
std::string PaletteText(const std::vector<int>& palette);
// Why a palette cannot be used, or nothing.
std::optional<std::string> PaletteError(const std::vector<int>& palette);

// Counts the steps of making the frames for the caller's progress.
class TMaking {
 public:
  explicit TMaking(const TProgress& progress) : FProgress(progress) {}
  // An effect whose frames take long to make sets the total before it makes them; the others'
  // few frames count once each, as they become names.
  void SetTotal(std::int64_t total) { FTotal = total; }
  bool HasTotal() const { return FTotal > 0; }
  // False once the caller asked to stop.
  bool Step() {
    ++FDone;
    if (!FStopped && FProgress && !FProgress(FDone, FTotal)) FStopped = true;
    return !FStopped;
  }
  bool Stopped() const { return FStopped; }

 private:
  const TProgress& FProgress;
  std::int64_t FDone = 0;
  std::int64_t FTotal = 0;
  bool FStopped = false;
};

struct TEffectRun {
  std::uint32_t Seed;
  TMaking& Making;
};

// One effect, as its own file defines it for the table.
struct TEffectMaker {
  TEffectInfo Info;
  // How many frames it will make, known before they are made so that too many are refused at
  // once.
  std::int64_t (*Count)(const TCells& src, const TEffectOptions& o);
  std::vector<TCells> (*Make)(const TCells& src, const TEffectOptions& o, TEffectRun& run);
  // The frames it is asked for when --frames is not given; unset: one.
  int (*DefaultFrames)(int nameChars) = nullptr;
  // The characters every frame will have when the options alone decide them, so that a frame
  // too long is refused before thousands are built; unset: the name decides.
  std::optional<int> (*FixedChars)(const TEffectOptions& o) = nullptr;
  // Changes to the frames once made (the delays of some of them).
  void (*Finish)(TEffectResult& result, const TCells& src, const TEffectOptions& o) = nullptr;
};

const TEffectMaker& MakerOf(TEffectKind kind);

}  // namespace gq::effects
