#pragma once

#include <vector>

#include "model/FrameList.h"

namespace gq::cli {

// Prints frames one a line: the delay in ms, a tab, the name, LF; on a terminal the name is shown
// as TerminalText shows it. False, after saying so on standard error, when standard output cannot
// be written.
bool PrintFrames(const TFrameList& frames);
bool PrintFrames(const std::vector<TCfg>& frames);

}  // namespace gq::cli
