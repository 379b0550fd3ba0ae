#include "render/PreviewImage.h"

#include <QPainter>
#include <cmath>
#include <stdexcept>

#include "model/Constants.h"
#include "render/DrawName.h"
#include "render/NameFont.h"

namespace gq {

void DrawPreview(QPainter& painter, const QRect& rect, const QFont& font, std::string_view name,
                 TColor backColor) {
  const QColor back = ToQColor(backColor);
  painter.fillRect(rect, back);
  painter.setFont(font);
  painter.setBackground(back);
  DrawName(painter, rect, name);
}

int PreviewNameWidth(const TGlyphWidths& widths, std::string_view name) {
  return TextMargin + NameAdvance(widths, name) + TextMargin;
}

std::vector<QRgb> PreviewPalette(TColor backColor) {
  const QRgb back = ToQColor(backColor).rgb();
  std::vector<QRgb> palette{back};
  for (const TColor c : GameColors) palette.push_back(ToQColor(c).rgb());
  // 24 shades per colour fill the 256 entries of a GIF palette with the 11 pure colours.
  constexpr int Shades = 24;
  for (const TColor c : GameColors) {
    const QRgb text = ToQColor(c).rgb();
    for (int level = 1; level <= Shades; ++level) {
      const auto mix = [level](int from, int to) {
        return from + static_cast<int>(std::lround((to - from) * level / double(Shades + 1)));
      };
      palette.push_back(qRgb(mix(qRed(back), qRed(text)), mix(qGreen(back), qGreen(text)),
                             mix(qBlue(back), qBlue(text))));
    }
  }
  return palette;
}

TPreviewRenderer::TPreviewRenderer(const QFont& font, int scale, int width, TColor back)
    : FFont(font), FScale(scale), FBack(back), FPalette(PreviewPalette(back)) {
  FShades.assign(ShadeSlots, 0);
  if (scale < 1 || scale > 4) throw std::invalid_argument("preview scale out of range");
  if (width < 1) throw std::invalid_argument("preview width out of range");
  FImage = QImage(width, PreviewHeight, QImage::Format_RGB32);
  FPixels.resize(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()));
}

const std::vector<std::uint8_t>& TPreviewRenderer::Render(std::string_view name) {
  {
    QPainter painter(&FImage);
    DrawPreview(painter, FImage.rect(), FFont, name, FBack);
  }
  const std::size_t width = static_cast<std::size_t>(Width());
  std::uint8_t* out = FPixels.data();
  for (int y = 0; y < PreviewHeight; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(FImage.constScanLine(y));
    std::uint8_t* row = out;
    for (int x = 0, w = FImage.width(); x < w; ++x) {
      const std::uint8_t index = IndexOf(line[x]);
      for (int s = 0; s < FScale; ++s) *out++ = index;
    }
    for (int s = 1; s < FScale; ++s, out += width) std::copy(row, row + width, out);
  }
  return FPixels;
}

std::uint8_t TPreviewRenderer::IndexOf(QRgb rgb) {
  rgb |= 0xFF000000u;
  // Most pixels are the colour of the one before.
  if (rgb == FLastRgb) return FLastIndex;
  FLastRgb = rgb;
  // Colours met before are found in an open-addressed table: an entry holds the colour above
  // its index.
  constexpr std::size_t mask = ShadeSlots - 1;
  std::size_t slot = (rgb * 2654435761u) >> 19 & mask;
  for (std::uint64_t entry; (entry = FShades[slot]) != 0; slot = (slot + 1) & mask)
    if (entry >> 8 == rgb) return FLastIndex = static_cast<std::uint8_t>(entry);
  // The strip smooths its text; an edge pixel takes the nearest shade, while the background and
  // the game colours themselves, first in the palette, stay exact.
  std::size_t best = 0;
  int bestDistance = 1 << 30;
  for (std::size_t i = 0; i < FPalette.size(); ++i) {
    const int dr = qRed(rgb) - qRed(FPalette[i]);
    const int dg = qGreen(rgb) - qGreen(FPalette[i]);
    const int db = qBlue(rgb) - qBlue(FPalette[i]);
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  const auto index = static_cast<std::uint8_t>(best);
  // A full table keeps what it has and works the rest out each time.
  if (FShadeCount < ShadeSlots / 2) {
    FShades[slot] = std::uint64_t{rgb} << 8 | index;
    ++FShadeCount;
  }
  return FLastIndex = index;
}

}  // namespace gq
