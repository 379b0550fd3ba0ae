#pragma once

#include <QFont>
#include <span>
#include <string>

#include "model/FrameList.h"

namespace gq {

// Writes `frames`, in order and each for its delay, to the animated GIF `path` as the preview
// strip shows them, drawn in `font` and scaled by `scale` (1 to 4). Throws TFileError, leaving no
// file, when the file cannot be written or no frame has a delay to show, and writes nothing over
// `scriptPath`, the script the frames came from (empty for none), by whatever name.
void ExportGif(const std::string& path, std::span<const TCfg> frames, const QFont& font, int scale,
               const std::string& scriptPath = {});

}  // namespace gq
