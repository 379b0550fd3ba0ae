/*
 * Decides whether dropped data is one local script file and gives its path, or nothing.
 */
#include "ui/ScriptDrop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace gq {

std::optional<QString> DroppedScript(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  const QString path = urls.front().toLocalFile();
  // "A.CFG" passes too; a folder named "x.cfg" does not.
  if (!path.endsWith(QStringLiteral(".cfg"), Qt::CaseInsensitive) || QFileInfo(path).isDir())
    return std::nullopt;
  return path;
}

}  // namespace gq
