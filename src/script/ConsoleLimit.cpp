/*
 * Words the warning about a script's size against the console's buffer, and parses the buffer size
 * a user names.
 */
#include "script/ConsoleLimit.h"

#include <charconv>

namespace gq {

std::string GroupedNumber(std::uint64_t number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in when a multiple of three digits remains: in 41230 at i = 2, with 3 left.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string ConsoleLimitWarning(std::string_view file, std::uint64_t size, std::uint64_t buffer) {
  // The buffer must not be NoConsoleLimit, as 0 - 1 wraps to the largest 64-bit number.
  return std::string(file) + ": " + GroupedNumber(size) +
         " bytes; the console runs scripts of at most " + GroupedNumber(buffer - 1) + " bytes";
}

std::optional<std::uint64_t> ParseConsoleLimit(std::string_view text) {
  if (text == "classic") return ClassicConsoleBuffer;
  if (text == "modern") return ModernConsoleBuffer;
  if (text == "none") return NoConsoleLimit;
  std::uint64_t bytes = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, bytes);
  // Parsing must reach the end, so "16384k" gives nothing; a number past 64 bits sets error.
  if (text.empty() || text.front() < '0' || text.front() > '9' || error != std::errc() ||
      ptr != end || bytes < MinConsoleBuffer || bytes > MaxConsoleBuffer)
    return std::nullopt;
  return bytes;
}

}  // namespace gq
