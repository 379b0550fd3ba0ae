#pragma once

// The size of a script as the writer writes it, worked out without writing it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/FrameList.h"

namespace gq {

// The bytes of the lines the writer gives a frame: `name "..."` and, for any frame but the last,
// its wait line (none for a delay that rounds to no wait).
std::uint64_t NameLineBytes(std::string_view name);
std::uint64_t WaitLineBytes(std::int32_t delay);
// `set com_maxfps N`.
std::uint64_t RateLineBytes(int fps);

// The size of WriteScript(frames, gameFps), from the frames alone.
std::uint64_t ScriptBytes(const TFrameList& frames, int gameFps);

// The size of the script of a frame list kept up to date as the list changes, so that a list of
// any length costs only its changed frames. Each change must be told as it happens, in order,
// with the list as it stands after it.
class TScriptSize {
 public:
  // The whole list is new.
  void Reset(const TFrameList& frames);
  void Inserted(const TFrameList& frames, int index, int count);
  void Removed(int index, int count);
  // Frames first .. first + count - 1 have new names or delays.
  void Changed(const TFrameList& frames, int first, int count);

  // The size of the script of the list as last told, ending with `gameFps`.
  std::uint64_t Bytes(int gameFps) const;

 private:
  // Each frame's name line and its wait line, as though it were not the last, in one value.
  std::vector<std::uint16_t> FrameBytes;
  std::uint64_t Sum = 0;
};

}  // namespace gq
