#pragma once

// Animated GIF writing over giflib, frame by frame: at most two images are held at any time (the
// one waiting to be written and the one just given), however long the animation.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gq {

struct TGifColor {
  std::uint8_t R = 0, G = 0, B = 0;

  friend bool operator==(const TGifColor&, const TGifColor&) = default;
};

// One picture of the animation, `Width` x `Height` palette indexes row by row. An empty Palette
// means the global palette of the file; a frame with colours of its own carries them.
struct TGifImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;
  std::vector<TGifColor> Palette;

  friend bool operator==(const TGifImage&, const TGifImage&) = default;
};

// Takes the frames of the animation in order: an image and how long it shows, in milliseconds.
using TGifFrameSink = std::function<void(const TGifImage& image, std::int64_t delayMs)>;

struct TGifOptions {
  int Width = 0;
  int Height = 0;
  // At most 256 colours; frames with an empty Palette index into it.
  std::vector<TGifColor> GlobalPalette;
};

// Writes an animated GIF89a that loops forever to `path`, with the frames that `produce` hands to
// the sink it is given. Delays are kept on the script's timeline: each frame starts at its start
// time rounded to the nearest hundredth of a second (the GIF's unit), so the rounding error never
// adds up. A frame of 0 ms (or one too short to last a hundredth once rounded) is left out, and
// identical frames in a row become one with their delays summed.
//
// The file is written beside `path` and renamed over it only when complete. Throws TFileError,
// in the form "Cannot write \"path\": reason", leaving no file behind, when it cannot be written
// or when no frame is left to show. Exceptions thrown by `produce` also leave no file.
void WriteGif(const std::string& path, const TGifOptions& options,
              const std::function<void(const TGifFrameSink&)>& produce);

}  // namespace gq
