/*
 * Keeps the game font registered for the life of one object: the constructor tries its folders in
 * order, AddFontFile reads each candidate and hands the bytes to Qt, and the destructor
 * unregisters the id.
 */
#include "render/GameFont.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <cerrno>
#include <new>

#include "model/Constants.h"
#include "render/PathText.h"
#include "script/FileAccess.h"
#include "script/ScriptError.h"

namespace gq {

int AddFontFile(const std::string& path) {
  // Read as scripts are read: a FIFO or a device in the font's place must not hold the program.
  TFileBytes bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const std::bad_alloc&) {
    // Running out of memory while reading becomes the same error as a failed read, so the
    // constructor's single catch moves on from both.
    throw TFileError(FileErrorMessage("read", path, ENOMEM));
  }
  if (bytes.ErrorNumber != 0) throw TFileError(FileErrorMessage("read", path, bytes.ErrorNumber));
  return QFontDatabase::addApplicationFontFromData(
      QByteArray(bytes.Data.get(), static_cast<qsizetype>(bytes.Size)));
}

TGameFont::TGameFont(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(FontFile));
    try {
      FId = AddFontFile(PathToBytes(path));
    } catch (const TFileError&) {
      continue;
    }
    // A readable file that is no font gives -1, and the search goes on to the next folder.
    if (FId >= 0) return;
  }
}

TGameFont::~TGameFont() {
  if (FId >= 0) QFontDatabase::removeApplicationFont(FId);
}

QStringList TGameFont::SearchFolders(const QString& appDir) {
  QStringList folders{appDir};
#ifdef GQ_DATADIR_FROM_BIN
  // cleanPath folds any ".." so that the comparison below can recognise the same folder.
  folders << QDir::cleanPath(QDir(appDir).filePath(QStringLiteral(GQ_DATADIR_FROM_BIN)));
#endif
#ifdef GQ_DATADIR
  if (!folders.contains(QStringLiteral(GQ_DATADIR))) folders << QStringLiteral(GQ_DATADIR);
#endif
  return folders;
}

}  // namespace gq
