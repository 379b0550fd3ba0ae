#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace gq {

// Registers the font file at `path` with Qt's application fonts, reading it as a script is read:
// a regular file only, never waiting on a FIFO. Returns the font's id, or -1 when the file is no
// font. Throws TFileError when the file cannot be read.
int AddFontFile(const std::string& path);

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
