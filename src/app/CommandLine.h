#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace gq {

// Judges the window program's command line, its arguments as the user gave them (the program's
// name first, platform::CommandLineArguments), before the window system starts, so that help,
// the version and usage errors need no display: it prints what it answers. Returns the exit
// status when the program is to end at once; otherwise `file` is the script named, if any, as
// the bytes of its argument, and `language` (when given) the language asked for with --language,
// empty when none was. Needs a QCoreApplication with the program's names.
std::optional<int> JudgeCommandLine(const std::vector<std::string>& arguments,
                                    std::optional<std::string>& file, QString* language = nullptr);

}  // namespace gq
