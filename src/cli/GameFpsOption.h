#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gq::cli {

// --game-fps N: a whole number within the game frame rate's bounds, nothing else.
std::optional<int> ParseGameFps(std::string_view text);
// The usage error for a value ParseGameFps refuses.
std::string GameFpsError(std::string_view value);

}  // namespace gq::cli
