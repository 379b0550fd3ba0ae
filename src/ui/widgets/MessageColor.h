#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace gq {

// The colour of a warning or an error on the window `palette` draws: `onLight` on a light window
// and, on a dark one, the same hue made light enough to read there.
QColor MessageColor(const QPalette& palette, const QColor& onLight);

// Writes `widget`'s text in MessageColor of its palette.
void SetMessageColor(QWidget& widget, const QColor& onLight);

}  // namespace gq
