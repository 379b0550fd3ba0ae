/*
 * Types the name out, each frame one character longer than the last, with the cursor after it if
 * there is one, and then blinks the cursor on the whole name. MakeEffect first gives all frames
 * the same delay; Finish then lengthens those that show the whole name.
 */
#include "model/Constants.h"
#include "model/effects/EffectMaker.h"

namespace gq::effects {

namespace {

using enum TEffectOption;

std::vector<TCells> Make(const TCells& src, const TEffectOptions& o, TEffectRun&) {
  std::vector<TCells> frames;
  for (std::size_t k = 1; k <= src.size(); ++k) {
    TCells cells(src.begin(), src.begin() + static_cast<std::ptrdiff_t>(k));
    if (o.Cursor) cells.push_back({*o.Cursor, DefaultColor});
    frames.push_back(std::move(cells));
  }
  // The whole name with the cursor off, then on again.
  if (o.Cursor && !frames.empty()) {
    // This must be a copy: push_back may move the storage of frames and leave a reference
    // dangling.
    const TCells on = frames.back();
    for (int b = 0; b < o.Blink; ++b) {
      frames.push_back(src);
      frames.push_back(on);
    }
  }
  return frames;
}

// Each blink adds two frames: 3 characters, a cursor and a Blink of 2 make 7. Without a cursor
// Blink adds nothing.
std::int64_t Count(const TCells& src, const TEffectOptions& o) {
  return static_cast<std::int64_t>(src.size()) + (o.Cursor ? 2 * std::int64_t{o.Blink} : 0);
}

// The whole name stays longer, each time it is shown.
void Finish(TEffectResult& result, const TCells& src, const TEffectOptions& o) {
  // The whole name first appears at index size - 1, and the blink frames follow it. The
  // subtraction needs a name that is not empty, which MakeEffect has checked.
  for (std::size_t i = src.size() - 1; i < result.Frames.size(); ++i)
    result.Frames[i].Delay = HoldDelay(o.Hold);
}

}  // namespace

const TEffectMaker& TypeEffect() {
  static const TEffectMaker maker = {
      .Info = {TEffectKind::Type,
               "type",
               "the name is typed letter by letter",
               {{Cursor, "none"}, {Blink, "0"}, {Hold, "1000"}, {Delay, "100"}}},
      .Count = Count,
      .Make = Make,
      .Finish = Finish,
  };
  return maker;
}

}  // namespace gq::effects
