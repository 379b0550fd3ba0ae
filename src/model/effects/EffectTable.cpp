/*
 * Gathers the entries of the eight effects into one list and answers questions about effects from
 * it. The position in the list is the value of TEffectKind, so MakerOf indexes directly, while
 * FindEffect searches by name. The lists are built at first use, so they do not depend on the
 * order in which source files set up their globals.
 */
#include <algorithm>

#include "model/effects/EffectMaker.h"

namespace gq {

namespace effects {

// Each in its own file.
const TEffectMaker& CycleEffect();
const TEffectMaker& SweepEffect();
const TEffectMaker& FadeEffect();
const TEffectMaker& TypeEffect();
const TEffectMaker& ScrollEffect();
const TEffectMaker& FlashEffect();
const TEffectMaker& SparkleEffect();
const TEffectMaker& GradientEffect();

namespace {

// The effects in the order they are offered, which is the order of TEffectKind.
const std::vector<const TEffectMaker*>& Makers() {
  // A new effect needs the same position here as in TEffectKind, or MakerOf would return another
  // effect's functions. Only addresses are kept, so each entry must live as long as the program,
  // as the static in CycleEffect does.
  static const std::vector<const TEffectMaker*> makers = {
      &CycleEffect(),  &SweepEffect(), &FadeEffect(),    &TypeEffect(),
      &ScrollEffect(), &FlashEffect(), &SparkleEffect(), &GradientEffect(),
  };
  return makers;
}

}  // namespace

// The index is not checked: `kind` must be one of the enum's named values.
const TEffectMaker& MakerOf(TEffectKind kind) { return *Makers()[static_cast<std::size_t>(kind)]; }

}  // namespace effects

const std::vector<TEffectInfo>& EffectTable() {
  // Holds copies of each Info, so its elements are not the objects EffectInfo refers to, though
  // their contents are equal.
  static const std::vector<TEffectInfo> table = [] {
    std::vector<TEffectInfo> infos;
    for (const effects::TEffectMaker* maker : effects::Makers()) infos.push_back(maker->Info);
    return infos;
  }();
  return table;
}

const TEffectInfo& EffectInfo(TEffectKind kind) { return effects::MakerOf(kind).Info; }

std::optional<TEffectKind> FindEffect(std::string_view name) {
  // The case must match here, unlike in preset names.
  for (const TEffectInfo& info : EffectTable())
    if (name == info.Name) return info.Kind;
  return std::nullopt;
}

bool EffectTakes(TEffectKind kind, TEffectOption option) {
  const auto& options = EffectInfo(kind).Options;
  return std::any_of(options.begin(), options.end(),
                     [option](const TEffectOptionInfo& o) { return o.Option == option; });
}

// A given Frames wins, then the entry's own default, then 1. Cycle sets no default and so gives 1
// here, although its Count goes by the palette.
int EffectFrames(TEffectKind kind, const TEffectOptions& options, int nameChars) {
  if (options.Frames) return *options.Frames;
  const auto defaultFrames = effects::MakerOf(kind).DefaultFrames;
  return defaultFrames ? defaultFrames(nameChars) : 1;
}

}  // namespace gq
