#pragma once

#include <string_view>

#include "model/Names.h"

class QColor;
class QPainter;
class QRect;

namespace gq {

class TGlyphWidths;

// Paints one character cell with its top-left corner at (x, top): the character's advance by the
// line height filled with `background`, the character drawn over it in the painter's pen.
// Returns the advance.
int DrawGlyph(QPainter& painter, const TGlyphWidths& widths, int x, int top, unsigned char byte,
              const QColor& background);

// Draws a caret-code name glyph by glyph from (rect.left() + TextMargin, rect.top() + 1) in the
// painter's font, each character cell (its advance by the line height) filled opaquely with the
// painter's background colour. Nothing is clipped to `rect`; the painter's pen colour is left
// changed.
void DrawName(QPainter& painter, const QRect& rect, std::string_view name);

// How far the glyphs DrawName draws for `name` reach from where they start: the sum of their
// advances in `widths`.
int NameAdvance(const TGlyphWidths& widths, std::string_view name);

}  // namespace gq
