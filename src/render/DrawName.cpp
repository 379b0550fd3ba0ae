/*
 * Lays a name out as a row of opaque cells. DrawName paints through DrawGlyph, and NameAdvance
 * sums the same widths over the same glyphs, so measuring agrees with drawing.
 */
#include "render/DrawName.h"

#include <QPainter>

#include "model/Constants.h"
#include "render/ByteMapping.h"
#include "render/NameFont.h"

namespace gq {

int DrawGlyph(QPainter& painter, const TGlyphWidths& widths, int x, int top, unsigned char byte,
              const QColor& background) {
  const int w = widths.Width(byte);
  painter.fillRect(x, top, w, widths.Height(), background);
  // drawText takes the baseline, not the top, hence the ascent.
  painter.drawText(x, top + widths.Ascent(), QString(ByteToChar(byte)));
  return w;
}

void DrawName(QPainter& painter, const QRect& rect, std::string_view name) {
  const TGlyphWidths& widths = TGlyphWidths::For(painter.font());
  const QColor background = painter.background().color();
  const int y = rect.top() + 1;
  int x = rect.left() + TextMargin;
  // No colour code is -1, so the first glyph sets the pen.
  int color = -1;
  for (const TNameGlyph& glyph : NameGlyphs(name)) {
    if (glyph.Color != color) {
      color = glyph.Color;
      painter.setPen(GameColor(color));
    }
    // Cells are filled left to right, so ink hanging over a cell's right edge is covered by the
    // next one.
    x += DrawGlyph(painter, widths, x, y, glyph.Byte, background);
  }
}

int NameAdvance(const TGlyphWidths& widths, std::string_view name) {
  int advance = 0;
  for (const TNameGlyph& glyph : NameGlyphs(name)) advance += widths.Width(glyph.Byte);
  return advance;
}

}  // namespace gq
