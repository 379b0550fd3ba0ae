#pragma once

// Names are byte strings; they become Unicode only where they meet Qt (drawing, the system
// clipboard, file dialogs). This is the one mapping between the two: Windows-1252, with the five
// bytes it leaves undefined mapped to the code points of the same value, so every byte has a
// character and every byte string survives the round trip.

#include <QChar>
#include <QString>
#include <string>
#include <string_view>

namespace gq {

QChar ByteToChar(unsigned char b);
// The byte for a character, or '?' for a character the mapping cannot hold.
unsigned char CharToByte(QChar c);

QString BytesToText(std::string_view bytes);
std::string TextToBytes(const QString& text);

}  // namespace gq
