#include "ui/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "model/Constants.h"
#include "model/FrameList.h"
#include "platform/System.h"
#include "render/PathText.h"
#include "script/ScriptError.h"

namespace gq {

namespace {

constexpr const char* Section = "Main";
constexpr int MaxPathLength = 2047;

QString ReadPath(const TIniFile& ini, const char* key) {
  const auto value = ini.ReadString(Section, key);
  if (!value) return {};
  return QString::fromUtf8(value->data(), static_cast<qsizetype>(value->size()))
      .left(MaxPathLength);
}

// An installed program has its data folder beside its bin folder. It keeps its settings with
// the user even when it could write beside itself (run by root, say): /usr/bin is no place for
// one user's settings.
bool IsInstalled(const QString& appDir) {
#ifdef GQ_DATADIR_FROM_BIN
  return QFileInfo(QDir(appDir).filePath(QStringLiteral(GQ_DATADIR_FROM_BIN))).isDir();
#else
  Q_UNUSED(appDir);
  return false;
#endif
}

// Whether the settings can be kept at `portable`, found by trying: permissions can say yes where
// writing fails (Program Files, as Qt reads its permissions on Windows).
bool CanWriteSettingsAt(const QString& portable, const QString& appDir) {
  const QFileInfo info(portable);
  if (info.isFile()) {
    QFile file(portable);
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
  }
  // Something else by that name (a folder) is the user's to clear: the failed write says so.
  if (info.exists()) return info.isWritable();
  QTemporaryFile probe(QDir(appDir).filePath(QStringLiteral(".Glimmerquill-XXXXXX")));
  return probe.open();
}

}  // namespace

QString PortableSettingsPath(const QString& appDir) {
  return QDir(appDir).filePath(QString::fromLatin1(SettingsFileName));
}

QString UserSettingsFolder() {
  const std::string base = platform::UserConfigFolder();
  return base.empty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                      : QDir(QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size())))
                            .filePath(QString::fromLatin1(ProductName));
}

QString SettingsFilePath(const QString& appDir) {
  const QString portable = PortableSettingsPath(appDir);
  if (!IsInstalled(appDir) && CanWriteSettingsAt(portable, appDir)) return portable;
  return QDir(UserSettingsFolder()).filePath(QString::fromLatin1(SettingsFileName));
}

TSettings TSettingsFile::Read() {
  std::optional<TIniFile> ini;
  try {
    ini = ReadIniFile(PathToBytes(FPath));
  } catch (const TFileError&) {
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
  if (const auto text = FIni.ReadString(Section, "Loop"))
    if (const auto loop = ParseIniInt(*text)) settings.Loop = *loop != 0;
  settings.LoadPath = ReadPath(FIni, "LoadPath");
  settings.SavePath = ReadPath(FIni, "SavePath");
  settings.ExportPath = ReadPath(FIni, "ExportPath");
  if (const auto text = FIni.ReadString(Section, "ExportScale"))
    if (const auto scale = ParseIniInt(*text); scale && *scale >= 1 && *scale <= 4)
      settings.ExportScale = *scale;
  if (const auto text = FIni.ReadString(Section, "ExportWidth"))
    settings.ExportFitWidth = *text != "strip";
  if (const auto text = FIni.ReadString(Section, "ExportBackground")) {
    if (*text == "dark") settings.ExportBackground = TGifBackground::Dark;
    if (*text == "transparent") settings.ExportBackground = TGifBackground::Transparent;
  }
  if (const auto text = FIni.ReadString(Section, "ExportLastFrame")) {
    if (*text == "own") {
      settings.ExportLastFrame.reset();
    } else if (const auto ms = ParseIniInt(*text);
               ms && *ms >= ComputeMinDelay(AnimFPS) && *ms <= MaxDelay) {
      settings.ExportLastFrame = *ms;
    }
  }
  return settings;
}

bool TSettingsFile::Write(const TSettings& settings) {
  // Another program may have changed the file since start-up: edit what is there now.
  try {
    if (auto current = ReadIniFile(PathToBytes(FPath))) FIni = std::move(*current);
  } catch (const TFileError&) {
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
  return file.commit();
}

}  // namespace gq
