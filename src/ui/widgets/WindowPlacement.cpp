/*
 * Moves a window so that its centre meets its screen's; without one, nothing moves.
 */
#include "ui/widgets/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

namespace gq {

void CenterOnScreen(QWidget& window) {
  if (const QScreen* s = window.screen())
    window.move(s->availableGeometry().center() - window.rect().center());
}

}  // namespace gq
