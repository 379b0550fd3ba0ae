#include "cli/FrameOutput.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace gq::cli {

bool PrintFrames(const std::vector<TCfg>& frames) {
  std::string out;
  char digits[16];
  for (const TCfg& frame : frames) {
    out.append(digits, std::to_chars(digits, digits + sizeof digits, frame.Delay).ptr);
    out += '\t';
    out += frame.Name;
    out += '\n';
  }
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "%s: Cannot write the standard output\n", Program);
    return false;
  }
  return true;
}

}  // namespace gq::cli
