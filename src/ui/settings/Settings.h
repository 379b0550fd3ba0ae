#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "export/GifExport.h"
#include "model/Constants.h"
#include "render/SettingsPlace.h"
#include "settings/IniFile.h"

namespace gq {

// What the settings file keeps between runs, with the values of a first start.
struct TSettings {
  int GameFPS = DefaultGameFPS;
  bool Loop = true;
  QString LoadPath;     // initial folder of the open dialog
  QString SavePath;     // initial folder of the save dialog
  QString ExportPath;   // initial folder of the GIF export dialog
  int ExportScale = 2;  // 1 to 4
  // GIF frames as wide as the widest name, else as the preview strip.
  bool ExportFitWidth = true;
  TGifBackground ExportBackground = TGifBackground::Grey;
  // How long a GIF's last frame shows, in ms; unset, its own delay.
  std::optional<int> ExportLastFrame = LoopPause;
  // The main window's size and place (QWidget::saveGeometry), once the user has placed it;
  // empty until then, and then not written.
  QByteArray WindowPlace;
};

// The INI file at `path` (the settings, the presets) as ReadIniFile reads it, empty when there is
// none; nothing when it is there but cannot be read, which a write must then leave as it is.
std::optional<TIniFile> ReadSettingsText(const QString& path);

// Replaces the settings file at `path` with `text`, making its folder when needed. False when it
// cannot be written; the file is then left as it was.
bool WriteSettingsText(const QString& path, const std::string& text);

// The settings file, section "Main". It is read once at start-up and written once at close; what
// it holds besides its own keys is kept.
class TSettingsFile {
 public:
  // Until a file exists at `path`, the settings start from the file at `seedPath`, when there is
  // one: a read-only file shipped beside the program is not ignored.
  explicit TSettingsFile(QString path, QString seedPath = {})
      : FPath(std::move(path)), FSeedPath(std::move(seedPath)) {}

  const QString& FilePath() const { return FPath; }

  // Missing file, missing keys and values that are not numbers give the defaults.
  TSettings Read();
  // Writes its keys in order. False when the file cannot be written; it is left as it was.
  bool Write(const TSettings& settings);

 private:
  QString FPath;
  QString FSeedPath;
  TIniFile FIni;
};

}  // namespace gq
