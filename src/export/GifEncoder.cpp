#include "export/GifEncoder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <span>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "export/GifLzw.h"
#include "script/FileAccess.h"
#include "script/ScriptError.h"

namespace gq {

namespace {

// The GIF's delay field is 16 bits of hundredths; a longer frame goes on in empty frames.
constexpr std::int64_t MaxDelayCs = 65535;
constexpr int MaxSide = 65535;

using TPixels = std::vector<std::uint8_t>;

// Milliseconds to hundredths of a second, halves to the even neighbour as everywhere else.
std::int64_t ToHundredths(std::int64_t ms) {
  const std::int64_t q = ms / 10;
  const std::int64_t r = ms % 10;
  return r > 5 || (r == 5 && q % 2 != 0) ? q + 1 : q;
}

[[noreturn]] void Fail(const std::string& path, std::string_view reason) {
  std::string message = "Cannot write \"";
  message += path;
  message += "\": ";
  message += reason;
  throw TFileError(message);
}

// The smallest code size whose codes hold every index up to `highest`.
int CodeSizeFor(int highest) {
  int size = 2;
  while ((1 << size) <= highest) ++size;
  return size;
}

// The frames the GIF shows, from the frames given: identical ones in a row merged, those that
// last no hundredth on the rounded timeline left out. Each goes to `show` once the frame after it
// is known, with that frame (none for the last).
class TTimeline {
 public:
  using TShow = std::function<void(const TPixels& frame, std::int64_t cs, const TPixels* next)>;

  explicit TTimeline(TShow show) : Show(std::move(show)) {}

  void Add(const TPixels& pixels, std::int64_t delayMs) {
    if (delayMs <= 0) return;
    if (Open.Valid && pixels == Open.Pixels) {
      ElapsedMs += delayMs;
      return;
    }
    const bool dropped = Open.Valid && !CloseOpen();
    if (dropped && Shown.Valid && pixels == Shown.Pixels) {
      // The frame left out came between two of the same: they are one.
      std::swap(Open, Shown);
      Shown.Valid = false;
    } else {
      Open.Pixels = pixels;  // reuses the buffer
      Open.StartMs = ElapsedMs;
      Open.Valid = true;
    }
    ElapsedMs += delayMs;
  }

  // Whether any frame was shown.
  bool Finish() {
    if (Open.Valid) CloseOpen();
    if (!Shown.Valid) return Any;
    Show(Shown.Pixels, ToHundredths(ElapsedMs) - ToHundredths(Shown.StartMs), nullptr);
    Shown.Valid = false;
    return true;
  }

 private:
  struct TSpan {
    TPixels Pixels;
    std::int64_t StartMs = 0;
    bool Valid = false;
  };

  // False when the open frame lasts no hundredth and is left out.
  bool CloseOpen() {
    Open.Valid = false;
    if (ToHundredths(ElapsedMs) == ToHundredths(Open.StartMs)) return false;
    if (Shown.Valid) {
      Show(Shown.Pixels, ToHundredths(Open.StartMs) - ToHundredths(Shown.StartMs), &Open.Pixels);
      Any = true;
    }
    std::swap(Shown, Open);
    Shown.Valid = true;
    return true;
  }

  TShow Show;
  TSpan Shown;
  TSpan Open;
  std::int64_t ElapsedMs = 0;
  bool Any = false;
};

struct TRect {
  int X = 0, Y = 0, W = 0, H = 0;

  bool Empty() const { return W <= 0 || H <= 0; }
  friend bool operator==(const TRect&, const TRect&) = default;
  std::int64_t Area() const { return Empty() ? 0 : std::int64_t{W} * H; }
  TRect United(const TRect& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    const int x = std::min(X, o.X), y = std::min(Y, o.Y);
    return {x, y, std::max(X + W, o.X + o.W) - x, std::max(Y + H, o.Y + o.H) - y};
  }
};

// How a frame leaves the screen for the next one: as it drew it, as it was before it, or with the
// frame's rectangle showing nothing.
enum class TDisposal : std::uint8_t { Keep = 1, Background = 2, Previous = 3 };

// What the screen shows between frames, and how each frame is drawn on it: the rectangle that
// differs, and how the frame leaves the screen for the next one. The colour table plays no part,
// so the survey of the colours plans the frames as the writer does, until the writer weighs a
// plan against another by the bytes they take.
class TScreen {
 public:
  // The rectangle a frame draws of the pixels that differ in `r`: one pixel at least.
  static TRect Drawn(const TRect& r) { return r.Empty() ? TRect{0, 0, 1, 1} : r; }

  // A way to draw a frame and leave it, and what the next frame then has to draw.
  struct TOption {
    TRect Rect;
    TDisposal Disposal = TDisposal::Keep;
    TRect NextRect;
    std::int64_t Cost = 0;  // the two rectangles' areas
  };

