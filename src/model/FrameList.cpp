#include "model/FrameList.h"

#include <cassert>

namespace gq {

int ComputeMinDelay(int animFps) {
  int v = static_cast<int>(1.0 / animFps * 500.0);
  if (v % 10 != 0) v = (v / 10 + 1) * 10;
  return v;
}

void TFrameList::Insert(int index, TCfg frame) {
  assert(index >= 0 && index <= CfgCount());
  if (FCapacity == CfgCount()) FCapacity += GrowBy;
  Cfgs.insert(Cfgs.begin() + index, std::move(frame));
}

void TFrameList::InsertFrames(int index, const std::vector<TCfg>& frames) {
  assert(index >= 0 && index <= CfgCount());
  const int n = static_cast<int>(frames.size());
  if (CfgCount() + n > FCapacity) FCapacity = CfgCount() + n + GrowBy;
  Cfgs.insert(Cfgs.begin() + index, frames.begin(), frames.end());
}

void TFrameList::Remove(int index, int count) {
  assert(index >= 0 && count >= 0 && index + count <= CfgCount());
  Cfgs.erase(Cfgs.begin() + index, Cfgs.begin() + index + count);
}

std::int64_t TFrameList::TotalDuration() const {
  std::int64_t sum = 0;
  for (const TCfg& c : Cfgs) sum += c.Delay;
  return sum;
}

}  // namespace gq
