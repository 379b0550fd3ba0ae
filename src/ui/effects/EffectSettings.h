#pragma once

#include <QString>
#include <array>
#include <vector>

#include "model/effects/Effects.h"

namespace gq {

// The Effect box's last choice, kept in a section of its own in the settings file. Each effect
// keeps its own options: a sweep's highlight width is not a scroll's window.
struct TEffectChoice {
  TEffectKind Kind = TEffectKind::Cycle;
  std::array<TEffectOptions, EffectCount> PerEffect;
  // The steps as the box was left; none stands for one step of Kind with its options.
  std::vector<TEffectStep> Steps;

  TEffectOptions& Of(TEffectKind kind) { return PerEffect[static_cast<std::size_t>(kind)]; }
  const TEffectOptions& Of(TEffectKind kind) const {
    return PerEffect[static_cast<std::size_t>(kind)];
  }
  TEffectOptions& Options() { return Of(Kind); }
  const TEffectOptions& Options() const { return Of(Kind); }
};

// Missing file, section or keys, and values that do not read, give the defaults.
TEffectChoice ReadEffectChoice(const QString& settingsPath);
// Writes the sections "Effects" and "EffectSteps", leaving every other line of the file as it was.
// False when the file cannot be written.
bool WriteEffectChoice(const QString& settingsPath, const TEffectChoice& choice);

}  // namespace gq
