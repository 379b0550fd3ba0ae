/*
 * Writes an effect choice over an ini file that already holds other sections and an older step
 * list, then checks both the raw text and the choice read back from it.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/effects/StepsText.h"
#include "ui/TestFiles.h"
#include "ui/effects/EffectSettings.h"

using namespace gq;

namespace {

using enum TEffectOption;

}  // namespace

TEST(EffectPresets, TheBoxStepsAreRememberedInTheSettings) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("gq.ini");
  Spill(ini, "[Main]\nLoop=1\n[EffectSteps]\nSteps=5\nStep9Effect=old\n[After]\nx=1\n");
  TEffectChoice choice;
  choice.Kind = TEffectKind::Gradient;
  choice.Of(TEffectKind::Gradient).Palette = {4, 6};
  // The gradient step gives only a palette, yet its written form also carries Reverse=0, Bounce=0
  // and Delay=100, so options left out of a step still reach the file.
  choice.Steps = {Step(TEffectKind::Gradient, {{Palette, "4,6"}}),
                  Step(TEffectKind::Flash, {{Delay, "70"}})};
  ASSERT_TRUE(WriteEffectChoice(ini, choice));
  const std::string written = Slurp(ini).toStdString();
  // The old steps are replaced whole, after every other section.
  EXPECT_NE(written.find("[After]\nx=1\n"), std::string::npos) << written;
  // Key 9 lies beyond the two new steps, so overwriting keys one by one would leave it behind.
  EXPECT_EQ(written.find("Step9Effect"), std::string::npos) << written;
  EXPECT_TRUE(
      written.ends_with("[EffectSteps]\nSteps=2\nStep1Effect=gradient\n"
                        "Step1Palette=4,6\nStep1Reverse=0\nStep1Bounce=0\n"
                        "Step1Delay=100\nStep2Effect=flash\nStep2Delay=70\n"))
      << written;
  EXPECT_NE(written.find("\nGradientPalette=4,6\n"), std::string::npos) << written;

  const TEffectChoice back = ReadEffectChoice(ini);
  EXPECT_EQ(back.Kind, TEffectKind::Gradient);
  EXPECT_EQ(Spelt(back.Steps), Spelt(choice.Steps));
  EXPECT_EQ(back.Of(TEffectKind::Gradient).Palette, (std::vector<int>{4, 6}));
}
