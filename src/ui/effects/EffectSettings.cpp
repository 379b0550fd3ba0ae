#include "ui/effects/EffectSettings.h"

#include <optional>
#include <string>

#include "model/effects/EffectPresets.h"
#include "settings/IniFile.h"
#include "ui/settings/Settings.h"

namespace gq {

namespace {

constexpr const char* Section = "Effects";
// The steps of the box as it was left, in a section of their own so that it can be written anew.
constexpr const char* StepsSection = "EffectSteps";

std::string Capitalized(std::string word) {
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

// The key of an effect's option in the file: the effect's and the option's command-line names with
// capitals ("SweepWidth"), as the file's keys are. Files from before effects kept their own options
// have the option's name alone, for the effect they name.
std::string Key(TEffectKind kind, TEffectOption option) {
  return Capitalized(EffectInfo(kind).Name) + EffectOptionKey(option);
}
std::string SharedKey(TEffectOption option) { return EffectOptionKey(option); }

}  // namespace

TEffectChoice ReadEffectChoice(const QString& settingsPath) {
  const TIniFile ini = ReadSettingsText(settingsPath).value_or(TIniFile());
  TEffectChoice choice;
  if (const auto name = ini.ReadString(Section, "Effect"))
    choice.Kind = FindEffect(*name).value_or(choice.Kind);
  for (const TEffectInfo& info : EffectTable()) {
    TEffectOptions& options = choice.Of(info.Kind);
    for (const TEffectOptionInfo& o : info.Options) {
      auto text = ini.ReadString(Section, Key(info.Kind, o.Option));
      if (!text && info.Kind == choice.Kind) text = ini.ReadString(Section, SharedKey(o.Option));
      if (!text || text->empty()) continue;
      // The cursor is kept as its byte's number: a blank or a quote would not survive the file.
      if (o.Option == TEffectOption::Cursor) {
        const auto code = ParseIniInt(*text);
        if (!code || *code < 10 || *code > 255) continue;
        *text = std::string(1, static_cast<char>(*code));
      }
      TEffectOptions candidate = options;
      if (!SetEffectOption(candidate, o.Option, *text)) options = candidate;
    }
  }
  if (auto steps = ReadSteps(ini, StepsSection)) choice.Steps = std::move(*steps);
  return choice;
}

bool WriteEffectChoice(const QString& settingsPath, const TEffectChoice& choice) {
  // A file that cannot be read is not written over with this alone.
  std::optional<TIniFile> read = ReadSettingsText(settingsPath);
  if (!read) return false;
  TIniFile& ini = *read;
  ini.WriteString(Section, "Effect", EffectInfo(choice.Kind).Name);
  for (const TEffectInfo& info : EffectTable()) {
    for (const TEffectOptionInfo& o : info.Options) {
      std::string text = EffectOptionText(choice.Of(info.Kind), o.Option);
      if (o.Option == TEffectOption::Cursor && !text.empty())
        text = std::to_string(static_cast<unsigned char>(text[0]));
      ini.WriteString(Section, Key(info.Kind, o.Option), text);
    }
  }
  ini.EraseSection(StepsSection);
  if (!choice.Steps.empty()) WriteSteps(ini, StepsSection, choice.Steps);
  return WriteSettingsText(settingsPath, ini.Text());
}

}  // namespace gq
