/*
 * Turns a command-line argument into name bytes. An argument that is not valid UTF-8 passes
 * through whole; otherwise each sequence is decoded and mapped by CharToByte, until a character
 * without a byte stops the loop and is returned for the error message.
 */
#include "cli/NameArgument.h"

#include <cstdio>

#include "cli/TerminalText.h"
#include "render/ByteMapping.h"

namespace gq::cli {

namespace {

// The code point of the valid UTF-8 sequence `s` of Utf8Length(s) bytes (or one ASCII byte).
char32_t CodePoint(std::string_view s) {
  const auto b = [&s](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(s[i]));
  };
  switch (s.size()) {
    case 2:
      // For C3 A9 this is 0x03 << 6 | 0x29, which gives 0xE9.
      return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3:
      return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    case 4:
      return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    default:
      return b(0);
  }
}

}  // namespace

TNameArgument NameArgument(std::string_view arg) {
  TNameArgument result;
  if (!IsUtf8(arg)) {
    result.Bytes = arg;
    return result;
  }
  for (std::size_t i = 0; i < arg.size();) {
    const std::size_t n = static_cast<unsigned char>(arg[i]) < 0x80 ? 1 : Utf8Length(arg.substr(i));
    const std::string_view sequence = arg.substr(i, n);
    const char32_t c = CodePoint(sequence);
    const unsigned char b = c <= 0xFFFF ? CharToByte(QChar(static_cast<char16_t>(c))) : '?';
    // A '?' from the mapping means "no byte" unless the character is itself a question mark. Code
    // points above 0xFFFF do not fit one QChar and are given '?' directly.
    if (b == '?' && c != U'?') {
      result.Lacking = sequence;
      return result;
    }
    result.Bytes += static_cast<char>(b);
    i += n;
  }
  return result;
}

std::string LackingCharacterError(std::string_view lacking) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(CodePoint(lacking)));
  return "\"" + std::string(lacking) + "\" (" + code + ") is not a character a name can hold";
}

}  // namespace gq::cli
