/*
 * Converts paths between Qt strings and UTF-8 bytes, by length rather than to a NUL.
 */
#include "render/PathText.h"

namespace gq {

std::string PathToBytes(const QString& path) { return path.toUtf8().toStdString(); }

QString PathText(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace gq
