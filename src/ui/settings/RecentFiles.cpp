/*
 * Keeps a list of script paths in memory and mirrors it into one section of the settings file. Add
 * and Remove change the list first, then call Write, which reads the file afresh and replaces that
 * section alone. With an empty settings path the list lives in memory only: Read just clears it
 * and Write reports success.
 */
#include "ui/settings/RecentFiles.h"

#include <QFileInfo>
#include <algorithm>
#include <string>

#include "settings/IniFile.h"
#include "ui/settings/Settings.h"

namespace gq {

namespace {

constexpr const char* Section = "RecentFiles";

std::string Key(int index) { return "File" + std::to_string(index + 1); }

}  // namespace

bool TRecentFiles::SameFile(const QString& a, const QString& b) {
  return QFileInfo(a) == QFileInfo(b);
}

void TRecentFiles::Read() {
  FFiles.clear();
  if (FPath.isEmpty()) return;
  const TIniFile ini = ReadSettingsText(FPath).value_or(TIniFile());
  for (int i = 0; i < MaxFiles; ++i) {
    const auto value = ini.ReadString(Section, Key(i));
    // A gap does not end the loop: File1 and File3 alone give two entries, which the next Write
    // numbers File1 and File2.
    if (!value || value->empty()) continue;
    const QString path = QString::fromUtf8(value->data(), static_cast<qsizetype>(value->size()));
    if (std::none_of(FFiles.begin(), FFiles.end(),
                     [&](const QString& kept) { return SameFile(kept, path); }))
      FFiles << path;
  }
}

bool TRecentFiles::Add(const QString& path) {
  FFiles.removeIf([&](const QString& kept) { return SameFile(kept, path); });
  FFiles.prepend(path);
  while (FFiles.size() > MaxFiles) FFiles.removeLast();
  return Write();
}

bool TRecentFiles::Remove(const QString& path) {
  FFiles.removeIf([&](const QString& kept) { return SameFile(kept, path); });
  return Write();
}

bool TRecentFiles::Write() const {
  if (FPath.isEmpty()) return true;
  // A file that is there but cannot be read is not written over with the list alone.
  std::optional<TIniFile> ini = ReadSettingsText(FPath);
  if (!ini) return false;
  // Without this, a list shrunk from 8 entries to 7 would leave the old File8 behind for the next
  // Read.
  ini->EraseSection(Section);
  for (int i = 0; i < FFiles.size(); ++i)
    ini->WriteString(Section, Key(i), FFiles[i].toUtf8().toStdString());
  return WriteSettingsText(FPath, ini->Text());
}

}  // namespace gq
