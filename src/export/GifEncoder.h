#pragma once

// Animated GIF writing, frame by frame, as small as a lossless GIF of the same pictures gets:
// each frame after the first is stored as the smallest rectangle that differs from what is on
// the screen, with the pixels there that stay as they were transparent wherever that compresses
// better, and the frame before left, taken away or put back as suits the next one best. A few
// images are held at any time, however long the animation.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gq {

struct TGifColor {
  std::uint8_t R = 0, G = 0, B = 0;

  friend bool operator==(const TGifColor&, const TGifColor&) = default;
};

// One picture of the animation, `Width` x `Height` palette indexes row by row.
struct TGifImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  friend bool operator==(const TGifImage&, const TGifImage&) = default;
};

// Takes the frames of the animation in order: an image and how long it shows, in milliseconds.
using TGifFrameSink = std::function<void(const TGifImage& image, std::int64_t delayMs)>;

struct TGifOptions {
  // The size of the frames given.
  int Width = 0;
  int Height = 0;
  // Each pixel of the frames given becomes a Scale x Scale square of the GIF.
  int Scale = 1;
  // The colours the frames' indexes stand for, at most 256. Only those the frames show go into
  // the file, those shown most often first.
  std::vector<TGifColor> Palette;
  // The index that shows nothing, through which the page behind the picture shows; its colour in
  // Palette is never used. Unset, every pixel is opaque.
  std::optional<std::uint8_t> Transparent;
};

// Writes an animated GIF89a that loops forever to `path`, with the frames that `produce` hands to
// the sink it is given. `produce` runs twice and gives the same frames both times: first to learn
// which colours the animation shows, then to write it.
//
// Delays are kept on the script's timeline: each frame starts at its start time rounded to the
// nearest hundredth of a second (the GIF's unit), so the rounding error never adds up. A frame of
// 0 ms (or one too short to last a hundredth once rounded) is left out, and identical frames in a
// row become one with their delays summed.
//
// The file is written beside `path` and renamed over it only when complete. Throws TFileError,
// in the form "Cannot write \"path\": reason", leaving no file behind, when it cannot be written
// or when no frame is left to show. Exceptions thrown by `produce` also leave no file.
void WriteGif(const std::string& path, const TGifOptions& options,
              const std::function<void(const TGifFrameSink&)>& produce);

}  // namespace gq