  struct TStep {
    TRect Rect;
    TDisposal Disposal = TDisposal::Keep;
    // The frame changes nothing: a single pixel of the GIF stands for it.
    bool Nothing = false;
    // The ways the frame may be left for the next one, the cheapest first.
    std::array<TOption, 3> Options{};
    int OptionCount = 0;

    void Take(const TOption& option) {
      Rect = Drawn(option.Rect);
      Disposal = option.Disposal;
      Nothing = option.Rect.Empty();
    }
  };

  TScreen(int width, int height, std::optional<std::uint8_t> clear)
      : Width(width), Height(height), Clear(clear) {
    // A transparent picture starts on a screen that shows nothing, which frames may leave as it is.
    if (Clear) Pixels.assign(static_cast<std::size_t>(Width) * Height, *Clear);
  }

  // Empty before the first frame of an opaque picture, which covers it all.
  const TPixels& Shown() const { return Pixels; }
  int ScreenWidth() const { return Width; }
  bool Started() const { return Begun; }

  // Picks the way whose rectangles cover the least area.
  TStep Plan(const TPixels& frame, std::int64_t cs, const TPixels* next) const {
    const TRect drawn = Pixels.empty() ? TRect{0, 0, Width, Height} : Differences(frame, Pixels);
    TStep step;
    // A frame longer than the delay field goes on in frames that draw nothing; the last of them
    // takes the frame away if need be, but cannot put back what was before it.
    if (next) {
      ListDisposals(frame, *next, drawn, cs <= MaxDelayCs, step);
    } else {
      step.Options[0] = {drawn, TDisposal::Keep, {}, drawn.Area()};
      step.OptionCount = 1;
    }
    std::stable_sort(step.Options.begin(), step.Options.begin() + step.OptionCount,
                     [](const TOption& a, const TOption& b) { return a.Cost < b.Cost; });
    step.Take(step.Options[0]);
    return step;
  }

  // The screen as `option` leaves it after `frame`, in `scratch` where it is neither.
  const TPixels& After(const TPixels& frame, const TOption& option, TPixels& scratch) const {
    if (option.Disposal == TDisposal::Keep) return frame;
    if (option.Disposal == TDisposal::Previous) return Pixels;
    // Outside the rectangle the frame shows what the screen did.
    scratch = frame;
    ForRows(option.Rect,
            [&](std::size_t at, int w) { std::fill_n(scratch.begin() + at, w, *Clear); });
    return scratch;
  }

  void Apply(const TPixels& frame, const TStep& step) {
    Begun = true;
    if (step.Disposal == TDisposal::Keep) {
      if (Pixels.empty()) {
        Pixels = frame;
      } else {
        ForRows(step.Rect, [&](std::size_t at, int w) {
          std::copy_n(frame.begin() + at, w, Pixels.begin() + at);
        });
      }
    } else if (step.Disposal == TDisposal::Background) {
      ForRows(step.Rect,
              [&](std::size_t at, int w) { std::fill_n(Pixels.begin() + at, w, *Clear); });
    }
  }

  template <class F>
  void ForRows(const TRect& r, F f) const {
    for (int y = r.Y; y < r.Y + r.H; ++y)
      f(static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(r.X), r.W);
  }

 private:
  // The bounds of the pixels where `differs(i)` holds; a row where `rowMay(start)` is false
  // holds none.
  template <class F, class R>
  TRect BoundsWhere(F differs, R rowMay) const {
    int left = Width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < Height; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * Width;
      if (!rowMay(row)) continue;
      int x = 0;
      while (x < Width && !differs(row + x)) ++x;
      if (x == Width) continue;
      if (top < 0) top = y;
      bottom = y;
      left = std::min(left, x);
      int r = Width - 1;
      while (r > right && !differs(row + r)) --r;
      right = std::max(right, r);
    }
    if (top < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
  }
  template <class F>
  TRect BoundsWhere(F differs) const {
    return BoundsWhere(differs, [](std::size_t) { return true; });
  }

  // Most rows are alike from frame to frame, and compared whole.
  bool RowDiffers(const TPixels& a, const TPixels& b, std::size_t row) const {
    return std::memcmp(a.data() + row, b.data() + row, static_cast<std::size_t>(Width)) != 0;
  }

  TRect Differences(const TPixels& a, const TPixels& b) const {
    return BoundsWhere([&](std::size_t i) { return a[i] != b[i]; },
                       [&](std::size_t row) { return RowDiffers(a, b, row); });
  }

