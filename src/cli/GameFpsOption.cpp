#include "cli/GameFpsOption.h"

#include <charconv>

#include "model/Constants.h"

namespace gq::cli {

std::optional<int> ParseGameFps(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end || value < MinGameFPS ||
      value > MaxGameFPS)
    return std::nullopt;
  return value;
}

std::string GameFpsError(std::string_view value) {
  return "--game-fps must be a whole number from " + std::to_string(MinGameFPS) + " to " +
         std::to_string(MaxGameFPS) + ", not \"" + std::string(value) + "\"";
}

}  // namespace gq::cli
