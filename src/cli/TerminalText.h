#pragma once

#include <string>
#include <string_view>

namespace gq {

// `text` made safe to show on a terminal: every byte below 32, byte 127 and every byte that is
// not part of valid UTF-8 is written as \xHH, so a script's bytes can neither drive the
// terminal nor cut a message short. Valid UTF-8 passes as it is.
std::string TerminalText(std::string_view text);

// Writes `message` and a line feed to standard error, as TerminalText shows it.
void ReportError(std::string_view message);

}  // namespace gq
