/*
 * Converts between a name's bytes, their code points and their UTF-8 text, with one table for the
 * 32 bytes that depart from Latin-1 and value-for-value casts for the rest.
 */
#include "model/CodePage.h"

#include <array>

namespace gq {

namespace {

// Bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char16_t ByteCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return HighControls[b - 0x80];
  return static_cast<char16_t>(b);
}

std::optional<unsigned char> CodePointByte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  // 0x20AC, at index 0, gives byte 0x80. The code point 0x85 is not in the table and yields
  // nothing, while 0x81 is there and maps to itself.
  for (std::size_t i = 0; i < HighControls.size(); ++i) {
    if (HighControls[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

std::string ByteUtf8(unsigned char b) {
  const char16_t c = ByteCodePoint(b);
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Three bytes suffice, as the largest code point in the table is 0x2122; 0x20AC becomes E2 82
    // AC.
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

}  // namespace gq
