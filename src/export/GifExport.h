#pragma once

#include <QFont>
#include <optional>
#include <span>
#include <string>

#include "model/FrameList.h"

namespace gq {

struct TGifExportOptions {
  // Each pixel of the strip becomes a Scale x Scale square, 1 to 4.
  int Scale = 1;
  // How long the last frame shows in place of its own delay, in ms: Play with Loop pauses there
  // (LoopPause) before it starts the list again. Unset, its own delay.
  std::optional<int> LastDelay;
};

// Writes `frames`, in order and each for its delay, to the animated GIF `path` as the preview
// strip shows them, drawn in `font`. Throws TFileError, leaving no file, when the file cannot be
// written or no frame has a delay to show, and writes nothing over `scriptPath`, the script the
// frames came from (empty for none), by whatever name.
void ExportGif(const std::string& path, std::span<const TCfg> frames, const QFont& font,
               const TGifExportOptions& options, const std::string& scriptPath = {});

}  // namespace gq
