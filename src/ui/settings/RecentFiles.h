#pragma once

#include <QString>
#include <QStringList>

namespace gq {

// The scripts loaded or saved last, newest first, at most MaxFiles. They are kept in the settings
// file's section "RecentFiles" (File1 = the newest, ...), written as soon as the list changes so
// that a second window started later sees them; every other line of the file stays as it was.
class TRecentFiles {
 public:
  static constexpr int MaxFiles = 8;

  explicit TRecentFiles(QString settingsPath = {}) : FPath(std::move(settingsPath)) {}

  const QStringList& Files() const { return FFiles; }
  // The list as the settings file holds it now; keys that are missing or empty are passed over,
  // and a file named twice is kept once.
  void Read();
  // Puts `path` first, taking it out of where it stood; the oldest beyond MaxFiles goes. False
  // when the settings file cannot be written; the list has changed all the same.
  bool Add(const QString& path);
  bool Remove(const QString& path);

 private:
  bool Write() const;
  // Whether `a` and `b` name the same file, as the system compares names.
  static bool SameFile(const QString& a, const QString& b);

  QString FPath;
  QStringList FFiles;
};

}  // namespace gq
