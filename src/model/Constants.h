#pragma once

#include <array>
#include <cstdint>

namespace gq {

// Colours are 0x00BBGGRR values: blue in the high byte, red in the low byte.
using TColor = std::uint32_t;

inline constexpr const char* ProductName = "Glimmerquill";
inline constexpr const char* ProductVersion = "0.03";

// Frame rate the script sets in the game while the animation runs; one wait unit is 500 / AnimFPS
// ms.
inline constexpr int AnimFPS = 30;
// The game frame rate a saved script restores at its end: what the player chooses (Options > Game
// FPS, the command line's --game-fps) lies within these bounds, and is the default until chosen.
inline constexpr int MinGameFPS = 0;
inline constexpr int MaxGameFPS = 1000;
inline constexpr int DefaultGameFPS = 125;
inline constexpr int MaxDelay = 60000;
// How long Play with Loop holds the last frame before it starts the list again, in ms; a GIF of
// the list holds its last frame as long, so that it loops as the preview does.
inline constexpr int LoopPause = 1000;

// Most characters (colour marks not counted) that typing or a paste may produce.
inline constexpr int MaxTextLen = 255;
inline constexpr int TextMargin = 2;

inline constexpr TColor BackColor = 0xAFAFAF;
// The dark behind the names on the game's scoreboard, a background an exported GIF may take.
inline constexpr TColor ScoreboardColor = 0x201A18;
inline constexpr TColor SelectColor = 0xEFCFCF;
inline constexpr TColor SelectColorInactive = 0xCFCFCF;

inline constexpr const char* FontFile = "ZID.TTF";
inline constexpr const char* FontName = "ZID";
inline constexpr int NameFontPointSize = 11;

// Display colour of each of the game's colour codes 0 to 9.
inline constexpr std::array<TColor, 10> GameColors = {
    0x000000, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000,
    0xFFFF00, 0xD000D0, 0xFFFFFF, 0xFFA000, 0xE0E0E0,
};

// The colour in force where no mark precedes: white.
inline constexpr int DefaultColor = 7;

}  // namespace gq
