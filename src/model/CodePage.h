#pragma once

// Names are byte strings; this is the one mapping between their bytes and characters:
// Windows-1252, with the five bytes it leaves undefined mapped to the code points of the same
// value, so every byte has a character and every byte string survives the round trip.

#include <optional>
#include <string>

namespace gq {

char16_t ByteCodePoint(unsigned char b);
// The byte for a code point, or nothing for one the mapping cannot hold.
std::optional<unsigned char> CodePointByte(char32_t c);
// The byte's character in UTF-8, for text that leaves the program (a terminal, a file).
std::string ByteUtf8(unsigned char b);

}  // namespace gq
