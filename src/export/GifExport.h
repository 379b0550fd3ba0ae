#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <optional>
#include <span>
#include <string>

#include "model/FrameList.h"
#include "model/Progress.h"

namespace gq {

// How wide a GIF's frames are drawn, before scaling: wide enough for the widest name (Fit), as
// wide as the window's preview strip (Strip, PreviewWidth), or a given number of pixels.
enum class TGifWidthKind { Fit, Strip, Pixels };
struct TGifWidth {
  TGifWidthKind Kind = TGifWidthKind::Fit;
  int Pixels = 0;  // for TGifWidthKind::Pixels, 1 to MaxGifWidth
};

// The widest frame, before scaling: at scale 4 still within a GIF's 65535.
inline constexpr int MaxGifWidth = 16383;

// What shows behind the names: the preview's grey, the dark of the game's scoreboard (both with
// the letters' edges smoothed into them), or nothing, the page behind the picture showing
// through, with the letters drawn unsmoothed so that no edge of grey or dark rims them.
enum class TGifBackground { Grey, Dark, Transparent };

struct TGifExportOptions {
  // Each pixel of the strip becomes a Scale x Scale square, 1 to 4.
  int Scale = 1;
  TGifWidth Width;
  TGifBackground Background = TGifBackground::Grey;
  // How long the last frame shows in place of its own delay, in ms: Play with Loop pauses there
  // (LoopPause) before it starts the list again. Unset, its own delay.
  std::optional<int> LastDelay;
  // Told of the frames as they are drawn, each frame twice (the colours the GIF needs are
  // learnt before it is written); answering false stops the export.
  TProgress Progress;
};

// The width and height in pixels of the GIF that ExportGif writes of `frames`.
QSize GifSize(std::span<const TCfg> frames, const QFont& font, const TGifExportOptions& options);

// The first frame that GIF shows (an empty image when no frame has a time to show), transparent
// where the background is.
QImage GifFirstFrame(std::span<const TCfg> frames, const QFont& font,
                     const TGifExportOptions& options);

// Writes `frames`, in order and each for its delay, to the animated GIF `path` as the preview
// strip shows them, drawn in `font`; fitted, the widest frame shown is drawn whole, with the
// strip's margin on either side. Throws TFileError, leaving no file, when the file cannot be
// written or no frame has a delay to show, and writes nothing over `scriptPath`, the script the
// frames came from (empty for none), by whatever name. False when the progress stopped it: the
// file at `path` is then as it was.
bool ExportGif(const std::string& path, std::span<const TCfg> frames, const QFont& font,
               const TGifExportOptions& options, const std::string& scriptPath = {});

}  // namespace gq
