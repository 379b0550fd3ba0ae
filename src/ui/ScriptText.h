#pragma once

#include <string>

#include "model/FrameList.h"

namespace gq {

// Frames as the lines a script holds for them, to share as text: each frame's `name` line and
// its `wait` line (the last frame's too, so that the text can go between frames of another
// script), with no frame-rate lines and LF line ends. A name that shows nothing is refused with
// TFileError, as Save refuses it.
std::string ScriptLines(const TFrameList& frames);

}  // namespace gq