  // The ways `frame` may leave the screen, in the order they are preferred when they cost the
  // same; a transparent picture must be left showing nothing wherever the next frame does.
  void ListDisposals(const TPixels& frame, const TPixels& next, const TRect& drawn,
                     bool previousAllowed, TStep& step) const {
    const auto consider = [&](TDisposal d, const TRect& r, const TRect& nextDrawn) {
      step.Options[static_cast<std::size_t>(step.OptionCount++)] = {r, d, nextDrawn,
                                                                    r.Area() + nextDrawn.Area()};
    };
    // Whether `screen` shows nothing wherever the next frame does.
    const auto shows = [&](const TPixels& screen) {
      if (!Clear) return true;
      for (int y = 0; y < Height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * Width;
        if (!RowDiffers(next, screen, row)) continue;
        for (std::size_t i = row; i < row + static_cast<std::size_t>(Width); ++i)
          if (next[i] == *Clear && screen[i] != *Clear) return false;
      }
      return true;
    };
    if (shows(frame)) consider(TDisposal::Keep, drawn, Differences(next, frame));
    // Before the first frame decoders keep no picture to put back: Pillow, for one, leaves the
    // frame as drawn unless it names an index that shows nothing.
    if (previousAllowed && Begun && shows(Pixels))
      consider(TDisposal::Previous, drawn, Differences(next, Pixels));
    if (Clear) {
      TRect cleared = drawn.United(
          BoundsWhere([&](std::size_t i) { return next[i] == *Clear && frame[i] != *Clear; },
                      [&](std::size_t row) { return RowDiffers(next, frame, row); }));
      if (cleared.Empty()) cleared = {0, 0, 1, 1};
      const TOption background{cleared, TDisposal::Background, {}, 0};
      consider(TDisposal::Background, cleared,
               Differences(next, After(frame, background, Scratch)));
    }
  }

  const int Width;
  const int Height;
  const std::optional<std::uint8_t> Clear;
  TPixels Pixels;
  bool Begun = false;
  mutable TPixels Scratch;
};

// Which colours the frames show, and which each frame changes pixels to: the file's colour table
// holds just those shown, ordered so that as many frames as can be need only the first few, and
// so codes of few bits.
class TSurvey {
 public:
  explicit TSurvey(const TGifOptions& options)
      : Clear(options.Transparent), Screen(options.Width, options.Height, options.Transparent) {}

  void Add(const TPixels& frame, std::int64_t cs, const TPixels* next) {
    // The colours a frame must hold are those of the pixels it changes, drawn as the writer
    // plans to before it weighs the ways by their bytes.
    const TScreen::TStep step = Screen.Plan(frame, cs, next);
    const TPixels& shown = Screen.Shown();
    std::array<bool, 256> changed{};
    Screen.ForRows(step.Rect, [&](std::size_t at, int w) {
      for (std::size_t i = at; i < at + static_cast<std::size_t>(w); ++i)
        if (shown.empty() || shown[i] != frame[i]) changed[frame[i]] = true;
    });
    Screen.Apply(frame, step);
    std::array<bool, 256> seen{};
    for (const std::uint8_t p : frame) seen[p] = true;
    TColourSet set{};
    int colours = 0;
    for (int c = 0; c < 256; ++c) {
      if (Clear && c == *Clear) continue;
      colours += seen[c];
      Present[c] = Present[c] || seen[c];
      Uses[c] += changed[c];
      if (changed[c]) set[c >> 6] |= std::uint64_t{1} << (c & 63);
    }
    // The writer may take any frame away to the background, and so name an index that shows
    // nothing, whichever way the areas chose here.
    if (Clear) MostNeedingClear = std::max(MostNeedingClear, colours);
    // Beyond so many kinds of frame the ones seen first decide; the memory stays bounded.
    if (const auto it = Sets.find(set); it != Sets.end())
      ++it->second;
    else if (Sets.size() < MaxSets)
      Sets.emplace(set, 1);
  }

  struct TPlan {
    std::vector<std::uint8_t> Order;  // the input indexes of the table's colours
    std::array<std::uint8_t, 256> Map{};
    int TableSize = 2;
  };

  // The colours are placed from the last place down: each time the one that the fewest frames
  // still in the running need goes last, and the frames that need it drop out of the running, as
  // they will need codes that reach it whatever the order of the rest.
  TPlan Plan() const {
    std::vector<std::uint8_t> left;
    for (int c = 0; c < 256; ++c)
      if (Present[c]) left.push_back(static_cast<std::uint8_t>(c));
    const int count = static_cast<int>(left.size());
    std::array<std::int64_t, 256> need{};
    std::vector<std::pair<TColourSet, std::int64_t>> running(Sets.begin(), Sets.end());
    for (const auto& [set, frames] : running)
      for (int c = 0; c < 256; ++c)
        if (Has(set, c)) need[c] += frames;
    TPlan plan;
    plan.Order.resize(left.size());
    for (int place = count - 1; place >= 0; --place) {
      const auto last = std::min_element(left.begin(), left.end(), [&](int a, int b) {
        return std::tie(need[a], Uses[a], b) < std::tie(need[b], Uses[b], a);
      });
      const std::uint8_t colour = *last;
      left.erase(last);
      plan.Order[static_cast<std::size_t>(place)] = colour;
      for (auto& [set, frames] : running) {
        if (frames == 0 || !Has(set, colour)) continue;
        for (int c = 0; c < 256; ++c)
          if (Has(set, c)) need[c] -= frames;
        frames = 0;
      }
    }
    for (std::size_t i = 0; i < plan.Order.size(); ++i)
      plan.Map[plan.Order[i]] = static_cast<std::uint8_t>(i);
    // A frame that shows every colour and names an index that shows nothing needs one to spare.
    const int needed = count + (MostNeedingClear == count ? 1 : 0);
    while (plan.TableSize < needed) plan.TableSize *= 2;
    return plan;
  }

