/*
 * Builds the font from families in order of preference, its size fixed in pixels.
 */
#include "ui/WindowFont.h"

#include <QStringList>

namespace gq {

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
  return font;
}

}  // namespace gq
