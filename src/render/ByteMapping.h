#pragma once

// Names are byte strings; they become Unicode only where they meet Qt (drawing, the system
// clipboard, file dialogs), through the code page of model/CodePage.h.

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
