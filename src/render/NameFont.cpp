/*
 * Builds the name font and measures it byte by byte. Callers that ask For the same font key share
 * one table, and so place characters by the same numbers.
 */
#include "render/NameFont.h"

#include <QFontMetrics>
#include <QHash>
#include <memory>

#include "platform/System.h"
#include "render/ByteMapping.h"

namespace gq {

QFont NameFont() {
  QFont font(QString::fromLatin1(FontName));
  font.setPointSize(NameFontPointSize);
  font.setBold(true);
  return font;
}

void FindOffscreenFontsInTheSystemFolder() {
  // A QT_QPA_FONTDIR that is already set wins over the system folder.
  if (const std::string fonts = platform::SystemFontFolder();
      !fonts.empty() && qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
    qputenv("QT_QPA_FONTDIR", QByteArray::fromStdString(fonts));
}

TGlyphWidths::TGlyphWidths(const QFont& font) {
  const QFontMetrics metrics(font);
  for (int b = 0; b < 256; ++b) {
    FWidths[static_cast<std::size_t>(b)] =
        metrics.horizontalAdvance(ByteToChar(static_cast<unsigned char>(b)));
  }
  FHeight = metrics.height();
  FAscent = metrics.ascent();
}

const TGlyphWidths& TGlyphWidths::For(const QFont& font) {
  // Only the user-interface thread draws, so the cache needs no lock.
  static QHash<QString, std::shared_ptr<const TGlyphWidths>> cache;
  const QString key = font.key();
  auto it = cache.constFind(key);
  // The hash holds pointers, so growing it moves no table, and nothing is removed: references
  // returned earlier stay good.
  if (it == cache.constEnd()) it = cache.insert(key, std::make_shared<const TGlyphWidths>(font));
  return **it;
}

int TGlyphWidths::TextWidth(std::string_view chars) const {
  int width = 0;
  // The unsigned loop variable keeps bytes from 128 up from becoming negative indexes.
  for (unsigned char b : chars) width += FWidths[b];
  return width;
}

}  // namespace gq
