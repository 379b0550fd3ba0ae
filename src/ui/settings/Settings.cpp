/*
 * Turns the program's settings into text values of an INI section and back, and holds the file
 * helpers that the recent-files list uses too. Read keeps the parsed file in FIni, falling back on
 * the seed file; Write refreshes FIni from disk, sets its own keys in it and hands the whole text
 * to WriteSettingsText. Read has to run before the first Write, or a new file would lack the
 * seed's other keys.
 */
#include "ui/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "model/Constants.h"
#include "model/FrameList.h"
#include "render/PathText.h"
#include "script/ScriptError.h"

namespace gq {

namespace {

constexpr const char* Section = "Main";
constexpr int MaxPathLength = 2047;

// A missing key gives an empty string. The length limit counts UTF-16 units after decoding, not
// the bytes in the file.
QString ReadPath(const TIniFile& ini, const char* key) {
  const auto value = ini.ReadString(Section, key);
  if (!value) return {};
  return QString::fromUtf8(value->data(), static_cast<qsizetype>(value->size()))
      .left(MaxPathLength);
}

}  // namespace

TSettings TSettingsFile::Read() {
  std::optional<TIniFile> ini;
  try {
    ini = ReadIniFile(PathToBytes(FPath));
  } catch (const TFileError&) {
    // An unreadable file counts as an empty one, not as a missing one, so the seed below is not
    // consulted and the defaults apply.
    ini = TIniFile();
  }
  // The first close writes these values, and whatever else the seed holds, to the new file.
  if (!ini && !FSeedPath.isEmpty() && FSeedPath != FPath) ini = ReadSettingsText(FSeedPath);
  FIni = std::move(ini).value_or(TIniFile());

  TSettings settings;
  // A rate the Game FPS box could not have set would end every saved script with it.
  if (const auto text = FIni.ReadString(Section, "GameFPS"))
    if (const auto fps = ParseIniInt(*text); fps && *fps >= MinGameFPS && *fps <= MaxGameFPS)
      settings.GameFPS = *fps;
  // Any number but 0 means true, so "2" loops; text that is no number keeps the default.
  if (const auto text = FIni.ReadString(Section, "Loop"))
    if (const auto loop = ParseIniInt(*text)) settings.Loop = *loop != 0;
  settings.LoadPath = ReadPath(FIni, "LoadPath");
  settings.SavePath = ReadPath(FIni, "SavePath");
  settings.ExportPath = ReadPath(FIni, "ExportPath");
  // A value out of range is dropped, not clamped: "5" leaves the scale at its default of 2.
  if (const auto text = FIni.ReadString(Section, "ExportScale"))
    if (const auto scale = ParseIniInt(*text); scale && *scale >= 1 && *scale <= 4)
      settings.ExportScale = *scale;
  if (const auto text = FIni.ReadString(Section, "ExportWidth"))
    settings.ExportFitWidth = *text != "strip";
  if (const auto text = FIni.ReadString(Section, "ExportBackground")) {
    if (*text == "dark") settings.ExportBackground = TGifBackground::Dark;
    if (*text == "transparent") settings.ExportBackground = TGifBackground::Transparent;
  }
  // The default is a set pause, so "own" has to clear it explicitly; a number outside the limits,
  // or other text, leaves the default standing.
  if (const auto text = FIni.ReadString(Section, "ExportLastFrame")) {
    if (*text == "own") {
      settings.ExportLastFrame.reset();
    } else if (const auto ms = ParseIniInt(*text);
               ms && *ms >= ComputeMinDelay(AnimFPS) && *ms <= MaxDelay) {
      settings.ExportLastFrame = *ms;
    }
  }
  if (const auto text = FIni.ReadString(Section, "WindowPlace"))
    settings.WindowPlace = QByteArray::fromBase64(QByteArray::fromStdString(*text));
  return settings;
}

bool TSettingsFile::Write(const TSettings& settings) {
  // Another program may have changed the file since start-up: edit what is there now.
  try {
    // With no file at the path, FIni keeps what Read put there, which is how the seed's content
    // reaches the new file.
    if (auto current = ReadIniFile(PathToBytes(FPath))) FIni = std::move(*current);
  } catch (const TFileError&) {
    // A file that is there but cannot be read is not written over with our keys alone.
    return false;
  }

  FIni.WriteString(Section, "GameFPS", std::to_string(settings.GameFPS));
  FIni.WriteString(Section, "Loop", settings.Loop ? "1" : "0");
  FIni.WriteString(Section, "LoadPath", settings.LoadPath.toStdString());
  FIni.WriteString(Section, "SavePath", settings.SavePath.toStdString());
  FIni.WriteString(Section, "ExportPath", settings.ExportPath.toStdString());
  FIni.WriteString(Section, "ExportScale", std::to_string(settings.ExportScale));
  FIni.WriteString(Section, "ExportWidth", settings.ExportFitWidth ? "fit" : "strip");
  FIni.WriteString(Section, "ExportBackground",
                   settings.ExportBackground == TGifBackground::Dark          ? "dark"
                   : settings.ExportBackground == TGifBackground::Transparent ? "transparent"
                                                                              : "grey");
  FIni.WriteString(Section, "ExportLastFrame",
                   settings.ExportLastFrame ? std::to_string(*settings.ExportLastFrame) : "own");
  // An empty place leaves a WindowPlace key already in the file untouched.
  if (!settings.WindowPlace.isEmpty())
    FIni.WriteString(Section, "WindowPlace", settings.WindowPlace.toBase64().toStdString());

  return WriteSettingsText(FPath, FIni.Text());
}

std::optional<TIniFile> ReadSettingsText(const QString& path) {
  try {
    return ReadIniFile(PathToBytes(path)).value_or(TIniFile());
  } catch (const TFileError&) {
    return std::nullopt;
  }
}

bool WriteSettingsText(const QString& path, const std::string& text) {
  // The result is not checked, since a folder that could not be made shows up as a failed open
  // below.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  // A portable folder may let us write the file but not create a temporary beside it.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
      static_cast<qint64>(text.size())) {
    file.cancelWriting();
    return false;
  }
  // Where a temporary file is used, the old content stays in place until this renames the new file
  // over it, so a failure this late still returns false.
  return file.commit();
}

}  // namespace gq
