/*
 * Stores lists of effect steps as sections of an ini file and joins them with the built-in list.
 * Apart from the cursor, which is kept as a number, a value is written as EffectOptionText gives
 * it and read by SetEffectOption, so the file spells values as the command line does. Reading
 * forgives a bad option value but gives up a section for a bad step count or an unknown effect.
 * Saving and deleting read the file afresh, change one section in memory and write the whole text
 * back, and they stop before writing if the read failed.
 */
#include "model/effects/EffectPresets.h"

#include <algorithm>

#include "model/CodePage.h"
#include "script/ScriptError.h"

namespace gq {

namespace {

using enum TEffectOption;

// Folds A to Z only, whatever the locale. Other bytes must match exactly, so "É" and "é" in UTF-8
// are different names.
bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// Keys count from 1 while the index counts from 0: index 0 with "Effect" gives "Step1Effect".
std::string StepKey(std::size_t index, std::string_view what) {
  return "Step" + std::to_string(index + 1) + std::string(what);
}

// Options not listed keep the defaults of TEffectOptions. The message of SetEffectOption is
// dropped, so the texts in the built-in list must be ones it accepts.
TEffectStep Step(TEffectKind kind,
                 std::initializer_list<std::pair<TEffectOption, const char*>> options) {
  TEffectStep step{kind, {}};
  for (const auto& [option, text] : options) SetEffectOption(step.Options, option, text);
  return step;
}

// What an option shows on a command line: a blank cursor is quoted so that it can be seen.
std::string ShownValue(TEffectOption option, const std::string& text) {
  if (option != Cursor) return text;
  // Needs a text that is not empty; StepsText passes over empty values before it calls this.
  const std::string shown = ByteUtf8(static_cast<unsigned char>(text[0]));
  return shown == " " ? "\" \"" : shown;
}

// The file's text, or nothing (and why in `error`) when it is there but cannot be read: it is
// then not to be written over as if it were empty.
std::optional<TIniFile> ReadIni(const std::string& path, std::string* error) {
  try {
    // An empty result from ReadIniFile counts as a file without sections, so SavePreset can go on
    // from it, while a TFileError ends in nothing and stops the write.
    return ReadIniFile(path).value_or(TIniFile());
  } catch (const TFileError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace

std::string EffectOptionKey(TEffectOption option) {
  std::string key;
  bool capital = true;
  for (const char* c = EffectOptionName(option); *c; ++c) {
    if (*c == '-') {
      capital = true;
      continue;
    }
    // The flag is set at the start and by each dash, and cleared by the letter it raises.
    key += capital && *c >= 'a' && *c <= 'z' ? static_cast<char>(*c - 'a' + 'A') : *c;
    capital = false;
  }
  return key;
}

void WriteSteps(TIniFile& ini, std::string_view section, const std::vector<TEffectStep>& steps) {
  ini.WriteString(section, "Steps", std::to_string(steps.size()));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const TEffectInfo& info = EffectInfo(steps[i].Kind);
    ini.WriteString(section, StepKey(i, "Effect"), info.Name);
    for (const TEffectOptionInfo& o : info.Options) {
      std::string text = EffectOptionText(steps[i].Options, o.Option);
      // An unset option gets no key at all. This is why the section must be erased beforehand: an
      // old key would stay there and be read back as if it were set.
      if (text.empty()) continue;
      // The cursor is kept as its byte's number: a blank or a quote would not survive the file.
      if (o.Option == Cursor) text = std::to_string(static_cast<unsigned char>(text[0]));
      ini.WriteString(section, StepKey(i, EffectOptionKey(o.Option)), text);
    }
  }
}

std::optional<std::vector<TEffectStep>> ReadSteps(const TIniFile& ini, std::string_view section) {
  const auto countText = ini.ReadString(section, "Steps");
  const auto count = countText ? ParseIniInt(*countText) : std::nullopt;
  // The range is tested before the count becomes a size_t, where a negative number would turn into
  // a huge one.
  if (!count || *count < 1 || *count > MaxEffectSteps) return std::nullopt;
  std::vector<TEffectStep> steps;
  for (std::size_t i = 0; i < static_cast<std::size_t>(*count); ++i) {
    const auto name = ini.ReadString(section, StepKey(i, "Effect"));
    const auto kind = name ? FindEffect(*name) : std::nullopt;
    // One unknown effect gives up the whole section, with the steps already read.
    if (!kind) return std::nullopt;
    TEffectStep step{*kind, {}};
    for (const TEffectOptionInfo& o : EffectInfo(*kind).Options) {
      auto text = ini.ReadString(section, StepKey(i, EffectOptionKey(o.Option)));
      if (!text || text->empty()) continue;
      // Undoes the numbering of WriteSteps: "95" becomes "_", which SetEffectOption then checks
      // like a typed cursor.
      if (o.Option == Cursor) {
        const auto code = ParseIniInt(*text);
        if (!code || *code < 10 || *code > 255) continue;
        *text = std::string(1, static_cast<char>(*code));
      }
      // Tried on a copy, so that a refused value leaves the step as it was. An empty result means
      // the value was accepted.
      TEffectOptions candidate = step.Options;
      if (!SetEffectOption(candidate, o.Option, *text)) step.Options = candidate;
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

const std::vector<TEffectPreset>& BuiltInPresets() {
  using K = TEffectKind;
  // Built at the first call and kept until the program ends, so pointers FindPreset gives into
  // this list stay good.
  static const std::vector<TEffectPreset> presets = {
      {"Rainbow cycle", {Step(K::Cycle, {{Palette, "1,3,2,5,4,6"}})}, true},
      {"Typed with a blinking cursor",
       {Step(K::Type, {{Cursor, "_"}, {Blink, "3"}, {Hold, "400"}, {Delay, "120"}})},
       true},
      {"Bouncing sweep", {Step(K::Sweep, {{Width, "3"}, {Bounce, "1"}, {Delay, "60"}})}, true},
      {"Slow glow",
       {Step(K::Fade, {{Palette, "4,5,7"}, {Bounce, "1"}, {HoldEach, "3"}, {Delay, "60"}})},
       true},
      {"Gradient wave",
       {Step(K::Gradient, {{Palette, "1,3,2,5,4,6"}, {Frames, "6"}, {Bounce, "1"}})},
       true},
      {"Grand entrance",
       {Step(K::Type, {{Hold, "300"}, {Delay, "80"}}),
        Step(K::Sweep, {{Width, "2"}, {Delay, "50"}}),
        Step(K::Flash, {{Color, "3"}, {Delay, "150"}})},
       true},
  };
  return presets;
}

std::vector<TEffectPreset> PresetsOf(const TIniFile& ini) {
  std::vector<TEffectPreset> presets = BuiltInPresets();
  // The sections are each named once, so only the built-in names can be met again.
  for (const std::string& section : ini.Sections()) {
    // Looked up without regard to case, so a section named "rainbow CYCLE" is passed over too.
    if (FindPreset(BuiltInPresets(), section)) continue;
    if (auto steps = ReadSteps(ini, section))
      presets.push_back({section, std::move(*steps), false});
  }
  return presets;
}

// The pointer leads into the caller's vector: keep that vector alive and unchanged while using it,
// and do not pass a temporary. The first match wins.
const TEffectPreset* FindPreset(const std::vector<TEffectPreset>& presets, std::string_view name) {
  for (const TEffectPreset& preset : presets)
    if (SameName(preset.Name, name)) return &preset;
  return nullptr;
}

std::optional<std::string> PresetNameError(std::string_view name) {
  if (name.empty()) return "a preset needs a name";
  if (name.front() == ' ' || name.back() == ' ')
    return "a preset's name cannot start or end with a blank";
  // Read as unsigned so that UTF-8 bytes from 128 up pass; as signed chars they would be negative
  // and count as below 32. The brackets are refused because they enclose a section's name in the
  // file.
  for (unsigned char c : name)
    if (c < 32 || c == 127 || c == '[' || c == ']')
      return "a preset's name cannot hold [, ] or control characters";
  // Counts characters, not bytes, by leaving out UTF-8 continuation bytes (binary 10xxxxxx): "é"
  // is C3 A9 and counts once.
  const auto chars =
      std::count_if(name.begin(), name.end(), [](char c) { return (c & 0xC0) != 0x80; });
  if (chars > MaxPresetNameChars)
    return "a preset's name has at most " + std::to_string(MaxPresetNameChars) + " characters";
  if (std::any_of(EffectTable().begin(), EffectTable().end(),
                  [&](const TEffectInfo& e) { return SameName(e.Name, name); }))
    return "\"" + std::string(name) + "\" is the name of an effect";
  if (FindPreset(BuiltInPresets(), name))
    return "\"" + std::string(name) + "\" is a built-in preset";
  return std::nullopt;
}

std::string StepsText(const std::vector<TEffectStep>& steps) {
  const TEffectOptions defaults;
  std::string text;
  for (const TEffectStep& step : steps) {
    if (!text.empty()) text += ", then ";
    const TEffectInfo& info = EffectInfo(step.Kind);
    text += info.Name;
    for (const TEffectOptionInfo& o : info.Options) {
      const std::string value = EffectOptionText(step.Options, o.Option);
      // Compared with the defaults of TEffectOptions as text, so a Delay of 100 is left out and
      // one of 60 gives " --delay 60".
      if (value.empty() || value == EffectOptionText(defaults, o.Option)) continue;
      text += std::string(" --") + EffectOptionName(o.Option);
      // A switch comes this far only when it is on, since off is its default, so its name alone is
      // enough.
      if (!IsEffectSwitch(o.Option)) text += " " + ShownValue(o.Option, value);
    }
  }
  return text;
}

// After a failed read the built-in presets still come back, so `error` is the only sign of it. It
// is not touched on success; clear it before the call.
std::vector<TEffectPreset> ReadPresets(const std::string& path, std::string* error) {
  return PresetsOf(ReadIni(path, error).value_or(TIniFile()));
}

bool SavePreset(const std::string& path, const TEffectPreset& preset, std::string* error) {
  std::optional<TIniFile> ini = ReadIni(path, error);
  if (!ini) return false;
  // Erased first, or replacing three steps with two would leave the Step3 keys behind. The name is
  // not checked here: callers ask PresetNameError beforehand, as PresetsOf passes over a section
  // with a built-in name.
  ini->EraseSection(preset.Name);
  WriteSteps(*ini, preset.Name, preset.Steps);
  return WriteIniFile(path, ini->Text());
}

// The result tells whether the file was read and written, not whether it held a preset of that
// name.
bool DeletePreset(const std::string& path, std::string_view name, std::string* error) {
  std::optional<TIniFile> ini = ReadIni(path, error);
  if (!ini) return false;
  ini->EraseSection(name);
  return WriteIniFile(path, ini->Text());
}

}  // namespace gq