 private:
  using TColourSet = std::array<std::uint64_t, 4>;
  struct THash {
    std::size_t operator()(const TColourSet& s) const {
      return std::hash<std::uint64_t>()(s[0] ^ s[1] * 31 ^ s[2] * 131 ^ s[3] * 1031);
    }
  };
  static bool Has(const TColourSet& set, int c) { return set[c >> 6] >> (c & 63) & 1; }
  static constexpr std::size_t MaxSets = 1 << 16;

  std::optional<std::uint8_t> Clear;
  TScreen Screen;
  std::array<bool, 256> Present{};
  std::array<std::int64_t, 256> Uses{};
  std::unordered_map<TColourSet, std::int64_t, THash> Sets;
  int MostNeedingClear = -1;
};

// Frames are put together a few bytes at a time; they reach the file in large pieces.
class TOutput {
 public:
  explicit TOutput(const TByteSink& sink) : Sink(sink) { Buffer.reserve(Size); }
  std::string& Bytes() { return Buffer; }
  void Flush(bool all) {
    if (Buffer.size() >= Size || (all && !Buffer.empty())) {
      Sink(Buffer);
      Buffer.clear();
    }
  }

 private:
  static constexpr std::size_t Size = 256 * 1024;
  const TByteSink& Sink;
  std::string Buffer;
};

void PutWord(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8 & 0xFF));
}

