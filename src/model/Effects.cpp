/*
 * Turns a name and an effect's options into frames, each a name with its colours and a delay. The
 * source is split into cells of character and colour, a maker for each effect builds its frames as
 * lists of cells, and MakeEffect writes those back as names, measures them and sets their delays.
 * Options are checked and the frames counted before a maker runs, so the makers rely on valid
 * options, and FrameCount has to agree with what they build. MakeSequence checks and counts its
 * steps first, then runs MakeEffect for each and joins the results.
 */
#include "model/Effects.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <utility>

#include "model/Constants.h"
#include "model/Names.h"

namespace gq {

namespace {

using enum TEffectOption;

struct TOptionName {
  TEffectOption Option;
  const char* Name;
};

// Read in both directions, by EffectOptionName and by FindEffectOption. An option without a row
// here would have an empty name in messages and could not be found by name.
constexpr TOptionName OptionNames[] = {
    {Palette, "palette"}, {Delay, "delay"},        {Color, "color"},   {Width, "width"},
    {Bounce, "bounce"},   {Reverse, "reverse"},    {Cursor, "cursor"}, {Hold, "hold"},
    {Gap, "gap"},         {Frames, "frames"},      {Chance, "chance"}, {Seed, "seed"},
    {Rounds, "rounds"},   {HoldEach, "hold-each"}, {Blink, "blink"},
};

// One visible character of the source and the colour it is drawn in.
struct TCell {
  unsigned char Char;
  // Must stay 0 to 9: NameOf writes it as the mark byte itself, and MostCommonColor uses it as an
  // index into ten counters.
  int Color;
};
using TCells = std::vector<TCell>;

// The bytes a script cannot hold in a name are left out, as a saved script leaves them out.
TCells CellsOf(std::string_view source) {
  TCells cells;
  // A mark holds for the characters after it until the next mark, and what comes before the first
  // mark is white. Marks make no cell of their own, so a source of nothing but marks gives an
  // empty list, which MakeEffect and MakeSequence refuse.
  int color = DefaultColor;
  for (unsigned char b : source) {
    if (IsMark(b))
      color = b;
    else if (!IsLineBreakingByte(b))
      cells.push_back({b, color});
  }
  return cells;
}

constexpr const char* SameFrames = "every frame looks the same: the name will not change";

constexpr const char* LineBreakingCursor =
    "the cursor cannot be a double quote or a line break, which a script cannot hold";

// Each cell adds a mark and its character, even where the colour does not change, hence the room
// for two bytes a cell. ColToStr then turns this internal form into the written one; MakeSequence
// goes the other way with StrToCol and CellsOf.
std::string NameOf(const TCells& cells) {
  std::string internal;
  internal.reserve(cells.size() * 2);
  for (const TCell& c : cells) {
    internal += static_cast<char>(c.Color);
    internal += static_cast<char>(c.Char);
  }
  return ColToStr(internal);
}

// A delay out of range is moved to the nearer bound and not refused: 70000 becomes 60000.
int HoldDelay(int delay) { return std::clamp(delay, ComputeMinDelay(AnimFPS), MaxDelay); }

// Non-negative remainder, so that colours run the same way on both sides of zero.
int Mod(int a, int m) { return ((a % m) + m) % m; }

// The text counts as a number only when from_chars uses all of it, so an empty text, "3x", " 3"
// and "+3" all give nothing. With an unsigned T a minus sign is refused as well.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// A whole number of any number of digits reads as the delay field reads it: past the range of an
// int it stands at that end of the range, which the bounds then hold or refuse.
std::optional<int> ParseWhole(std::string_view text) {
  int value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // Tested before the range, because from_chars moves ptr past all the digits even when the number
  // does not fit: "99999999999" goes on to become the largest int, while "99999999999x" is refused
  // here. On overflow the value itself is left unset, so the sign in the text picks the end of the
  // range.
  if (text.empty() || ptr != end) return std::nullopt;
  if (error == std::errc::result_out_of_range)
    return text[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  if (error != std::errc()) return std::nullopt;
  return value;
}

std::string TooManyFrames(std::int64_t frames, const char* maker) {
  return std::string(maker) + " would make " + std::to_string(frames) + " frames; at most " +
         std::to_string(MaxEffectFrames) + " go in at once";
}

std::string TooLong(int chars) {
  return "a frame would have " + std::to_string(chars) + " characters; a name holds at most " +
         std::to_string(MaxEffectNameChars);
}

// A "^" character directly before a digit character of its own colour is written as the two bytes,
// which the game (and every reader) takes for a colour code: the frame would not show what the
// effect made. Returns that digit.
std::optional<unsigned char> DigitAfterCaret(const TCells& frame) {
  // Comparing i + 1 with the size keeps an empty frame out of the loop, where size() - 1 would
  // wrap round to a huge number. A caret and a digit of different colours do not count, and the
  // first pair found is the one reported.
  for (std::size_t i = 0; i + 1 < frame.size(); ++i)
    if (frame[i].Char == '^' && IsDigit(frame[i + 1].Char) && frame[i].Color == frame[i + 1].Color)
      return frame[i + 1].Char;
  return std::nullopt;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string PaletteTooLong(std::size_t colors) {
  return "the palette holds at most " + std::to_string(MaxPaletteColors) + " colours, not " +
         std::to_string(colors);
}

// Why a whole number is refused by its bounds: the range where there is an upper bound.
std::string OutOfBounds(const std::string& name, const TEffectBounds& b, std::string_view text) {
  if (b.Max == std::numeric_limits<int>::max())
    return name + " must be at least " + std::to_string(b.Min) + ", not " + Quoted(text);
  return name + " must be a whole number from " + std::to_string(b.Min) + " to " +
         std::to_string(b.Max) + ", not " + Quoted(text);
}

// The most common colour among the characters, the lowest code on a tie.
int MostCommonColor(const TCells& cells) {
  // max_element returns the first of equal maxima, which is what gives the lowest code on a tie.
  // With no cells all counts are 0 and the answer is 0.
  int counts[10] = {};
  for (const TCell& c : cells) ++counts[c.Color];
  return static_cast<int>(std::max_element(std::begin(counts), std::end(counts)) - counts);
}

// A white highlight would not stand out on a mostly white name, so that gets yellow (3) instead.
int SweepColorFor(const TCells& cells) { return MostCommonColor(cells) == 7 ? 3 : 7; }

// A blank shows nothing, whatever its colour.
bool DrawnAlike(const TCells& a, const TCells& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Char != b[i].Char || (a[i].Char != ' ' && a[i].Color != b[i].Color)) return false;
  return true;
}

// The options' limits, checked alike whether they came from the command line or the dialog.
std::optional<std::string> CheckOptions(TEffectKind kind, const TEffectOptions& o) {
  // Only options that the effect takes are checked; the others may hold any value, as its maker
  // does not read them. Options set directly, without SetEffectOption, meet their limits here for
  // the first time.
  if (EffectTakes(kind, Palette)) {
    // Cycle takes remainders by the palette's size, so an empty palette would make it divide by
    // zero.
    if (o.Palette.empty()) return "the palette is empty";
    if (o.Palette.size() > MaxPaletteColors) return PaletteTooLong(o.Palette.size());
    for (int code : o.Palette)
      if (code < 0 || code > 9) return "palette code " + std::to_string(code) + " is not 0 to 9";
  }
  if (EffectTakes(kind, Color) && o.Color && (*o.Color < 0 || *o.Color > 9))
    return "color " + std::to_string(*o.Color) + " is not 0 to 9";
  // An unset Width or Frames stands in as 1, which lies within its bounds and so passes. Each
  // option in this list must have bounds, since EffectBounds is dereferenced below without a test.
  // Delay and Hold are left out because HoldDelay brings them into range when they are used.
  const std::pair<TEffectOption, int> numbers[] = {
      {Width, o.Width.value_or(1)}, {Gap, o.Gap},           {Frames, o.Frames.value_or(1)},
      {Rounds, o.Rounds},           {HoldEach, o.HoldEach}, {Blink, o.Blink}};
  for (const auto& [option, value] : numbers) {
    const TEffectBounds b = *EffectBounds(option);
    if (EffectTakes(kind, option) && (value < b.Min || value > b.Max))
      return OutOfBounds(EffectOptionName(option), b, std::to_string(value));
  }
  // Written as a negated range test so that NaN, for which both comparisons are false, is refused
  // too.
  if (EffectTakes(kind, Chance) && !(o.Chance >= 0.0 && o.Chance <= 1.0))
    return "chance must be from 0 to 1";
  if (EffectTakes(kind, Cursor) && o.Cursor && IsMark(*o.Cursor))
    return "the cursor must be a character, not a colour mark";
  if (EffectTakes(kind, Cursor) && o.Cursor && IsLineBreakingByte(*o.Cursor))
    return LineBreakingCursor;
  return std::nullopt;
}

// Each frame `hold` times over, the whole `rounds` times: the palette goes round slower, and more
// than once, without repeating colours in it.
std::vector<TCells> Repeated(std::vector<TCells> round, int rounds, int hold) {
  // Frames A and B with a hold of 3 and 2 rounds give AAABBBAAABBB, 12 frames. A hold or a round
  // count of 0 would leave nothing, which the lower bound of 1 in EffectBounds rules out.
  std::vector<TCells> frames;
  frames.reserve(round.size() * static_cast<std::size_t>(rounds) * static_cast<std::size_t>(hold));
  for (int r = 0; r < rounds; ++r)
    for (const TCells& frame : round)
      frames.insert(frames.end(), static_cast<std::size_t>(hold), frame);
  return frames;
}

// One frame for each palette position, after which the pattern is back where it began. With
// palette 1,3,2 the first frame colours the characters 1,3,2,1 and so on, and the next 2,1,3,2:
// each colour has moved one character to the right, or to the left with Reverse. The source's own
// colours are all replaced, and blanks take up a place in the pattern.
std::vector<TCells> Cycle(const TCells& src, const TEffectOptions& o) {
  const int p = static_cast<int>(o.Palette.size());
  std::vector<TCells> frames;
  for (int f = 0; f < p; ++f) {
    TCells cells = src;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
      cells[i].Color = o.Palette[Mod(o.Reverse ? i + f : i - f, p)];
    frames.push_back(std::move(cells));
  }
  return Repeated(std::move(frames), o.Rounds, o.HoldEach);
}

std::vector<TCells> Sweep(const TCells& src, const TEffectOptions& o) {
  const int n = static_cast<int>(src.size());
  const int w = o.Width.value_or(1);
  const int color = o.Color.value_or(SweepColorFor(src));
  std::vector<int> starts;
  for (int f = 0; f < n; ++f) starts.push_back(f);
  // The way back leaves out both ends, so that a loop does not show them twice in a row: four
  // characters start at 0,1,2,3,2,1. Names of one or two characters gain no frames.
  if (o.Bounce)
    for (int f = n - 2; f >= 1; --f) starts.push_back(f);
  std::vector<TCells> frames;
  for (int start : starts) {
    TCells cells = src;
    // The highlight is cut at the end of the name: with 4 characters and a width of 2, the start
    // at 3 lights one. The width is compared with i - start because it may be as large as the
    // largest int, where start + w would overflow.
    for (int i = start; i < n && i - start < w; ++i) cells[i].Color = color;
    frames.push_back(std::move(cells));
  }
  return frames;
}

std::vector<TCells> Fade(const TCells& src, const TEffectOptions& o) {
  const int p = static_cast<int>(o.Palette.size());
  // With Bounce the palette 1,3,2 becomes 1,3,2,3, so the first colour comes next when the round
  // repeats. A palette of one or two colours stays as it is.
  std::vector<int> colors(o.Palette.begin(), o.Palette.end());
  if (o.Bounce)
    for (int f = p - 2; f >= 1; --f) colors.push_back(o.Palette[f]);
  std::vector<TCells> frames;
  for (int color : colors) {
    TCells cells = src;
    for (TCell& c : cells) c.Color = color;
    frames.push_back(std::move(cells));
  }
  return Repeated(std::move(frames), o.Rounds, o.HoldEach);
}

// Starts at one character, so no frame is empty, unless a blank counts as such. The first frame
// with the whole name therefore has index src.size() - 1, which MakeEffect relies on to apply Hold
// from there. "abc" with the cursor "_" and one blink gives "a_", "ab_", "abc_", "abc", "abc_".
std::vector<TCells> Type(const TCells& src, const TEffectOptions& o) {
  std::vector<TCells> frames;
  for (std::size_t k = 1; k <= src.size(); ++k) {
    TCells cells(src.begin(), src.begin() + static_cast<std::ptrdiff_t>(k));
    if (o.Cursor) cells.push_back({*o.Cursor, DefaultColor});
    frames.push_back(std::move(cells));
  }
  // The whole name with the cursor off, then on again.
  if (o.Cursor && !frames.empty()) {
    // A copy and not a reference, since push_back may move the vector's storage and leave a
    // reference to its last element dangling.
    const TCells on = frames.back();
    for (int b = 0; b < o.Blink; ++b) {
      frames.push_back(src);
      frames.push_back(on);
    }
  }
  return frames;
}

std::vector<TCells> Scroll(const TCells& src, const TEffectOptions& o) {
  TCells s = src;
  // The blanks part the end of the name from its start as it comes round again. "ab" with a gap of
  // 1 and a width of 2 gives "ab", "b " and " a". The default width is the name's length without
  // the gap, and a window wider than name and gap together shows the name more than once.
  s.insert(s.end(), static_cast<std::size_t>(o.Gap), TCell{' ', DefaultColor});
  const int len = static_cast<int>(s.size());
  const int w = o.Width.value_or(static_cast<int>(src.size()));
  std::vector<TCells> frames;
  for (int f = 0; f < len; ++f) {
    TCells cells;
    cells.reserve(static_cast<std::size_t>(w));
    for (int j = 0; j < w; ++j) cells.push_back(s[(f + j) % len]);
    frames.push_back(std::move(cells));
  }
  return frames;
}

std::vector<TCells> Flash(const TCells& src, const TEffectOptions& o) {
  TCells lit = src;
  // Where the characters already have this colour, both frames are drawn alike and MakeEffect sets
  // its warning.
  for (TCell& c : lit) c.Color = o.Color.value_or(0);
  return {src, lit};
}

// Counts the steps of making the frames for the caller's progress. A sparkle's frames count twice,
// as they are drawn at random and as they become names; the other effects' few frames once.
class TMaking {
 public:
  explicit TMaking(const TProgress& progress) : FProgress(progress) {}
  void SetTotal(std::int64_t total) { FTotal = total; }
  // False once the caller asked to stop.
  bool Step() {
    ++FDone;
    // Without a callback nothing stops the work. After the first refusal the callback is not
    // called again, and the stop holds for the rest of the run.
    if (!FStopped && FProgress && !FProgress(FDone, FTotal)) FStopped = true;
    return !FStopped;
  }
  bool Stopped() const { return FStopped; }

 private:
  // Kept by reference, so the callback has to outlive this object; MakeEffect creates the object
  // and drops it within its own call.
  const TProgress& FProgress;
  std::int64_t FDone = 0;
  std::int64_t FTotal = 0;
  bool FStopped = false;
};

// The generator's sequence is fixed by the standard; the mappings to a chance and to a palette
// index are our own so that a seed gives the same frames with every standard library.
std::vector<TCells> Sparkle(const TCells& src, const TEffectOptions& o, std::uint32_t seed,
                            TMaking& making) {
  std::mt19937 gen(seed);
  // A 32-bit draw lights a character when it is below the threshold. A chance of 0.5 gives 2^31,
  // half of the draws, and 0 gives 0, which no draw is below. 2^32 does not fit 32 bits, hence the
  // wider type here and in the comparison.
  const std::uint64_t threshold =
      static_cast<std::uint64_t>(std::ceil(std::ldexp(o.Chance, 32)));  // 2^32: always
  const std::uint64_t p = o.Palette.size();
  const int count = EffectFrames(TEffectKind::Sparkle, o, static_cast<int>(src.size()));
  std::vector<TCells> frames;
  frames.reserve(static_cast<std::size_t>(count));
  for (int f = 0; f < count; ++f) {
    TCells cells = src;
    for (TCell& c : cells) {
      // The second draw is made only for a character that lights up, so the number and order of
      // draws are part of what a seed means: changing either gives other frames for the same seed.
      // Multiplying by p and shifting by 32 scales a draw to 0..p-1; with six colours, a draw of
      // 2^31 picks index 3.
      if (std::uint64_t{gen()} < threshold)
        c.Color = o.Palette[static_cast<std::size_t>((std::uint64_t{gen()} * p) >> 32)];
    }
    frames.push_back(std::move(cells));
    // The empty list is no error in itself; MakeEffect asks the counter whether the work was
    // stopped.
    if (!making.Step()) return {};
  }
  return frames;
}

// The gradient moves one character a frame and wraps, so that its frames can play in a loop.
std::vector<TCells> Gradient(const TCells& src, const TEffectOptions& o) {
  const int n = static_cast<int>(src.size());
  // For six characters and palette 1,3 the colours are 1,1,1,3,3,3, and a shift of 1 turns them
  // into 3,1,1,1,3,3. Frames may ask for more shifts than the name has characters; Mod then wraps
  // them round.
  const std::vector<int> colors = GradientColors(n, o.Palette);
  const int count = EffectFrames(TEffectKind::Gradient, o, n);
  std::vector<int> shifts;
  for (int f = 0; f < count; ++f) shifts.push_back(f);
  if (o.Bounce)
    for (int f = count - 2; f >= 1; --f) shifts.push_back(f);
  std::vector<TCells> frames;
  frames.reserve(shifts.size());
  for (int shift : shifts) {
    TCells cells = src;
    for (int i = 0; i < n; ++i) cells[i].Color = colors[Mod(o.Reverse ? i + shift : i - shift, n)];
    frames.push_back(std::move(cells));
  }
  return frames;
}

// How many frames an effect will make, known before they are made so that too many are refused
// at once.
std::int64_t FrameCount(TEffectKind kind, const TCells& src, const TEffectOptions& o) {
  // Counted in 64 bits, since palette size, rounds and hold are multiplied before the product has
  // been compared with the limit. The options must have passed CheckOptions, and a change to a
  // maker's number of frames needs the same change here.
  const std::int64_t n = static_cast<std::int64_t>(src.size());
  const std::int64_t p = static_cast<std::int64_t>(o.Palette.size());
  // Mirrors the makers' way back without its two ends: a run of 4 counts 6, while runs of 1 and 2
  // stay as they are.
  const auto bounced = [&o](std::int64_t run) {
    return run + (o.Bounce ? std::max<std::int64_t>(0, run - 2) : 0);
  };
  switch (kind) {
    case TEffectKind::Cycle:
      return p * o.Rounds * o.HoldEach;
    case TEffectKind::Sweep:
      return bounced(n);
    case TEffectKind::Fade:
      return bounced(p) * o.Rounds * o.HoldEach;
    case TEffectKind::Type:
      return n + (o.Cursor ? 2 * std::int64_t{o.Blink} : 0);
    case TEffectKind::Scroll:
      return n + o.Gap;
    case TEffectKind::Flash:
      return 2;
    case TEffectKind::Sparkle:
      return EffectFrames(kind, o, static_cast<int>(n));
    case TEffectKind::Gradient:
      return bounced(EffectFrames(kind, o, static_cast<int>(n)));
  }
  return 0;
}

}  // namespace

int EffectFrames(TEffectKind kind, const TEffectOptions& options, int nameChars) {
  if (options.Frames) return *options.Frames;
  // The default that EffectTable states as text; the two have to be changed together.
  if (kind == TEffectKind::Sparkle) return 12;
  // Once round the name: a gradient of one frame would be a still picture.
  if (kind == TEffectKind::Gradient) return std::max(1, nameChars);
  return 1;
}

std::vector<int> GradientColors(int count, const std::vector<int>& palette) {
  std::vector<int> colors;
  if (palette.empty() || count <= 0) return colors;
  const std::int64_t k = static_cast<std::int64_t>(palette.size());
  colors.reserve(static_cast<std::size_t>(count));
  // Whole-number division spreads the palette as evenly as it goes. Five characters and two
  // colours give indexes 0,0,0,1,1; two characters and six colours give 0 and 3, so the colours
  // between are skipped. As i stays below count, the index stays below the palette's size.
  for (std::int64_t i = 0; i < count; ++i)
    colors.push_back(palette[static_cast<std::size_t>(i * k / count)]);
  return colors;
}

// Tells a caller which highlight an unset Color leads to for this source, by the same rule that
// Sweep applies.
int SweepDefaultColor(std::string_view source) { return SweepColorFor(CellsOf(source)); }

// The option lists are more than a description: EffectTakes reads them, and through it
// CheckOptions decides what to test, so an option that a maker reads but its row lacks would go
// unchecked. The table is built at the first call and lives until the program ends, so references
// into it stay valid.
const std::vector<TEffectInfo>& EffectTable() {
  static const std::vector<TEffectInfo> table = {
      {TEffectKind::Cycle,
       "cycle",
       "the palette's colours run along the name",
       {{Palette, "1,3,2,5,4,6"},
        {Reverse, "off"},
        {Rounds, "1"},
        {HoldEach, "1"},
        {Delay, "100"}}},
      {TEffectKind::Sweep,
       "sweep",
       "a highlight runs across the name",
       {{Color, "7, or 3 on a mostly white name"}, {Width, "1"}, {Bounce, "off"}, {Delay, "100"}}},
      {TEffectKind::Fade,
       "fade",
       "the whole name takes each palette colour in turn",
       {{Palette, "1,3,2,5,4,6"}, {Bounce, "off"}, {Rounds, "1"}, {HoldEach, "1"}, {Delay, "100"}}},
      {TEffectKind::Type,
       "type",
       "the name is typed letter by letter",
       {{Cursor, "none"}, {Blink, "0"}, {Hold, "1000"}, {Delay, "100"}}},
      {TEffectKind::Scroll,
       "scroll",
       "the name scrolls through a window",
       {{Width, "the name's length"}, {Gap, "3"}, {Delay, "100"}}},
      {TEffectKind::Flash,
       "flash",
       "the name flashes in one colour",
       {{Color, "0"}, {Delay, "100"}}},
      {TEffectKind::Sparkle,
       "sparkle",
       "characters light up in random palette colours",
       {{Palette, "1,3,2,5,4,6"},
        {Frames, "12"},
        {Chance, "0.3"},
        {Seed, "random"},
        {Delay, "100"}}},
      {TEffectKind::Gradient,
       "gradient",
       "the palette is spread over the name in even runs that move along it",
       {{Palette, "1,3,2,5,4,6"},
        {Frames, "the name's length"},
        {Reverse, "off"},
        {Bounce, "off"},
        {Delay, "100"}}},
  };
  return table;
}

const TEffectInfo& EffectInfo(TEffectKind kind) {
  // The kind's value is the index, without a search or a range check, so the rows must stand in
  // the order of the enumerators.
  return EffectTable()[static_cast<std::size_t>(kind)];
}

std::optional<TEffectKind> FindEffect(std::string_view name) {
  for (const TEffectInfo& info : EffectTable())
    if (name == info.Name) return info.Kind;
  return std::nullopt;
}

bool EffectTakes(TEffectKind kind, TEffectOption option) {
  const auto& options = EffectInfo(kind).Options;
  return std::any_of(options.begin(), options.end(),
                     [option](const TEffectOptionInfo& o) { return o.Option == option; });
}

const char* EffectOptionName(TEffectOption option) {
  for (const TOptionName& o : OptionNames)
    if (o.Option == option) return o.Name;
  return "";
}

std::optional<TEffectOption> FindEffectOption(std::string_view name) {
  for (const TOptionName& o : OptionNames)
    if (name == o.Name) return o.Option;
  return std::nullopt;
}

bool IsEffectSwitch(TEffectOption option) { return option == Bounce || option == Reverse; }

std::optional<TEffectBounds> EffectBounds(TEffectOption option) {
  switch (option) {
    case Delay:
    case Hold:
      // The last field, true here, marks the bounds as held: SetEffectOption accepts a number
      // outside them, and HoldDelay later moves it inside.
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
      // Options that are not whole numbers within plain bounds have none here, among them Palette,
      // Color and Chance. Callers that dereference the result must ask for the others only.
      return std::nullopt;
  }
}

std::optional<int> ReadHeldDelay(std::string_view text) {
  const auto value = ParseWhole(text);
  if (!value) return std::nullopt;
  // "70000" gives 60000 and "-5" the shortest delay, while text that is not a whole number gives
  // nothing.
  return HoldDelay(*value);
}

// Returns the reason for a refusal, or nothing on success. Each option is stored after its whole
// text has been accepted, so a refusal leaves the options as they were. Whether the effect at hand
// takes the option is not asked.
std::optional<std::string> SetEffectOption(TEffectOptions& o, TEffectOption option,
                                           std::string_view text) {
  const std::string name = EffectOptionName(option);
  switch (option) {
    case Palette: {
      std::vector<int> palette;
      std::string_view rest = text;
      while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        const auto code = ParseNumber<int>(item);
        if (!code || *code < 0 || *code > 9)
          return "palette code " + Quoted(item) + " is not 0 to 9";
        palette.push_back(*code);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
        // Without this test the loop would end on the empty rest and accept "1,3," as two colours.
        // An empty item elsewhere, as in "1,,3", is refused by ParseNumber.
        if (rest.empty()) return "palette code \"\" is not 0 to 9";
      }
      if (palette.empty()) return std::string("the palette is empty");
      if (palette.size() > MaxPaletteColors) return PaletteTooLong(palette.size());
      o.Palette = std::move(palette);
      return std::nullopt;
    }
    case Delay:
    case Hold:
    case Width:
    case Gap:
    case Frames:
    case Rounds:
    case HoldEach:
    case Blink: {
      const TEffectBounds bounds = *EffectBounds(option);
      const auto value = ParseWhole(text);
      if (!value) {
        // Held bounds refuse no number and Width has no real upper limit, so a range in the
        // message would mislead; the other options name theirs.
        if (bounds.Held || bounds.Max == std::numeric_limits<int>::max())
          return name + " must be a whole number, not " + Quoted(text);
        return OutOfBounds(name, bounds, text);
      }
      // A delay is stored as typed, even when out of range, so EffectOptionText gives back the
      // same number; MakeEffect applies the bounds.
      if (!bounds.Held && (*value < bounds.Min || *value > bounds.Max))
        return OutOfBounds(name, bounds, text);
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
        // Frames is the one option of the outer case list not named above. A new option added to
        // that list needs its own case here, or its value would land in Frames.
        default:
          o.Frames = *value;
      }
      return std::nullopt;
    }
    case Color: {
      const auto value = ParseNumber<int>(text);
      if (!value || *value < 0 || *value > 9) return "color must be 0 to 9, not " + Quoted(text);
      o.Color = *value;
      return std::nullopt;
    }
    case Chance: {
      const auto value = ParseNumber<double>(text);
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
      // Empty text takes the cursor away, which matches the empty text that EffectOptionText gives
      // for no cursor.
      if (text.empty()) {
        o.Cursor.reset();
        return std::nullopt;
      }
      // One character means one byte, so a character passed as several UTF-8 bytes is refused.
      if (text.size() != 1 || IsMark(static_cast<unsigned char>(text[0])))
        return "cursor must be one character, not " + Quoted(text);
      if (IsLineBreakingByte(static_cast<unsigned char>(text[0]))) return LineBreakingCursor;
      o.Cursor = static_cast<unsigned char>(text[0]);
      return std::nullopt;
    case Bounce:
    case Reverse: {
      bool& flag = option == Bounce ? o.Bounce : o.Reverse;
      if (text != "0" && text != "1") return name + " is on (1) or off (0), not " + Quoted(text);
      flag = text == "1";
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// The reverse of SetEffectOption for options that are set. An unset one gives empty text, which
// SetEffectOption takes back for the cursor alone, so a caller has to leave out the others when
// they are empty.
std::string EffectOptionText(const TEffectOptions& o, TEffectOption option) {
  auto optionalInt = [](const auto& value) {
    return value ? std::to_string(*value) : std::string();
  };
  switch (option) {
    case Palette: {
      std::string text;
      for (int code : o.Palette) {
        if (!text.empty()) text += ',';
        text += std::to_string(code);
      }
      return text;
    }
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
      // Without a precision, to_chars writes the shortest text that reads back as the same double,
      // with a point in any locale: 0.3 gives "0.3". That fits easily into 32 characters.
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
  // Settled once here and returned with the frames, so that a sparkle made from a random seed can
  // be made again.
  result.Seed = options.Seed ? *options.Seed : std::random_device{}();
  // A scroll window wider than a name can be is refused before thousands of frames are built.
  if (kind == TEffectKind::Scroll && options.Width.value_or(0) > MaxEffectNameChars) {
    result.LongestChars = *options.Width;
    result.Error = TooLong(result.LongestChars);
    return result;
  }
  if (const std::int64_t count = FrameCount(kind, src, options); count > MaxEffectFrames) {
    result.Error = TooManyFrames(count, "the effect");
    return result;
  }

  TMaking making(progress);
  // Sparkle counts steps while it draws, so the total must be known before it runs. The other
  // makers report nothing, and their total is taken from the finished cells below.
  if (kind == TEffectKind::Sparkle)
    making.SetTotal(2 * std::int64_t{EffectFrames(kind, options, static_cast<int>(src.size()))});
  std::vector<TCells> cells;
  switch (kind) {
    case TEffectKind::Cycle:
      cells = Cycle(src, options);
      break;
    case TEffectKind::Sweep:
      cells = Sweep(src, options);
      break;
    case TEffectKind::Fade:
      cells = Fade(src, options);
      break;
    case TEffectKind::Type:
      cells = Type(src, options);
      break;
    case TEffectKind::Scroll:
      cells = Scroll(src, options);
      break;
    case TEffectKind::Flash:
      cells = Flash(src, options);
      break;
    case TEffectKind::Sparkle:
      cells = Sparkle(src, options, result.Seed, making);
      break;
    case TEffectKind::Gradient:
      cells = Gradient(src, options);
      break;
  }
  if (kind != TEffectKind::Sparkle) making.SetTotal(static_cast<std::int64_t>(cells.size()));

  const int delay = HoldDelay(options.Delay);
  result.Frames.reserve(cells.size());
  std::optional<unsigned char> joined;
  for (const TCells& frame : cells) {
    if (making.Stopped() || !making.Step()) break;
    if (!joined) joined = DigitAfterCaret(frame);
    // The name's bytes include what its colours take, so they are measured apart from the
    // characters; the limit further down applies to the characters.
    result.Frames.push_back({delay, NameOf(frame)});
    const int chars = static_cast<int>(frame.size());
    const int bytes = static_cast<int>(result.Frames.back().Name.size());
    result.LongestChars = std::max(result.LongestChars, chars);
    result.LongestName = std::max(result.LongestName, bytes);
  }
  if (making.Stopped()) {
    // A fresh result, so that none of the frames, lengths or errors gathered so far reach the
    // caller; the seed is carried over.
    TEffectResult stopped;
    stopped.Stopped = true;
    stopped.Seed = result.Seed;
    stopped.Error = "stopped before all the frames were made";
    return stopped;
  }
  // The whole name stays longer, each time it is shown.
  if (kind == TEffectKind::Type)
    for (std::size_t i = src.size() - 1; i < result.Frames.size(); ++i)
      result.Frames[i].Delay = HoldDelay(options.Hold);
  // Summed after Hold has been applied. Three characters with a cursor and one blink, at a delay
  // of 100 and a hold of 1000, last 2 * 100 + 3 * 1000 = 3200 ms.
  for (const TCfg& frame : result.Frames) result.TotalDuration += frame.Delay;

  // A name the editor could not hold is refused whole rather than cut.
  if (result.LongestChars > MaxEffectNameChars) {
    // The frames go, but LongestChars and LongestName stay, so the caller can still tell how long
    // the names would have been.
    result.Error = TooLong(result.LongestChars);
    result.Frames.clear();
  } else if (joined) {
    result.Error = "a frame would show \"^" + std::string(1, static_cast<char>(*joined)) +
                   "\" in one colour, which the game reads as a colour code";
    result.Frames.clear();
  }
  // One frame is a still name by intent (a static gradient, say).
  if (result.Frames.size() > 1 && std::all_of(cells.begin(), cells.end(), [&](const TCells& frame) {
        // Comparing each frame with the first is enough, as frames drawn like the first are drawn
        // like one another.
        return DrawnAlike(frame, cells.front());
      }))
    result.Warning = SameFrames;
  // The box shows the total beside the frame count: no frames last no time.
  if (result.Frames.empty()) result.TotalDuration = 0;
  return result;
}

TEffectResult MakeSequence(std::string_view source, const std::vector<TEffectStep>& steps,
                           const TProgress& progress) {
  // A single step gives the plain effect's result, with no "step 1:" before an error and with its
  // progress reported unscaled.
  if (steps.size() == 1) return MakeEffect(steps[0].Kind, source, steps[0].Options, progress);
  TEffectResult result;
  if (steps.empty()) {
    result.Error = "there is no effect to make";
    return result;
  }
  if (steps.size() > MaxEffectSteps) {
    result.Error = "a sequence holds at most " + std::to_string(MaxEffectSteps) + " steps, not " +
                   std::to_string(steps.size());
    return result;
  }
  const TCells src = CellsOf(source);
  if (src.empty()) {
    result.Error = NoVisibleCharacter;
    return result;
  }
  // Steps are numbered from 1 in the message. Frames already joined from earlier steps are
  // dropped, so a failed sequence returns none.
  const auto stepError = [&result](std::size_t i, const std::string& error) {
    result.Error = "step " + std::to_string(i + 1) + ": " + error;
    result.Frames.clear();
    result.TotalDuration = 0;
    return result;
  };
  // Every step checked and counted before any frame is made.
  std::int64_t count = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (const auto error = CheckOptions(steps[i].Kind, steps[i].Options))
      return stepError(i, *error);
    // Added after the step's check, because FrameCount relies on checked options. The limit holds
    // for the sum, so steps that would each pass can still be too many together.
    count += FrameCount(steps[i].Kind, src, steps[i].Options);
  }
  if (count > MaxEffectFrames) {
    result.Error = TooManyFrames(count, "the steps");
    return result;
  }

  bool alike = true;
  std::optional<TCells> first;
  result.Frames.reserve(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Each step is an equal share of the whole, whatever its own count of work.
    constexpr std::int64_t Share = 1000;
    // Halfway through the second of four steps the caller sees 1000 + 500 = 1500 of 4000.
    const auto stepProgress = [&progress, i, n = std::int64_t(steps.size())](std::int64_t done,
                                                                             std::int64_t total) {
      const std::int64_t part = total > 0 ? done * Share / total : 0;
      return progress(std::int64_t(i) * Share + part, n * Share);
    };
    // An empty callback is passed on as an empty one; wrapped in stepProgress it would look set
    // and be called.
    TEffectResult step = MakeEffect(steps[i].Kind, source, steps[i].Options,
                                    progress ? TProgress(stepProgress) : TProgress());
    if (step.Stopped) return step;
    if (!step.Error.empty()) return stepError(i, step.Error);
    // The first step's seed stands for the whole; a later step without a seed of its own draws
    // another, which is not reported.
    if (i == 0) result.Seed = step.Seed;
    // The whole looks the same when each step does and their first frames agree.
    const TCells stepFirst = CellsOf(StrToCol(step.Frames.front().Name));
    // A step of one frame carries no warning although it cannot change, so its size is tested as
    // well. Steps that each stand still but differ from one another do change the name, hence the
    // comparison with the first step's frame.
    alike = alike && (step.Frames.size() == 1 || !step.Warning.empty()) &&
            (!first || DrawnAlike(*first, stepFirst));
    if (!first) first = stepFirst;
    result.LongestName = std::max(result.LongestName, step.LongestName);
    result.LongestChars = std::max(result.LongestChars, step.LongestChars);
    result.TotalDuration += step.TotalDuration;
    // The frames are moved out of the step, so whatever is read from its names, such as stepFirst,
    // must be taken before this.
    result.Frames.insert(result.Frames.end(), std::make_move_iterator(step.Frames.begin()),
                         std::make_move_iterator(step.Frames.end()));
  }
  if (alike && result.Frames.size() > 1) result.Warning = SameFrames;
  return result;
}

}  // namespace gq
