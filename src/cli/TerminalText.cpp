/*
 * Validates UTF-8 and builds terminal output on it: Utf8Length judges one multi-byte sequence,
 * IsUtf8 walks a string with it, and TerminalText copies what it accepts and escapes the rest.
 */
#include "cli/TerminalText.h"

#include <cstdio>

namespace gq {

// `s` must not be empty: its first byte is read before the size is checked.
std::size_t Utf8Length(std::string_view s) {
  const auto at = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b = at(0);
  std::size_t n;
  // Narrowed below for four lead bytes: E0 80 and F0 80 would be overlong, ED A0 a surrogate, F4
  // 90 above U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < n || at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (at(i) < 0x80 || at(i) > 0xBF) return 0;
  return n;
}

bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
    } else if (const std::size_t n = Utf8Length(s.substr(i)); n > 0) {
      i += n;
    } else {
      return false;
    }
  }
  return true;
}

std::string TerminalText(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    if (b >= 32 && b < 127) {
      n = 1;
    } else if (b >= 0x80) {
      n = Utf8Length(text.substr(i));
      // U+0080..U+009F are the C1 controls: a terminal takes U+009B as CSI, as it takes ESC [.
      if (n == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) n = 0;
    }
    if (n > 0) {
      out.append(text, i, n);
      i += n;
    } else {
      // Escapes one byte and moves on by one: for C2 9B this writes \xC2, and 9B, no valid lead
      // byte, becomes \x9B on the next pass.
      out += "\\x";
      out += hex[b >> 4];
      out += hex[b & 15];
      ++i;
    }
  }
  return out;
}

void ReportError(std::string_view message) {
  std::string line = TerminalText(message);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace gq
