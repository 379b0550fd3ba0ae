#include "ui/settings/GameFolders.h"

#include <algorithm>

#include "script/GameFolder.h"
#include "settings/IniFile.h"
#include "ui/settings/Settings.h"

namespace gq {

namespace {

constexpr const char* Section = "GameFolders";

std::string Key(const char* name, std::size_t index) { return name + std::to_string(index + 1); }

}  // namespace

void TGameFolders::Read() {
  FEntries.clear();
  if (FPath.isEmpty()) return;
  const std::optional<TIniFile> ini = ReadSettingsText(FPath);
  if (!ini) return;
  for (std::size_t i = 0; i < MaxFolders; ++i) {
    const auto folder = ini->ReadString(Section, Key("Folder", i));
    const auto place = ini->ReadString(Section, Key("Place", i));
    if (!folder || folder->empty() || !place || Find(*folder)) continue;
    std::string problem;
    // A place edited by hand into something the console cannot open is as good as none.
    if (CleanGameFolder(*place, problem) != *place) continue;
    FEntries.push_back({*folder, *place});
  }
}

std::optional<std::string> TGameFolders::Find(const std::string& folder) const {
  const auto entry = std::find_if(FEntries.begin(), FEntries.end(),
                                  [&](const TEntry& kept) { return kept.Folder == folder; });
  if (entry == FEntries.end()) return std::nullopt;
  return entry->Place;
}

bool TGameFolders::Remember(const std::string& folder, const std::string& place) {
  std::erase_if(FEntries, [&](const TEntry& kept) { return kept.Folder == folder; });
  FEntries.insert(FEntries.begin(), {folder, place});
  if (FEntries.size() > MaxFolders) FEntries.resize(MaxFolders);
  if (FPath.isEmpty()) return true;
  // A file that is there but cannot be read is not written over.
  std::optional<TIniFile> ini = ReadSettingsText(FPath);
  if (!ini) return false;
  ini->EraseSection(Section);
  for (std::size_t i = 0; i < FEntries.size(); ++i) {
    // A line break would end the value early and start a line of its own.
    if (FEntries[i].Folder.find_first_of("\r\n") != std::string::npos) continue;
    ini->WriteString(Section, Key("Folder", i), FEntries[i].Folder);
    ini->WriteString(Section, Key("Place", i), FEntries[i].Place);
  }
  return WriteSettingsText(FPath, ini->Text());
}

}  // namespace gq
