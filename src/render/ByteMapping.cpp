/*
 * Converts between byte strings and Qt text one character at a time through the code page, so each
 * byte gives exactly one QChar.
 */
#include "render/ByteMapping.h"

#include "model/CodePage.h"

namespace gq {

QChar ByteToChar(unsigned char b) { return QChar(ByteCodePoint(b)); }

unsigned char CharToByte(QChar c) { return CodePointByte(c.unicode()).value_or('?'); }

QString BytesToText(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char b : bytes) text += ByteToChar(b);
  return text;
}

std::string TextToBytes(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A character outside the basic plane is one character to the user: one "?".
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    // After a surrogate pair, c is still the high half while i stands on the low one, so the pair
    // adds one byte.
    bytes += static_cast<char>(CharToByte(c));
  }
  return bytes;
}

}  // namespace gq
