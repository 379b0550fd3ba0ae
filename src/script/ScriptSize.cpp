/*
 * Works out a script's length in bytes by adding up the lengths of its lines, either in one pass
 * over a frame list or as a running sum. The running sum keeps one packed value per frame, so an
 * edit subtracts the old value and adds the new one; the last frame's wait is taken off only when
 * the size is asked for.
 */
#include "script/ScriptSize.h"

#include <cassert>
#include <string>

#include "model/Constants.h"
#include "script/ScriptName.h"
#include "script/ScriptWriter.h"

namespace gq {

namespace {

// Counts a minus sign too, as the writer prints one.
std::uint64_t Digits(long long value) { return std::to_string(value).size(); }

// A frame's name line (775 bytes at most) and wait line (17 at most) in one value.
constexpr int WaitBits = 5;

// A name line of 20 bytes and a wait line of 9 pack to 20 * 32 + 9 = 649. The largest, 775 * 32 +
// 17 = 24817, fits 16 bits.
std::uint16_t FrameLines(const TFrameList& frames, int index) {
  return static_cast<std::uint16_t>(NameLineBytes(frames.Name(index)) << WaitBits |
                                    WaitLineBytes(frames.Delay(index)));
}

std::uint64_t Total(std::uint16_t lines) {
  return (lines >> WaitBits) + (lines & ((1u << WaitBits) - 1));
}

}  // namespace

std::uint64_t NameLineBytes(std::string_view name) {
  char buffer[MaxNameBytes];
  // 9 is `name "`, the closing quote and CR LF.
  return 9 + ScriptName(name, buffer).Size;
}

std::uint64_t WaitLineBytes(std::int32_t delay) {
  const int waits = WaitCount(delay);
  // 7 is "wait " and CR LF.
  return waits == 0 ? 0 : 7 + Digits(waits);
}

std::uint64_t RateLineBytes(int fps) { return 17 + Digits(fps); }

std::uint64_t ScriptBytes(const TFrameList& frames, int gameFps) {
  const int count = frames.CfgCount();
  std::uint64_t bytes = count > 1 ? RateLineBytes(AnimFPS) + RateLineBytes(gameFps) : 0;
  for (int i = 0; i < count; ++i)
    bytes += NameLineBytes(frames.Name(i)) + (i + 1 < count ? WaitLineBytes(frames.Delay(i)) : 0);
  return bytes;
}

void TScriptSize::Reset(const TFrameList& frames) {
  FrameBytes.clear();
  Sum = 0;
  Inserted(frames, 0, frames.CfgCount());
}

void TScriptSize::Inserted(const TFrameList& frames, int index, int count) {
  assert(index >= 0 && index <= static_cast<int>(FrameBytes.size()));
  const auto at = FrameBytes.begin() + index;
  const auto added = FrameBytes.insert(at, static_cast<std::size_t>(count), 0);
  for (int i = 0; i < count; ++i) {
    added[i] = FrameLines(frames, index + i);
    Sum += Total(added[i]);
  }
}

// Needs no frame list: the stored values tell what to subtract, so this must come before the
// erase.
void TScriptSize::Removed(int index, int count) {
  const auto first = FrameBytes.begin() + index;
  for (auto it = first; it != first + count; ++it) Sum -= Total(*it);
  FrameBytes.erase(first, first + count);
}

void TScriptSize::Changed(const TFrameList& frames, int first, int count) {
  for (int i = first; i < first + count; ++i) {
    std::uint16_t& bytes = FrameBytes[static_cast<std::size_t>(i)];
    Sum -= Total(bytes);
    bytes = FrameLines(frames, i);
    Sum += Total(bytes);
  }
}

std::uint64_t TScriptSize::Bytes(int gameFps) const {
  if (FrameBytes.empty()) return 0;
  // The last frame's wait is never written; one frame is its name line alone.
  const std::uint64_t lines = Sum - (FrameBytes.back() & ((1u << WaitBits) - 1));
  return FrameBytes.size() == 1 ? lines : RateLineBytes(AnimFPS) + lines + RateLineBytes(gameFps);
}

}  // namespace gq
