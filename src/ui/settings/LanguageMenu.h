#pragma once

#include <QString>

class QMenu;
class QWidget;

namespace gq {

// Options > Language: English and every language shipped, each in its own name, the one in use
// checked. A choice is kept in the settings file at `settingsPath` at once and takes effect at
// the next start, as the menu's last line says.
QMenu* MakeLanguageMenu(QWidget* window, const QString& appDir, const QString& settingsPath);

}  // namespace gq
