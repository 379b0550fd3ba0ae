#pragma once

// How much of a script the game's console takes at once. The console runs a script by putting its
// whole text, and a line end, into its buffer of pending commands; text that does not fit beside
// what is pending there runs not at all.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gq {

// The buffer of pending commands, in bytes, of the classic engines and of the modern source ports;
// NoConsoleLimit stands for a console taken to have room for anything.
inline constexpr std::uint64_t ClassicConsoleBuffer = 16384;
inline constexpr std::uint64_t ModernConsoleBuffer = 131072;
inline constexpr std::uint64_t NoConsoleLimit = 0;
// What each part of a script saved in parts leaves of the buffer for whatever else is pending.
inline constexpr std::uint64_t PartMargin = 1024;
// The smallest and largest buffer a user may name: below it a part would hold nothing.
inline constexpr std::uint64_t MinConsoleBuffer = PartMargin + 1;
inline constexpr std::uint64_t MaxConsoleBuffer = 2147483647;

// Whether a script of `size` bytes is more than a console with a buffer of `buffer` bytes runs:
// the script takes a byte more than its size, for the line end the console adds.
inline bool PassesConsoleLimit(std::uint64_t size, std::uint64_t buffer) {
  return buffer != NoConsoleLimit && size + 1 > buffer;
}

// The most bytes a part of a script saved in parts may have for a console's buffer.
inline std::uint64_t PartBytes(std::uint64_t buffer) { return buffer - PartMargin; }

// The longest path the console's exec takes; a longer one it cuts short.
inline constexpr std::size_t MaxExecPath = 63;

// A count with a comma between each group of three digits: "41,230".
std::string GroupedNumber(std::uint64_t number);

// `FILE: 41,230 bytes; the console runs scripts of at most 16,383 bytes`: the largest script the
// buffer takes, with the line end the console adds.
std::string ConsoleLimitWarning(std::string_view file, std::uint64_t size, std::uint64_t buffer);

// The command line's words for a buffer: "classic", "modern", "none" or a number of bytes from
// MinConsoleBuffer to MaxConsoleBuffer in decimal digits. Nothing for anything else.
std::optional<std::uint64_t> ParseConsoleLimit(std::string_view text);

}  // namespace gq
