/*
 * Makes two frames, the name as it is and then the name in a single colour, so that playing them
 * in a loop flashes it.
 */
#include "model/effects/EffectMaker.h"

namespace gq::effects {

namespace {

using enum TEffectOption;

std::vector<TCells> Make(const TCells& src, const TEffectOptions& o, TEffectRun&) {
  TCells lit = src;
  // With no colour set this falls back to 0, which has to match the default listed in Info.
  for (TCell& c : lit) c.Color = o.Color.value_or(0);
  return {src, lit};
}

std::int64_t Count(const TCells&, const TEffectOptions&) { return 2; }

}  // namespace

const TEffectMaker& FlashEffect() {
  static const TEffectMaker maker = {
      .Info = {TEffectKind::Flash,
               "flash",
               "the name flashes in one colour",
               {{Color, "0"}, {Delay, "100"}}},
      .Count = Count,
      .Make = Make,
  };
  return maker;
}

}  // namespace gq::effects
