#pragma once

#include <QString>

#include "model/Effects.h"

namespace gq {

// The Effect box's last choice, kept in a section of its own in the settings file.
struct TEffectChoice {
  TEffectKind Kind = TEffectKind::Cycle;
  TEffectOptions Options;
};

// Missing file, section or keys, and values that do not read, give the defaults.
TEffectChoice ReadEffectChoice(const QString& settingsPath);
// Writes the section "Effects", leaving every other line of the file as it was. False when the
// file cannot be written.
bool WriteEffectChoice(const QString& settingsPath, const TEffectChoice& choice);

}  // namespace gq
