/*
 * Gives the translated words for effects and presets, looking them up at each call. Where no
 * translatable text is listed here, the effect's or preset's own text is used as it stands.
 */
#include "ui/effects/EffectTexts.h"

#include <array>
#include <cstring>

namespace gq {

namespace {

// The built-in presets' names as EffectPresets.cpp gives them, marked for translation here.
constexpr std::array<const char*, 6> BuiltInNames = {
    QT_TRANSLATE_NOOP("gq::TEffectTexts", "Rainbow cycle"),
    QT_TRANSLATE_NOOP("gq::TEffectTexts", "Typed with a blinking cursor"),
    QT_TRANSLATE_NOOP("gq::TEffectTexts", "Bouncing sweep"),
    QT_TRANSLATE_NOOP("gq::TEffectTexts", "Slow glow"),
    QT_TRANSLATE_NOOP("gq::TEffectTexts", "Gradient wave"),
    QT_TRANSLATE_NOOP("gq::TEffectTexts", "Grand entrance"),
};

}  // namespace

QString TEffectTexts::Description(TEffectKind kind) {
  // There is no default case, so a compiler that checks switches over enums can point out a kind
  // without a text; such a kind falls through to the table's description.
  switch (kind) {
    case TEffectKind::Cycle:
      return tr("the palette's colours run along the name");
    case TEffectKind::Sweep:
      return tr("a highlight runs across the name");
    case TEffectKind::Fade:
      return tr("the whole name takes each palette colour in turn");
    case TEffectKind::Type:
      return tr("the name is typed letter by letter");
    case TEffectKind::Scroll:
      return tr("the name scrolls through a window");
    case TEffectKind::Flash:
      return tr("the name flashes in one colour");
    case TEffectKind::Sparkle:
      return tr("characters light up in random palette colours");
    case TEffectKind::Gradient:
      return tr("the palette is spread over the name in even runs that move along it");
  }
  return QString::fromUtf8(EffectInfo(kind).Description);
}

QString TEffectTexts::PresetName(const TEffectPreset& preset) {
  // BuiltIn is tested first, so a user's preset that happens to be called "Slow glow" keeps its
  // name untranslated. A built-in one has to match its entry exactly, or it too is shown as it is.
  if (preset.BuiltIn)
    for (const char* name : BuiltInNames)
      if (preset.Name == name) return tr(name);
  return QString::fromStdString(preset.Name);
}

}  // namespace gq
