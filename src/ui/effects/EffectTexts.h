#pragma once

#include <QCoreApplication>
#include <QString>

#include "model/effects/EffectPresets.h"
#include "model/effects/Effects.h"

namespace gq {

// The words the Effect box shows for the effects and the built-in presets, in the window's
// language. An effect's name stays as the command line and the settings spell it ("sweep"), and
// so does a preset of the user's own.
class TEffectTexts {
  Q_DECLARE_TR_FUNCTIONS(gq::TEffectTexts)

 public:
  // What the effect does: "a highlight runs across the name".
  static QString Description(TEffectKind kind);
  // A built-in preset's name as the list shows it; the user's own as they named it.
  static QString PresetName(const TEffectPreset& preset);
};

}  // namespace gq
