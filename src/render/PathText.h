#pragma once

#include <QString>
#include <string>

namespace gq {

// Path bytes as the program's file layer takes them, for a path Qt gives (a file dialog, a drop):
// UTF-8, which the layer hands on to the system as it is or in wide characters.
std::string PathToBytes(const QString& path);

// A path, or a message holding one, from those bytes, for the window to show.
QString PathText(const std::string& bytes);

}  // namespace gq
