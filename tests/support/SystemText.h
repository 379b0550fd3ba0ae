#pragma once

// What each system writes its own way, as the tests expect it: the line ends of a text file made
// new, and the separators of a folder the window keeps.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <string>

#include "platform/System.h"

namespace gq {

// `text` with every LF the line end of a text file made new on this system.
inline std::string NewFileLines(std::string text) {
  const std::string end = platform::NewTextLineEnd();
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += end.size())
    text.replace(at, 1, end);
  return text;
}
inline QByteArray NewFileLines(const QByteArray& text) {
  return QByteArray::fromStdString(NewFileLines(text.toStdString()));
}

// A folder as the window keeps it for its file boxes: the system's separators, one at the end.
inline QString KeptFolder(const QString& dir) { return QDir::toNativeSeparators(dir + '/'); }

}  // namespace gq
