#pragma once

#include <initializer_list>
#include <vector>

#include "model/FrameList.h"

namespace gq {

// Frames of the given delays (their names do not matter to the delay rules), and the delays back.
inline TFrameList Frames(std::initializer_list<int> delays) {
  TFrameList cfgs;
  for (int d : delays) cfgs.Append({d, "a"});
  return cfgs;
}

inline std::vector<int> Delays(const TFrameList& cfgs) {
  std::vector<int> out;
  for (int i = 0; i < cfgs.CfgCount(); ++i) out.push_back(cfgs.Delay(i));
  return out;
}

}  // namespace gq
