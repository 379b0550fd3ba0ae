#include "ui/effects/EffectSettings.h"

#include <QFile>
#include <string>

#include "ui/settings/IniFile.h"
#include "ui/settings/Settings.h"

namespace gq {

namespace {

constexpr const char* Section = "Effects";

// The key of an option in the file: its command-line name with a capital, as the file's keys are.
std::string Key(TEffectOption option) {
  std::string key = EffectOptionName(option);
  key[0] = static_cast<char>(key[0] - 'a' + 'A');
  return key;
}

TIniFile ReadIni(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? TIniFile(file.readAll().toStdString()) : TIniFile();
}

}  // namespace

TEffectChoice ReadEffectChoice(const QString& settingsPath) {
  const TIniFile ini = ReadIni(settingsPath);
  TEffectChoice choice;
  if (const auto name = ini.ReadString(Section, "Effect"))
    choice.Kind = FindEffect(*name).value_or(choice.Kind);
  for (int i = 0; i < EffectOptionCount; ++i) {
    const auto option = static_cast<TEffectOption>(i);
    auto text = ini.ReadString(Section, Key(option));
    if (!text || text->empty()) continue;
    // The cursor is kept as its byte's number: a blank or a quote would not survive the file.
    if (option == TEffectOption::Cursor) {
      const auto code = ParseIniInt(*text);
      if (!code || *code < 10 || *code > 255) continue;
      *text = std::string(1, static_cast<char>(*code));
    }
    TEffectOptions candidate = choice.Options;
    if (!SetEffectOption(candidate, option, *text)) choice.Options = candidate;
  }
  return choice;
}

bool WriteEffectChoice(const QString& settingsPath, const TEffectChoice& choice) {
  TIniFile ini = ReadIni(settingsPath);
  ini.WriteString(Section, "Effect", EffectInfo(choice.Kind).Name);
  for (int i = 0; i < EffectOptionCount; ++i) {
    const auto option = static_cast<TEffectOption>(i);
    std::string text = EffectOptionText(choice.Options, option);
    if (option == TEffectOption::Cursor && !text.empty())
      text = std::to_string(static_cast<unsigned char>(text[0]));
    ini.WriteString(Section, Key(option), text);
  }

  return WriteSettingsText(settingsPath, ini.Text());
}

}  // namespace gq
