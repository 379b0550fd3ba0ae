#include <gtest/gtest.h>

#include "model/effects/EffectPresets.h"
#include "model/effects/Effects.h"
#include "ui/effects/EffectTexts.h"

using namespace gq;

// The box's words for the effects and the built-in presets are the core's, given again for
// translation: in English, with no translation loaded, they must be the core's word for word.
TEST(EffectTexts, AreTheCoresWordsInEnglish) {
  for (const TEffectInfo& info : EffectTable())
    EXPECT_EQ(TEffectTexts::Description(info.Kind).toStdString(), info.Description) << info.Name;
  for (const TEffectPreset& preset : BuiltInPresets())
    EXPECT_EQ(TEffectTexts::PresetName(preset).toStdString(), preset.Name);
  const TEffectPreset own{"Rainbow cycle", {}, false};
  EXPECT_EQ(TEffectTexts::PresetName(own).toStdString(), "Rainbow cycle");
}
