#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gq {

// One frame of the animation: a coloured name (caret-code normal form) shown for Delay ms.
struct TCfg {
  std::int32_t Delay = 0;
  std::string Name;

  friend bool operator==(const TCfg&, const TCfg&) = default;
};

// Smallest delay given to a frame: one wait unit of the script (500 / animFps ms), truncated,
// then raised to the next multiple of 10 unless it already is one. 20 for 30 frames a second.
int ComputeMinDelay(int animFps);

// The ordered frames of the animation.
//
// Capacity() follows the document's growth rules (room for 50 at first, +50 when an added frame
// finds it full, count + n + 50 when n pasted frames would not fit; it never shrinks). It is
// bookkeeping only: the storage itself grows geometrically so that a million appends stay linear.
class TFrameList {
public:
  static constexpr int InitialCapacity = 50;
  static constexpr int GrowBy = 50;

  int CfgCount() const { return static_cast<int>(Cfgs.size()); }
  int Capacity() const { return FCapacity; }
  bool Empty() const { return Cfgs.empty(); }

  const TCfg& operator[](int index) const { return Cfgs[static_cast<std::size_t>(index)]; }
  TCfg& operator[](int index) { return Cfgs[static_cast<std::size_t>(index)]; }
  const std::vector<TCfg>& Frames() const { return Cfgs; }

  // Adds one frame before `index` (CfgCount() appends).
  void Insert(int index, TCfg frame);
  void Append(TCfg frame) { Insert(CfgCount(), std::move(frame)); }
  // Inserts several frames before `index`, as a paste does.
  void InsertFrames(int index, const std::vector<TCfg>& frames);
  // Removes `count` frames starting at `index`.
  void Remove(int index, int count);
  // Empties the list; the room stays.
  void Clear() { Cfgs.clear(); }

  // Sum of all delays, in 64 bits so that no list can overflow it.
  std::int64_t TotalDuration() const;

private:
  std::vector<TCfg> Cfgs;
  int FCapacity = InitialCapacity;
};

}  // namespace gq
