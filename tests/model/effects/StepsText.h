#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/effects/Effects.h"

namespace gq {

// A step of `kind` with the options given as their text.
inline TEffectStep Step(TEffectKind kind,
                        std::initializer_list<std::pair<TEffectOption, const char*>> settings) {
  TEffectStep step{kind, {}};
  for (const auto& [option, text] : settings) {
    const auto error = SetEffectOption(step.Options, option, text);
    EXPECT_FALSE(error) << *error;
  }
  return step;
}

// Each step as the command line would give it, every option it takes spelt out.
inline std::vector<std::string> Spelt(const std::vector<TEffectStep>& steps) {
  std::vector<std::string> spelt;
  for (const TEffectStep& step : steps) {
    std::string text = EffectInfo(step.Kind).Name;
    for (const TEffectOptionInfo& o : EffectInfo(step.Kind).Options)
      text += std::string(" ") + EffectOptionName(o.Option) + "=" +
              EffectOptionText(step.Options, o.Option);
    spelt.push_back(text);
  }
  return spelt;
}

}  // namespace gq
