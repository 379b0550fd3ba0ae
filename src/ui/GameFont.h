#pragma once

#include <QString>
#include <QStringList>

namespace gq {

// The game font "ZID.TTF" made available to this program for the run: registered with Qt's
// application fonts (nothing changes for other programs), removed again when this object goes.
// A missing or unreadable file is not reported: names then use the face Qt substitutes.
class TGameFont {
 public:
  // Looks in each folder in turn (the program's folder first) and registers the first file found.
  explicit TGameFont(const QStringList& folders);
  ~TGameFont();
  TGameFont(const TGameFont&) = delete;
  TGameFont& operator=(const TGameFont&) = delete;

  bool Loaded() const { return FId >= 0; }
  int Id() const { return FId; }
  // The folders searched: `appDir`, then the data folder of the install `appDir` belongs to
  // (share/glimmerquill beside its bin), then the data folder of the configured prefix.
  static QStringList SearchFolders(const QString& appDir);

 private:
  int FId = -1;
};

}  // namespace gq
