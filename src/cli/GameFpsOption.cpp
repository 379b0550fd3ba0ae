/*
 * Bounds --game-fps by MinGameFPS and MaxGameFPS in both the parser and its error message, so a
 * changed bound reaches the two together.
 */
#include "cli/GameFpsOption.h"

#include "cli/CliCommon.h"
#include "model/Constants.h"

namespace gq::cli {

std::optional<int> ParseGameFps(std::string_view text) {
  return WholeNumberIn(text, MinGameFPS, MaxGameFPS);
}

std::string GameFpsError(std::string_view value) {
  return "--game-fps must be a whole number from " + std::to_string(MinGameFPS) + " to " +
         std::to_string(MaxGameFPS) + ", not \"" + std::string(value) + "\"";
}

}  // namespace gq::cli
