// Any bytes, read as presets.ini: the built-in presets always come first and whole, each preset
// of the file has a section of its own and steps this program can make, what is read is saved
// and read back the same, and saving or deleting one preset loses no other.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/effects/EffectPresets.h"

using namespace gq;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The user's presets of `presets`, each by its name and the steps as the command line gives them.
std::vector<std::pair<std::string, std::string>> Users(const std::vector<TEffectPreset>& presets) {
  std::vector<std::pair<std::string, std::string>> users;
  for (const TEffectPreset& p : presets)
    if (!p.BuiltIn) users.emplace_back(p.Name, StepsText(p.Steps));
  return users;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TIniFile ini(text);
  const std::vector<TEffectPreset> presets = PresetsOf(ini);

  const std::vector<TEffectPreset>& builtIn = BuiltInPresets();
  Check(presets.size() >= builtIn.size());
  for (std::size_t i = 0; i < builtIn.size(); ++i) {
    Check(presets[i].BuiltIn && presets[i].Name == builtIn[i].Name);
    Check(StepsText(presets[i].Steps) == StepsText(builtIn[i].Steps));
  }
  const auto users = Users(presets);
  for (std::size_t i = 0; i < users.size(); ++i) {
    const TEffectPreset& preset = presets[builtIn.size() + i];
    Check(!FindPreset(builtIn, preset.Name));
    Check(FindPreset(presets, preset.Name) == &preset);  // one preset a name
    Check(!preset.Steps.empty() && preset.Steps.size() <= MaxEffectSteps);

    // Written as the Effect box saves it, it reads back the same.
    TIniFile alone;
    WriteSteps(alone, preset.Name, preset.Steps);
    const auto back = ReadSteps(TIniFile(alone.Text()), preset.Name);
    Check(back && StepsText(*back) == users[i].second);
  }

  // Saving a preset replaces only its own section; deleting it takes only that away.
  const std::vector<TEffectStep> steps = {{TEffectKind::Flash, {}}};
  const std::string name = users.empty() ? "Fuzzed" : users.front().first;
  TIniFile saved(text);
  saved.EraseSection(name);
  WriteSteps(saved, name, steps);
  auto expected = users;
  if (users.empty()) expected.emplace_back(name, StepsText(steps));
  std::erase_if(expected, [&](const auto& p) { return p.first == name; });
  expected.emplace_back(name, StepsText(steps));
  Check(Users(PresetsOf(TIniFile(saved.Text()))) == expected);

  saved.EraseSection(name);
  expected.pop_back();
  Check(Users(PresetsOf(TIniFile(saved.Text()))) == expected);
  return 0;
}
