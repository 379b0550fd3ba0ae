#include "render/SettingsPlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <string>

#include "model/Constants.h"
#include "model/effects/EffectPresets.h"
#include "platform/System.h"

namespace gq {

namespace {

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

QString PresetsFilePath(const QString& settingsPath) {
  return QFileInfo(settingsPath).dir().filePath(QString::fromLatin1(PresetsFileName));
}

}  // namespace gq
