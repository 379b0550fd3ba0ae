#pragma once

#include <string>
#include <string_view>

namespace gq {

// Length of the valid UTF-8 sequence of two to four bytes at the start of `s`, or 0 (an ASCII
// byte, overlong forms, surrogates and code points above U+10FFFF).
std::size_t Utf8Length(std::string_view s);
// Whether all of `s` is valid UTF-8.
bool IsUtf8(std::string_view s);

// `text` made safe to show on a terminal: every byte below 32, byte 127, every byte that is not
// part of valid UTF-8 and both bytes of a C1 control (U+0080..U+009F) are written as \xHH, so a
// script's bytes can neither drive the terminal nor cut a message short. The rest of valid UTF-8
// passes as it is.
std::string TerminalText(std::string_view text);

// Writes `message` and a line feed to standard error, as TerminalText shows it.
void ReportError(std::string_view message);

}  // namespace gq
