#include "render/DrawName.h"

#include <QPainter>

#include "model/Constants.h"
#include "model/Names.h"
#include "render/ByteMapping.h"
#include "render/NameFont.h"

namespace gq {

std::vector<TNameGlyph> NameGlyphs(std::string_view name) {
  std::vector<TNameGlyph> glyphs;
  glyphs.reserve(name.size());
  int color = DefaultColor;
  const std::size_t n = name.size();
  std::size_t i = 0;
  while (i < n) {
    if (name[i] == '^' && i + 1 < n && IsDigit(static_cast<unsigned char>(name[i + 1]))) {
      color = name[i + 1] - '0';
      i += 2;
      if (i >= n) break;
    }
    glyphs.push_back({static_cast<unsigned char>(name[i]), color});
    ++i;
  }
  return glyphs;
}

void DrawName(QPainter& painter, const QRect& rect, std::string_view name) {
  const TGlyphWidths& widths = TGlyphWidths::For(painter.font());
  const QColor background = painter.background().color();
  const int y = rect.top() + 1;
  const int baseline = y + widths.Ascent();
  int x = rect.left() + 2;
  int color = -1;
  for (const TNameGlyph& glyph : NameGlyphs(name)) {
    if (glyph.Color != color) {
      color = glyph.Color;
      painter.setPen(ToQColor(GameColors[static_cast<std::size_t>(color)]));
    }
    const int w = widths.Width(glyph.Byte);
    painter.fillRect(x, y, w, widths.Height(), background);
    painter.drawText(x, baseline, QString(ByteToChar(glyph.Byte)));
    x += w;
  }
}

}  // namespace gq
