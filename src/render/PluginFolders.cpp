/*
 * Replaces Qt's whole plugin search list with the platform layer's folders; an empty answer leaves
 * that list as it stands.
 */
#include "render/PluginFolders.h"

#include <QCoreApplication>
#include <QStringList>

#include "platform/System.h"

namespace gq {

void UseOwnPluginFolders() {
  const std::vector<std::string> folders = platform::PluginFolders();
  if (folders.empty()) return;
  QStringList paths;
  for (const std::string& folder : folders) paths << QString::fromStdString(folder);
  QCoreApplication::setLibraryPaths(paths);
}

}  // namespace gq
