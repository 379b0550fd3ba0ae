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
  {
    QPainter painter(&FImage);
    painter.setFont(FFont);
    FWidths = &TGlyphWidths::For(painter.font());
  }
  FCells.resize(256 * std::size(GameColors));
  FIndexes.resize(static_cast<std::size_t>(width) * PreviewHeight);
  FPixels.resize(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()));
}

const TPreviewRenderer::TInk& TPreviewRenderer::Ink(unsigned char byte) {
  TInk& ink = FInk[byte];
  if (ink.Known) return ink;
  ink.Known = true;
  // White on black, where the faintest ink shows, with room all round.
  const int w = FWidths->Width(byte), h = FWidths->Height(), margin = 2 * h;
  QImage scratch(w + 2 * margin, h + 2 * margin, QImage::Format_RGB32);
  scratch.fill(Qt::black);
  {
    QPainter painter(&scratch);
    painter.setFont(FFont);
    painter.setPen(Qt::white);
    DrawGlyph(painter, *FWidths, margin, margin, byte, Qt::black);
  }
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x) {
      if ((line[x] & 0xFFFFFF) == 0) continue;
      ink.Left = std::max(ink.Left, margin - x);
      ink.Right = std::max(ink.Right, x + 1 - margin - w);
      ink.Top = std::max(ink.Top, margin - y);
      ink.Bottom = std::max(ink.Bottom, y + 1 - margin - h);
    }
  }
  return ink;
}

const TPreviewRenderer::TCell& TPreviewRenderer::Cell(unsigned char byte, int color) {
  TCell& cell = FCells[static_cast<std::size_t>(color) * 256 + byte];
  if (cell.Made) return cell;
  cell.Made = true;
  const TInk& ink = Ink(byte);
  const int w = FWidths->Width(byte), h = FWidths->Height();
  cell.Width = ink.Left + w + ink.Right;
  QImage image(std::max(cell.Width, 1), ink.Top + h + ink.Bottom, QImage::Format_RGB32);
  const QColor back = ToQColor(FBack);
  image.fill(back);
  {
    QPainter painter(&image);
    painter.setFont(FFont);
    painter.setPen(GameColor(color));
    DrawGlyph(painter, *FWidths, ink.Left, ink.Top, byte, back);
  }
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < cell.Width; ++x) cell.Indexes.push_back(IndexOf(line[x]));
  }
  return cell;
}

void TPreviewRenderer::Copy(const TCell& cell, int fromX, int fromY, int w, int h, int x, int y) {
  const int imageWidth = FImage.width();
  if (x < 0) {
    fromX -= x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    fromY -= y;
    h += y;
    y = 0;
  }
  w = std::min(w, imageWidth - x);
  h = std::min(h, PreviewHeight - y);
  for (int row = 0; row < h; ++row)
    std::copy_n(
        cell.Indexes.begin() + static_cast<std::ptrdiff_t>(fromY + row) * cell.Width + fromX,
        std::max(w, 0), FIndexes.begin() + static_cast<std::ptrdiff_t>(y + row) * imageWidth + x);
}

bool TPreviewRenderer::Compose(std::string_view name) {
  FGlyphs = NameGlyphs(name);
  // Ink outside a cell is copied where it falls on the background alone (before the first cell,
  // past the last, above or below its own) or where a later cell covers it; anywhere else it
  // would blend with another character's.
  int after = 0;  // the advances of the characters after the one looked at
  for (std::size_t k = FGlyphs.size(); k-- > 0;) {
    const TInk& ink = Ink(FGlyphs[k].Byte);
    const bool last = k + 1 == FGlyphs.size();
    if ((k > 0 && ink.Left > 0) || ((ink.Top > 0 || ink.Bottom > 0) && (ink.Left || ink.Right)) ||
        (!last && ink.Right > after))
      return false;
    after += FWidths->Width(FGlyphs[k].Byte);
  }
  std::fill(FIndexes.begin(), FIndexes.end(), IndexOf(ToQColor(FBack).rgb()));
  const int top = 1, h = FWidths->Height();
  int x = TextMargin;
  for (std::size_t k = 0; k < FGlyphs.size() && x < FImage.width(); ++k) {
    const TInk& ink = Ink(FGlyphs[k].Byte);
    const TCell& cell = Cell(FGlyphs[k].Byte, FGlyphs[k].Color);
    const int w = FWidths->Width(FGlyphs[k].Byte);
    // The cell with the ink beside it, which the next cell covers, then the ink above and below.
    Copy(cell, 0, ink.Top, cell.Width, h, x - ink.Left, top);
    Copy(cell, ink.Left, 0, w, ink.Top, x, top - ink.Top);
    Copy(cell, ink.Left, ink.Top + h, w, ink.Bottom, x, top + h);
    x += w;
  }
  return true;
}

void TPreviewRenderer::Paint(std::string_view name) {
  {
    QPainter painter(&FImage);
    DrawPreview(painter, FImage.rect(), FFont, name, FBack);
  }
  std::uint8_t* out = FIndexes.data();
  for (int y = 0; y < PreviewHeight; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(FImage.constScanLine(y));
    for (int x = 0, w = FImage.width(); x < w; ++x) *out++ = IndexOf(line[x]);
  }
}

const std::vector<std::uint8_t>& TPreviewRenderer::Render(std::string_view name) {
  if (!Compose(name)) Paint(name);
  const int imageWidth = FImage.width();
  if (FScale == 1) return FIndexes;
  const std::size_t width = static_cast<std::size_t>(Width());
  const std::uint8_t* in = FIndexes.data();
  std::uint8_t* out = FPixels.data();
  for (int y = 0; y < PreviewHeight; ++y) {
    std::uint8_t* row = out;
    for (int x = 0; x < imageWidth; ++x, out += FScale) std::fill_n(out, FScale, *in++);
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
