#pragma once

// Effect presets: named lists of steps, six built in and the user's own in presets.ini, one
// section a preset. The Effect box and the command line read the same file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/effects/Effects.h"
#include "settings/IniFile.h"

namespace gq {

inline constexpr const char* PresetsFileName = "presets.ini";
inline constexpr int MaxPresetNameChars = 40;

struct TEffectPreset {
  std::string Name;  // UTF-8, as the file and the command line hold it
  std::vector<TEffectStep> Steps;
  bool BuiltIn = false;
};

// An option's key in a settings or presets file: its command-line name in capitals, the dashes
// left out ("hold-each" is "HoldEach").
std::string EffectOptionKey(TEffectOption option);

// Steps as the keys of a section of their own: Steps=2, Step1Effect=cycle, Step1Palette=1,3,2 and
// so on, with the options each effect takes. The section is written anew: erase it first.
void WriteSteps(TIniFile& ini, std::string_view section, const std::vector<TEffectStep>& steps);
// Nothing when the section holds no steps this program can make (another program's section, an
// effect it does not know); an option whose value does not read keeps its default.
std::optional<std::vector<TEffectStep>> ReadSteps(const TIniFile& ini, std::string_view section);

// The six presets every copy has; they cannot be deleted or replaced.
const std::vector<TEffectPreset>& BuiltInPresets();
// The built-in presets, then those of the file's text in its order; a section that is no preset,
// or that has a built-in preset's name, is passed over.
std::vector<TEffectPreset> PresetsOf(const TIniFile& ini);
// Names match without regard to ASCII letter case, as the file's sections do.
const TEffectPreset* FindPreset(const std::vector<TEffectPreset>& presets, std::string_view name);
// Why `name` cannot be given to a new preset, or nothing.
std::optional<std::string> PresetNameError(std::string_view name);
// The steps as the command line gives them: "type --cursor _, then flash --color 3".
std::string StepsText(const std::vector<TEffectStep>& steps);

// Every preset, with those of the file at `path` (presets.ini beside the settings file), read as
// ReadIniFile reads: a file that is there but cannot be read gives the built-in presets alone, and
// `error` (when given) the message that says why.
std::vector<TEffectPreset> ReadPresets(const std::string& path, std::string* error = nullptr);
// Adds the preset to the file, or replaces the one of its name, keeping every other line. False
// when the file cannot be read or written; it is then left as it was, and when it could not be
// read `error` (when given) says why.
bool SavePreset(const std::string& path, const TEffectPreset& preset, std::string* error = nullptr);
bool DeletePreset(const std::string& path, std::string_view name, std::string* error = nullptr);

}  // namespace gq
