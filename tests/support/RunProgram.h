#pragma once

#include <string>
#include <vector>

namespace gq {

// Runs the program args[0] with `args`, its standard input read from the file `in`, its output
// and error written to the files `out` and `err` (made or emptied). Returns its exit status, or
// -1 when it could not start or did not end by itself.
int RunProgram(const std::vector<std::string>& args, const std::string& in, const std::string& out,
               const std::string& err);

}  // namespace gq
