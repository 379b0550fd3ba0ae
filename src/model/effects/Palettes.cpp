/*
 * Reads palettes from text, writes them back, checks them, and spreads one over a number of
 * characters. ReadPalette and PaletteError keep the same rule, one to MaxPaletteColors codes from
 * 0 to 9, for typed text and for ready lists.
 */
#include <charconv>

#include "model/effects/EffectMaker.h"

namespace gq {

std::vector<int> GradientColors(int count, const std::vector<int>& palette) {
  std::vector<int> colors;
  if (palette.empty() || count <= 0) return colors;
  const std::int64_t k = static_cast<std::int64_t>(palette.size());
  colors.reserve(static_cast<std::size_t>(count));
  // Integer division makes the runs even and keeps the index below k: 5 characters over 2 colours
  // take indexes 0,0,0,1,1. With more colours than characters some are skipped. The 64-bit index
  // keeps i * k from overflowing.
  for (std::int64_t i = 0; i < count; ++i)
    colors.push_back(palette[static_cast<std::size_t>(i * k / count)]);
  return colors;
}

namespace effects {

namespace {

std::string PaletteTooLong(std::size_t colors) {
  return "the palette holds at most " + std::to_string(MaxPaletteColors) + " colours, not " +
         std::to_string(colors);
}

std::optional<int> ReadCode(std::string_view text) {
  int value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so ptr must have reached the end: "3x"
  // is refused, while "03" passes as 3.
  if (text.empty() || error != std::errc() || ptr != end || value < 0 || value > 9)
    return std::nullopt;
  return value;
}

}  // namespace

// The caller's palette is replaced only when the whole text is good; on an error it keeps what it
// had.
std::optional<std::string> ReadPalette(std::string_view text, std::vector<int>& palette) {
  std::vector<int> read;
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    const auto code = ReadCode(item);
    if (!code) return "palette code " + Quoted(item) + " is not 0 to 9";
    read.push_back(*code);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
    // After a trailing comma the loop would end as if the list were complete, so "1,3," is refused
    // here.
    if (rest.empty()) return "palette code \"\" is not 0 to 9";
  }
  if (read.empty()) return std::string("the palette is empty");
  if (read.size() > MaxPaletteColors) return PaletteTooLong(read.size());
  palette = std::move(read);
  return std::nullopt;
}

std::string PaletteText(const std::vector<int>& palette) {
  std::string text;
  for (int code : palette) {
    if (!text.empty()) text += ',';
    text += std::to_string(code);
  }
  return text;
}

std::optional<std::string> PaletteError(const std::vector<int>& palette) {
  if (palette.empty()) return "the palette is empty";
  if (palette.size() > MaxPaletteColors) return PaletteTooLong(palette.size());
  for (int code : palette)
    if (code < 0 || code > 9) return "palette code " + std::to_string(code) + " is not 0 to 9";
  return std::nullopt;
}

}  // namespace effects

}  // namespace gq
