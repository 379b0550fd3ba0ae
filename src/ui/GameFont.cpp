/*
 * Finds the font file in a list of folders, registers it with Qt and keeps the id, which the
 * destructor needs to unregister it.
 */
#include "ui/GameFont.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include "model/Constants.h"

namespace gq {

TGameFont::TGameFont(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(FontFile));
    if (!QFileInfo::exists(path)) continue;
    FId = QFontDatabase::addApplicationFont(path);
    // Qt returns -1 for a file it cannot load, so the search then goes on to the next folder.
    if (FId >= 0) return;
  }
}

TGameFont::~TGameFont() {
  if (FId >= 0) QFontDatabase::removeApplicationFont(FId);
}

QStringList TGameFont::SearchFolders(const QString& appDir) {
  QStringList folders{appDir};
#ifdef GQ_DATADIR_FROM_BIN
  folders << QDir::cleanPath(QDir(appDir).filePath(QStringLiteral(GQ_DATADIR_FROM_BIN)));
#endif
#ifdef GQ_DATADIR
  // Skipped when already listed, so the same folder is not tried twice.
  if (!folders.contains(QStringLiteral(GQ_DATADIR))) folders << QStringLiteral(GQ_DATADIR);
#endif
  return folders;
}

}  // namespace gq
