#pragma once

#include <optional>
#include <string>

namespace gq {

// Judges the window program's command line before the window system starts, so that help, the
// version and usage errors need no display: it prints what it answers. Returns the exit status
// when the program is to end at once; otherwise `file` is the script named, if any, as the bytes
// of its argument. Needs a QCoreApplication with the program's names.
std::optional<int> JudgeCommandLine(int argc, char** argv, std::optional<std::string>& file);

}  // namespace gq
