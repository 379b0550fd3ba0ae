#include "cli/FrameOutput.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "cli/CliCommon.h"
#include "cli/TerminalText.h"

namespace gq::cli {

bool PrintFrames(const TFrameList& frames) {
  // One large buffer handed to stdout whenever it fills: a million lines cost a few dozen
  // writes, and the output never needs memory of the size of the script.
  constexpr std::size_t Room = 1 << 20;
  const auto buffer = std::make_unique_for_overwrite<char[]>(Room);
  std::size_t used = 0;
  bool failed = false;
  // A name's bytes are the data a pipe or file asks for, but on a terminal they could drive it.
  const bool terminal = ::isatty(::fileno(stdout)) == 1;
  std::string shown;
  const auto flush = [&] {
    if (used > 0 && std::fwrite(buffer.get(), 1, used, stdout) != used) failed = true;
    used = 0;
  };
  for (int i = 0; i < frames.CfgCount() && !failed; ++i) {
    std::string_view name = frames.Name(i);
    if (terminal) {
      shown = TerminalText(name);
      name = shown;
    }
    // The delay (at most 11 characters), a tab, the name and a line end.
    if (Room - used < name.size() + 16) flush();
    char* o = buffer.get() + used;
    o = std::to_chars(o, o + 12, frames.Delay(i)).ptr;
    *o++ = '\t';
    if (name.size() + 1 > Room - static_cast<std::size_t>(o - buffer.get())) {
      // A name larger than the whole buffer goes out on its own.
      used = static_cast<std::size_t>(o - buffer.get());
      flush();
      if (std::fwrite(name.data(), 1, name.size(), stdout) != name.size()) failed = true;
      o = buffer.get();
    } else {
      std::memcpy(o, name.data(), name.size());
      o += name.size();
    }
    *o++ = '\n';
    used = static_cast<std::size_t>(o - buffer.get());
  }
  flush();
  if (failed || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "%s: Cannot write the standard output\n", Program);
    return false;
  }
  return true;
}

bool PrintFrames(const std::vector<TCfg>& frames) {
  TFrameList list;
  list.InsertFrames(0, frames);
  return PrintFrames(list);
}

}  // namespace gq::cli
