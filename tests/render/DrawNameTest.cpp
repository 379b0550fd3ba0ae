/*
 * Renders names into small in-memory images and counts pixels of exact colours to check which
 * cells are filled and what colour the glyphs take. Exact matching relies on antialiasing being
 * off, and the expected cell sizes come from TGlyphWidths for a font with that same setting. The
 * last test checks those widths without drawing.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "model/Constants.h"
#include "render/DrawName.h"
#include "render/NameFont.h"

using namespace gq;

namespace {

// Draws onto a surface filled with `fill`, with `background` as the painter's background colour;
// antialiasing is off so every glyph pixel has exactly the text colour.
QImage Draw(std::string_view name, QColor background = ToQColor(BackColor),
            QColor fill = ToQColor(BackColor)) {
  QImage image(300, 24, QImage::Format_RGB32);
  image.fill(fill);
  QPainter painter(&image);
  QFont font = NameFont();
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setBackground(background);
  DrawName(painter, QRect(10, 2, 50, 18), name);
  return image;
}

int CountColor(const QImage& image, QColor color, QRect area = {}) {
  // A null rectangle, the default, selects the whole image. QRect's bottom and right are
  // inclusive, hence the <= in both loops.
  if (area.isNull()) area = image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == color;
  }
  return n;
}

}  // namespace

TEST(DrawName, AnEmptyNameLeavesTheSurfaceAsItWas) {
  // The black background differs from the surface, so even one filled cell would lower the count.
  const QImage image = Draw("", Qt::black);
  EXPECT_EQ(CountColor(image, ToQColor(BackColor)), image.width() * image.height());
}

TEST(DrawName, FillsEachCharacterCellOpaquely) {
  const QColor select = ToQColor(SelectColor);
  const QImage image = Draw("^2Wm", select);
  const TGlyphWidths& widths = TGlyphWidths::For([] {
    QFont f = NameFont();
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
  }());
  const int w = widths.Width('W') + widths.Width('m');
  // The cells start 2 px right of and 1 px below the rectangle's corner and end after the last
  // advance.
  const QRect cells(12, 3, w, widths.Height());
  // Equal counts mean that no background pixel fell outside the cells.
  EXPECT_EQ(CountColor(image, select), CountColor(image, select, cells));
  EXPECT_GT(CountColor(image, ToQColor(GameColors[2]), cells), 0);
  // The cells cover x = 12 to 11 + w, so these two pixels are the nearest ones on either side.
  EXPECT_EQ(image.pixelColor(11, 3), ToQColor(BackColor));
  EXPECT_EQ(image.pixelColor(12 + w, 3), ToQColor(BackColor));
  EXPECT_EQ(CountColor(image, Qt::white), 0);
}

TEST(DrawName, DrawsPastTheRectangleAndStartsEveryNameWhite) {
  QImage image(300, 24, QImage::Format_RGB32);
  image.fill(ToQColor(BackColor));
  QPainter painter(&image);
  QFont font = NameFont();
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setBackground(ToQColor(BackColor));
  DrawName(painter, QRect(0, 0, 10, 18), "^1WWWWWWWWWW");
  DrawName(painter, QRect(0, 0, 10, 18), "W");  // over the first W, after a red name
  painter.end();
  const int wide = TGlyphWidths::For(font).Width('W');
  EXPECT_GT(CountColor(image, ToQColor(GameColors[1]), QRect(10, 0, 290, 24)), 0);
  EXPECT_GT(CountColor(image, Qt::white, QRect(2, 0, wide, 24)), 0);
  // Both names start at x = 2, so the second W's opaque cell has to hide all the red of the first.
  EXPECT_EQ(CountColor(image, ToQColor(GameColors[1]), QRect(2, 0, wide, 24)), 0);
}

TEST(GlyphWidths, AreCachedPerFontAndSumPerCharacter) {
  QFont a = NameFont();
  QFont b = NameFont();
  b.setPointSize(30);
  EXPECT_EQ(&TGlyphWidths::For(a), &TGlyphWidths::For(NameFont()));
  EXPECT_NE(&TGlyphWidths::For(a), &TGlyphWidths::For(b));
  const TGlyphWidths& w = TGlyphWidths::For(a);
  // Kerning could pull A and V closer together; the sum must not depend on neighbouring
  // characters.
  EXPECT_EQ(w.TextWidth("AVA"), 2 * w.Width('A') + w.Width('V'));
  EXPECT_GT(w.Width('W'), 0);
}
