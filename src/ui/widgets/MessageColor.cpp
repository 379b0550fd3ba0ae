/*
 * Chooses a message colour by the lightness of the window background and applies it to a widget's
 * text.
 */
#include "ui/widgets/MessageColor.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace gq {

QColor MessageColor(const QPalette& palette, const QColor& onLight) {
  if (palette.color(QPalette::Window).lightness() >= 128) return onLight;
  const QColor hsl = onLight.toHsl();
  // Only the lightness is raised: 90 becomes 175, while 200 stays.
  return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), std::max(hsl.lightness(), 175));
}

void SetMessageColor(QWidget& widget, const QColor& onLight) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, MessageColor(palette, onLight));
  widget.setPalette(palette);
}

}  // namespace gq