// The file's header and colour table; `background` is the index the screen starts from.
void WriteHeader(std::string& out, const TGifOptions& options, const TSurvey::TPlan& plan,
                 std::uint8_t background) {
  out += "GIF89a";
  PutWord(out, options.Width * options.Scale);
  PutWord(out, options.Height * options.Scale);
  int bits = 1;
  while ((1 << bits) < plan.TableSize) ++bits;
  // A global colour table of 2^bits colours, of 8 bits a channel.
  out.push_back(static_cast<char>(0x80 | 0x70 | (bits - 1)));
  out.push_back(static_cast<char>(background));
  out.push_back('\0');  // square pixels
  for (const std::uint8_t c : plan.Order) {
    const TGifColor& colour = options.Palette[c];
    out.push_back(static_cast<char>(colour.R));
    out.push_back(static_cast<char>(colour.G));
    out.push_back(static_cast<char>(colour.B));
  }
  out.append(static_cast<std::size_t>(plan.TableSize - static_cast<int>(plan.Order.size())) * 3,
             '\0');
  // NETSCAPE2.0 with a loop count of 0: play forever.
  out += std::string_view("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
}

class TFrameWriter {
  struct TCandidate {
    TLzwPixels Pixels;
    std::optional<std::uint8_t> Clear;
    int Kind = 0;  // which way of writing the frame, the same from frame to frame
    std::string Encoded;
    bool Duplicate = false;  // encodes at the frame's size as a candidate before it does
  };

 public:
  TFrameWriter(const TGifOptions& options, const TSurvey::TPlan& plan, TOutput& out)
      : Options(options),
        Scale(options.Scale),
        Clear(options.Transparent),
        Screen(options.Width, options.Height, options.Transparent),
        Plan(plan),
        Out(out) {}

  void Show(const TPixels& frame, std::int64_t cs, const TPixels* next) {
    TScreen::TStep step = Screen.Plan(frame, cs, next);
    // What was learnt of this frame when the one before was settled.
    TEvaluation drawn = std::move(Ahead);
    Ahead.Valid = false;
    if (next) Settle(frame, *next, step, drawn);
    OnePixel = step.Nothing;
    if (cs <= MaxDelayCs) {
      WriteFrame(frame, step.Rect, step.Disposal, cs, drawn);
    } else {
      WriteFrame(frame, step.Rect, TDisposal::Keep, MaxDelayCs, drawn);
      for (std::int64_t left = cs - MaxDelayCs; left > 0; left -= MaxDelayCs) {
        const bool last = left <= MaxDelayCs;
        OnePixel = !last || step.Nothing;
        WriteEmptyFrame(std::min(left, MaxDelayCs), last ? step.Rect : TRect{0, 0, 1, 1},
                        last ? step.Disposal : TDisposal::Keep);
      }
    }
    Screen.Apply(frame, step);
  }

 private:
  // A frame's rectangle encoded the best way, written as it is if the frame is then drawn so.
  struct TEvaluation {
    bool Valid = false;
    TRect Rect;
    bool Nothing = false;
    bool NamesClear = false;
    std::string Encoded;
    std::optional<std::uint8_t> Clear;
    int Kind = 0;
  };

  // Decoders that start from the background colour, or take a frame away to it, show nothing
  // there only when that frame names an index that shows nothing.
  bool NamesClear(TDisposal disposal) const {
    return Clear && (!Screen.Started() || disposal == TDisposal::Background);
  }

  // The frame drawn over `screen` where it differs in `differs`, as TScreen::TStep::Take draws it.
  void Evaluate(const TPixels& frame, const TPixels& screen, const TRect& differs, bool namesClear,
                TEvaluation& into) {
    const TRect r = TScreen::Drawn(differs);
    OnePixel = differs.Empty();
    Prepare(frame, screen, r, namesClear);
    const TCandidate& best = Choose(r);
    into.Valid = true;
    into.Rect = r;
    into.Nothing = OnePixel;
    into.NamesClear = namesClear;
    into.Encoded = best.Encoded;
    into.Clear = best.Clear;
    into.Kind = best.Kind;
  }

  // The areas misjudge the bytes now and then: pixels that stay as they were cost less than
  // those that change, so a larger rectangle of the next frame may take fewer bytes. Keeping the
  // frame, as other encoders do, is weighed against the way of the least area (or, when that is
  // keeping it, the next way of another area) by the bytes of this frame and of the next as each
  // leaves it to be drawn, when their areas differ by an eighth at most; tied, keeping it wins.
  // Weighing closer ways too saves little more for the encoding it costs.
  void Settle(const TPixels& frame, const TPixels& next, TScreen::TStep& step, TEvaluation& drawn) {
    const std::int64_t limit = step.Options[0].Cost + step.Options[0].Cost / 8;
    std::array<int, 2> weighed = {0, -1};
    for (int o = 1; o < step.OptionCount && weighed[1] < 0; ++o) {
      const bool keep = step.Options[o].Disposal == TDisposal::Keep;
      if (step.Options[o].Cost > limit) break;
      if (keep || (step.Options[0].Disposal == TDisposal::Keep &&
                   step.Options[o].Cost != step.Options[0].Cost))
        weighed[1] = o;
    }
    if (weighed[1] < 0) return;
    if (step.Options[weighed[1]].Disposal == TDisposal::Keep) std::swap(weighed[0], weighed[1]);
    std::size_t least = 0;
    int chosen = -1;
    for (const int o : weighed) {
      const TScreen::TOption& option = step.Options[o];
      // Keep and Previous draw the same rectangle the same way.
      TEvaluation& own = Trials[o];
      const bool namesClear = NamesClear(option.Disposal);
      const TEvaluation* same =
          drawn.Valid && Fits(drawn, option.Rect, namesClear) ? &drawn : nullptr;
      for (const TEvaluation& trial : Trials)
        if (!same && trial.Valid && Fits(trial, option.Rect, namesClear)) same = &trial;
      if (same)
        own = *same;
      else
        Evaluate(frame, Screen.Shown(), option.Rect, namesClear, own);
      TEvaluation& after = NextTrials[o];
      Evaluate(next, Screen.After(frame, option, Scratch), option.NextRect, false, after);
      const std::size_t bytes = own.Encoded.size() + after.Encoded.size();
      if (chosen < 0 || bytes < least) {
        least = bytes;
        chosen = o;
      }
    }
    step.Take(step.Options[chosen]);
    drawn = std::move(Trials[chosen]);
    Ahead = std::move(NextTrials[chosen]);
    for (const int o : weighed) Trials[o].Valid = NextTrials[o].Valid = false;
  }

  static bool Fits(const TEvaluation& e, const TRect& differs, bool namesClear) {
    return e.Rect == TScreen::Drawn(differs) && e.Nothing == differs.Empty() &&
           e.NamesClear == namesClear;
  }

  void WriteFrame(const TPixels& frame, const TRect& r, TDisposal disposal, std::int64_t cs,
                  const TEvaluation& drawn) {
    const bool namesClear = NamesClear(disposal);
    std::string& out = Out.Bytes();
    // The screen's background is the index the first frame shows nothing with.
    const auto put = [&](const std::string& encoded, std::optional<std::uint8_t> clear) {
      if (!Screen.Started()) WriteHeader(out, Options, Plan, Clear ? clear.value_or(0) : 0);
      PutControl(out, disposal, cs, clear);
      PutDescriptor(out, Scaled(r));
      out += encoded;
      Out.Flush(false);
    };
    if (drawn.Valid && drawn.Rect == r && drawn.Nothing == OnePixel &&
        drawn.NamesClear == namesClear) {
      if (!OnePixel) LastKind = drawn.Kind;
      put(drawn.Encoded, drawn.Clear);
      return;
    }
    Prepare(frame, Screen.Shown(), r, namesClear);
    const TCandidate& best = Choose(r);
    put(best.Encoded, best.Clear);
  }

  // The ways to write the pixels of `r` over `screen` as candidates.
  void Prepare(const TPixels& frame, const TPixels& screen, const TRect& r, bool namesClear) {
    const std::size_t n = static_cast<std::size_t>(r.W) * static_cast<std::size_t>(r.H);
    Values.resize(n);
    Kinds.resize(n);
    std::array<std::uint8_t, 256> required{};
    // Every pixel is looked at once or twice a frame: without branches that depend on it.
    std::array<std::uint8_t, 256> map = Plan.Map;
    const int clearAt = Clear ? *Clear : 256;
    if (Clear) map[*Clear] = 0;
    const bool hasScreen = !screen.empty();
    std::uint8_t mustBeClear = 0, anyFlexible = 0, highest = 0;
    std::size_t k = 0;
    const auto width = static_cast<std::size_t>(Screen.ScreenWidth());
    for (int y = r.Y; y < r.Y + r.H; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(r.X);
      const std::uint8_t* from = frame.data() + row;
      const std::uint8_t* shown = hasScreen ? screen.data() + row : from;
      for (int x = 0; x < r.W; ++x, ++k) {
        const std::uint8_t p = from[x];
        const std::uint8_t v = map[p];
        const std::uint8_t clear = p == clearAt;
        const std::uint8_t same = hasScreen & (shown[x] == p) & !clear;
        Values[k] = v;
        Kinds[k] = static_cast<std::uint8_t>(clear ? MustBeClear : same ? Unchanged : Changed);
        required[v] |= static_cast<std::uint8_t>(!clear & !same);
        mustBeClear |= clear;
        anyFlexible |= same;
        highest = std::max(highest, v);
      }
    }
    int highestRequired = 255;
    while (highestRequired >= 0 && !required[static_cast<std::size_t>(highestRequired)])
      --highestRequired;

    // The ways to write the frame: each pixel in its colour, and, with an index that shows
    // nothing, the pixels that stay as they were in their colour or as nothing.
    CandidateCount = 0;
    if (!mustBeClear) {
      Plain = Values;
      std::optional<std::uint8_t> unused;
      if (namesClear) {
        std::array<bool, 256> used{};
        for (const std::uint8_t v : Plain) used[v] = true;
        int t = 0;
        while (t < Plan.TableSize && used[t]) ++t;
        if (t < Plan.TableSize) unused = static_cast<std::uint8_t>(t);
      }
      if (!namesClear || unused)
        AddCandidate({Plain, {}, 0, CodeSizeFor(highest), true}, unused, 0);
    }
    if (mustBeClear || anyFlexible) {
      int t = 0;
      while (t < 256 && required[t]) ++t;
      if (t < Plan.TableSize) {
        const auto clear = static_cast<std::uint8_t>(t);
        const int codeSize = CodeSizeFor(std::max(highestRequired, t));
        const int limit = 1 << codeSize;
        Flexible.resize(n);
        AllClear.resize(n);
        Runs.resize(n);
        for (std::size_t j = 0; j < n; ++j) {
          const std::uint8_t kind = Kinds[j], v = Values[j];
          const bool changed = kind == Changed;
          const bool flexible = kind == Unchanged && v < limit;
          Values[j] = changed || flexible ? v : clear;
          Flexible[j] = flexible;
          AllClear[j] = changed ? v : clear;
        }
        // Runs of unchanged pixels of several colours become one run that shows nothing; a
        // run of one colour keeps it, and goes on the run of that colour beside it.
        for (std::size_t j = 0; j < n;) {
          if (!Flexible[j]) {
            Runs[j] = Values[j];
            ++j;
            continue;
          }
          std::size_t end = j;
          bool mixed = false;
          while (end < n && Flexible[end]) mixed |= Values[end++] != Values[j];
          for (; j < end; ++j) Runs[j] = mixed ? clear : Values[j];
        }
        AddCandidate({Values, Flexible, clear, codeSize, true}, clear, 1);
        AddCandidate({Values, Flexible, clear, codeSize, false}, clear, 2);
        AddCandidate({AllClear, {}, 0, codeSize, true}, clear, 3);
        AddCandidate({Runs, {}, 0, codeSize, true}, clear, 4);
      }
    }
    if (CandidateCount == 0) throw std::logic_error("GIF frame with no index to spare");
  }

  void AddCandidate(const TLzwPixels& pixels, std::optional<std::uint8_t> clear, int kind) {
    if (CandidateCount == Candidates.size()) Candidates.emplace_back();
    TCandidate& c = Candidates[CandidateCount++];
    c.Pixels = pixels;
    c.Clear = clear;
    c.Kind = kind;
  }

  // The pixels of `candidate` as the image data of the GIF, the smaller of the dictionary's two
  // ways when it fills up.
  void Encode(const TLzwPixels& pixels, std::string& encoded) {
    encoded.clear();
    if (Lzw.Encode(pixels, TLzwFull::Eager, encoded)) {
      Other.clear();
      Lzw.Encode(pixels, TLzwFull::Keep, Other);
      if (Other.size() < encoded.size()) std::swap(Other, encoded);
    }
  }

  // The candidate that makes the smallest image at the frame's own size, encoded.
  //
  // At scale 1 each way costs its whole encoding, and the ways that may write a pixel either way
  // cost several times the others; where every pixel may be written in its colour they save a
  // ten-thousandth of the bytes, and are not tried.
  TCandidate& Rank() {
    const std::span<TCandidate> candidates(Candidates.data(), CandidateCount);
    TCandidate* best = nullptr;
    const auto encode = [&](TCandidate& c) {
      // A way that writes the very pixels of one before it encodes as that one does.
      const TCandidate* twin = nullptr;
      for (const TCandidate* d = Candidates.data(); d != &c && !twin; ++d)
        if (c.Pixels.Flexible.empty() && d->Pixels.Flexible.empty() &&
            c.Pixels.MinCodeSize == d->Pixels.MinCodeSize &&
            std::ranges::equal(c.Pixels.Values, d->Pixels.Values))
          twin = d;
      if (twin) {
        c.Encoded = twin->Encoded;
        c.Duplicate = true;
        return;
      }
      Encode(c.Pixels, c.Encoded);
      c.Duplicate = false;
      for (const TCandidate* d = Candidates.data(); d != &c && !c.Duplicate; ++d)
        c.Duplicate = !d->Duplicate && d->Encoded == c.Encoded;
      if (!c.Duplicate && (!best || c.Encoded.size() < best->Encoded.size())) best = &c;
    };
    const bool plain = candidates.front().Kind == 0;
    for (TCandidate& c : candidates) {
      if (Scale > 1 || !plain || c.Pixels.Flexible.empty()) {
        encode(c);
      } else {
        // Not tried: no other way is taken for it.
        c.Encoded.clear();
        c.Duplicate = true;
      }
    }
    return *best;
  }

  // The candidate that makes the smallest image of `r`, encoded. Scaled up, every candidate is
  // encoded at the frame's own size first, which costs a fraction of the whole; only the best of
  // those, any within half a percent of it, and the way that won the frame before (animations
  // change little from frame to frame) are encoded at the GIF's size.
  const TCandidate& Choose(const TRect& r) {
    const std::span<TCandidate> candidates(Candidates.data(), CandidateCount);
    TCandidate* best = &Rank();
    if (Scale == 1 || OnePixel) return *best;
    // Short animations are encoded every way at the GIF's size: they cost little that way, and
    // the ranking's few misses would show in so few frames.
    const bool all = EveryWayPixels < EveryWayBudget;
    const std::size_t near = best->Encoded.size() + best->Encoded.size() / 200;
    TCandidate* winner = nullptr;
    for (TCandidate& c : candidates) {
      // Pixels that may be written either way can find other strings at the GIF's size.
      const bool same = c.Duplicate && (!all || c.Pixels.Flexible.empty());
      if (same || (!all && &c != best && c.Encoded.size() > near && c.Kind != LastKind)) continue;
      TLzwPixels pixels = c.Pixels;
      pixels.Values = Scaled(pixels.Values, r, ScaledValues);
      if (!pixels.Flexible.empty()) pixels.Flexible = Scaled(pixels.Flexible, r, ScaledFlexible);
      Encode(pixels, Trial);
      if (all) EveryWayPixels += static_cast<std::int64_t>(pixels.Values.size());
      if (!winner || Trial.size() < winner->Encoded.size()) winner = &c;
      if (winner == &c) std::swap(c.Encoded, Trial);
    }
    LastKind = winner->Kind;
    return *winner;
  }

  // The rest of a frame longer than the delay field holds: `r` drawn with nothing.
  void WriteEmptyFrame(std::int64_t cs, const TRect& r, TDisposal disposal) {
    std::string& out = Out.Bytes();
    PutControl(out, disposal, cs, 0);
    PutDescriptor(out, Scaled(r));
    Values.assign(static_cast<std::size_t>(r.W) * static_cast<std::size_t>(r.H), 0);
    Lzw.Encode({Scaled(Values, r, ScaledValues), {}, 0, 2}, TLzwFull::Eager, out);
    Out.Flush(false);
  }

  TRect Scaled(const TRect& r) const {
    if (OnePixel) return r;
    return {r.X * Scale, r.Y * Scale, r.W * Scale, r.H * Scale};
  }

  // `from`, the pixels of `r` row by row, each made a Scale x Scale square.
  std::span<const std::uint8_t> Scaled(std::span<const std::uint8_t> from, const TRect& r,
                                       std::vector<std::uint8_t>& to) const {
    if (Scale == 1 || OnePixel) return from;
    const auto width = static_cast<std::size_t>(r.W) * static_cast<std::size_t>(Scale);
    to.resize(width * static_cast<std::size_t>(r.H) * static_cast<std::size_t>(Scale));
    std::uint8_t* out = to.data();
    const std::uint8_t* in = from.data();
    for (int y = 0; y < r.H; ++y) {
      const std::uint8_t* row = out;
      for (int x = 0; x < r.W; ++x, out += Scale) std::fill_n(out, Scale, *in++);
      for (int s = 1; s < Scale; ++s, out += width) std::copy_n(row, width, out);
    }
    return to;
  }

  static void PutControl(std::string& out, TDisposal disposal, std::int64_t cs,
                         std::optional<std::uint8_t> clear) {
    out += "\x21\xF9\x04";
    out.push_back(static_cast<char>(static_cast<int>(disposal) << 2 | (clear ? 1 : 0)));
    PutWord(out, static_cast<int>(cs));
    out.push_back(static_cast<char>(clear.value_or(0)));
    out.push_back('\0');
  }

  static void PutDescriptor(std::string& out, const TRect& r) {
    out.push_back('\x2C');
    PutWord(out, r.X);
    PutWord(out, r.Y);
    PutWord(out, r.W);
    PutWord(out, r.H);
    out.push_back('\0');
  }

  enum : std::uint8_t { Changed, Unchanged, MustBeClear };

  const TGifOptions& Options;
  const int Scale;
  // The frame being written is a single pixel of the GIF, whatever the scale.
  bool OnePixel = false;
  const std::optional<std::uint8_t> Clear;
  TScreen Screen;
  const TSurvey::TPlan& Plan;
  TOutput& Out;
  TLzwEncoder Lzw;
  int LastKind = -1;
  // The next frame as the chosen way leaves it to be drawn, and the trials of each way.
  TEvaluation Ahead;
  std::array<TEvaluation, 3> Trials, NextTrials;
  TPixels Scratch;
  // How many pixels may be encoded at the GIF's size trying every way, about a tenth of a second.
  static constexpr std::int64_t EveryWayBudget = std::int64_t{1} << 21;
  std::int64_t EveryWayPixels = 0;
  // Reused from frame to frame, with their buffers; the first CandidateCount are this frame's.
  std::vector<TCandidate> Candidates;
  std::size_t CandidateCount = 0;
  std::vector<std::uint8_t> Values, Plain, Kinds, Flexible, AllClear, Runs, ScaledValues,
      ScaledFlexible;
  std::string Trial, Other;
};

// The pixels are looked at once, on the first pass; the second must give the same frames.
void Validate(const TGifImage& image, const TGifOptions& options, bool pixels) {
  if (image.Width != options.Width || image.Height != options.Height ||
      image.Pixels.size() !=
          static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height))
    throw std::invalid_argument("GIF frame of the wrong size");
  if (pixels && !image.Pixels.empty() &&
      *std::max_element(image.Pixels.begin(), image.Pixels.end()) >= options.Palette.size())
    throw std::invalid_argument("GIF frame pixel outside its palette");
}

}  // namespace

