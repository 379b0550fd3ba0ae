#pragma once

// The name font and its measuring, shared by every surface that shows a coloured name (the
// editor, the frame grid, the preview, the symbol picker) so that positions agree between them.

#include <QColor>
#include <QFont>
#include <array>
#include <string_view>

#include "model/Constants.h"

namespace gq {

// Face FontName, bold, 11 points. Without the game font installed the system substitutes a face.
QFont NameFont();

// Tells the offscreen platform, before the application starts, the system's font folder where no
// font configuration finds its faces (Windows); it would otherwise draw every name as boxes.
void FindOffscreenFontsInTheSystemFolder();

// 0x00BBGGRR -> QColor.
inline QColor ToQColor(TColor c) {
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The display colour of a colour code 0..9.
inline QColor GameColor(int code) { return ToQColor(GameColors[static_cast<std::size_t>(code)]); }

// Advance widths of the 256 byte characters in one font, measured once. Names are positioned by
// the sum of single-character widths, never by shaping a whole string, so there is no kerning.
class TGlyphWidths {
 public:
  explicit TGlyphWidths(const QFont& font);

  // The cached widths of `font` (keyed by QFont::key()); valid for the rest of the run.
  static const TGlyphWidths& For(const QFont& font);

  int Width(unsigned char b) const { return FWidths[b]; }
  // Sum of the widths of `chars`, every byte counted as a character.
  int TextWidth(std::string_view chars) const;
  int Height() const { return FHeight; }
  int Ascent() const { return FAscent; }

 private:
  std::array<int, 256> FWidths{};
  int FHeight = 0;
  int FAscent = 0;
};

}  // namespace gq
