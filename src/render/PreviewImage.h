#pragma once

// The preview strip's picture of one frame, shared by the strip itself and by exported images,
// so that an exported frame is the frame the player saw.

#include <QFont>
#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Constants.h"
#include "model/Names.h"

namespace gq {

class TGlyphWidths;

// Size of the preview image in the strip.
inline constexpr int PreviewWidth = 341;
inline constexpr int PreviewHeight = 20;

// Fills `rect` with `back` and draws the caret-code `name` in `font` at its top left.
void DrawPreview(QPainter& painter, const QRect& rect, const QFont& font, std::string_view name,
                 TColor back = BackColor);

// The width of a preview that shows `name` whole in the font of `widths`: its glyphs with the
// text margin on either side.
int PreviewNameWidth(const TGlyphWidths& widths, std::string_view name);

// The colours an exported frame can hold: `back` at index 0, GameColors 0 to 9 at 1 to 10, then
// for each game colour in turn the shades between it and `back` that smoothed text edges take.
std::vector<QRgb> PreviewPalette(TColor back = BackColor);

// Draws frames of the preview, `width` pixels wide, into palette indexes (PreviewPalette(back)),
// each pixel becoming a `scale` x `scale` square. One object reuses its buffers from frame to
// frame, and each character cell it draws: a name is a few characters in a few colours, and
// copying their pixels costs far less than drawing text.
class TPreviewRenderer {
 public:
  TPreviewRenderer(const QFont& font, int scale, int width = PreviewWidth, TColor back = BackColor);

  int Width() const { return FImage.width() * FScale; }
  int Height() const { return PreviewHeight * FScale; }

  // The indexes of `name`'s frame, Width() x Height(), row by row; valid until the next call.
  const std::vector<std::uint8_t>& Render(std::string_view name);

 private:
  // How far a character's ink reaches past its cell (its advance by the line height) on each
  // side: its right spill is painted over by the cells after it, its left one blends with the
  // cell before it.
  struct TInk {
    bool Known = false;
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
  };
  // A character in a colour, drawn once as DrawName draws it on the background, with its ink
  // box: indexes row by row.
  struct TCell {
    bool Made = false;
    int Width = 0;
    std::vector<std::uint8_t> Indexes;
  };
  const TInk& Ink(unsigned char byte);
  const TCell& Cell(unsigned char byte, int color);
  // Copies the w x h pixels at (fromX, fromY) of `cell` to (x, y) of FIndexes, within the frame.
  void Copy(const TCell& cell, int fromX, int fromY, int w, int h, int x, int y);
  // Draws `name` into FIndexes from its cells; false, having drawn nothing, when ink would
  // blend with another character's.
  bool Compose(std::string_view name);
  // `name` into FIndexes, by painting it whole.
  void Paint(std::string_view name);
  std::uint8_t IndexOf(QRgb rgb);

  QFont FFont;
  const TGlyphWidths* FWidths = nullptr;  // of the font as a painter on FImage takes it
  std::array<TInk, 256> FInk{};
  std::vector<TCell> FCells;  // by colour and byte
  std::vector<TNameGlyph> FGlyphs;
  std::vector<std::uint8_t> FIndexes;  // the frame at the strip's size
  int FScale;
  TColor FBack;
  QImage FImage;
  std::vector<std::uint8_t> FPixels;
  std::vector<QRgb> FPalette;
  static constexpr std::size_t ShadeSlots = 8192;
  std::vector<std::uint64_t> FShades;
  std::size_t FShadeCount = 0;
  QRgb FLastRgb = 0;  // no pixel of the image is transparent
  std::uint8_t FLastIndex = 0;
};

}  // namespace gq