void WriteGif(const std::string& path, const TGifOptions& options,
              const std::function<void(const TGifFrameSink&)>& produce) {
  if (options.Scale < 1 || options.Width < 1 || options.Height < 1 ||
      options.Width > MaxSide / options.Scale || options.Height > MaxSide / options.Scale)
    throw std::invalid_argument("GIF size out of range");
  if (options.Palette.empty() || options.Palette.size() > 256)
    throw std::invalid_argument("GIF palette of no colours or too many");
  if (options.Transparent && *options.Transparent >= options.Palette.size())
    throw std::invalid_argument("GIF transparent index outside its palette");
  ReplaceFile(path, [&](const TByteSink& sink) {
    TSurvey survey(options);
    {
      TTimeline timeline([&](const TPixels& frame, std::int64_t cs, const TPixels* next) {
        survey.Add(frame, cs, next);
      });
      produce([&](const TGifImage& image, std::int64_t delayMs) {
        Validate(image, options, true);
        timeline.Add(image.Pixels, delayMs);
      });
      if (!timeline.Finish()) Fail(path, "there is no frame to show");
    }
    const TSurvey::TPlan plan = survey.Plan();
    TOutput out(sink);
    TFrameWriter writer(options, plan, out);
    TTimeline timeline([&](const TPixels& frame, std::int64_t cs, const TPixels* next) {
      writer.Show(frame, cs, next);
    });
    produce([&](const TGifImage& image, std::int64_t delayMs) {
      Validate(image, options, false);
      timeline.Add(image.Pixels, delayMs);
    });
    if (!timeline.Finish()) throw std::logic_error("GIF frames changed between the passes");
    out.Bytes().push_back('\x3B');
    out.Flush(true);
  });
}

}  // namespace gq
