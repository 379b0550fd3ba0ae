#pragma once

#include <vector>

#include "model/FrameList.h"

namespace gq {

// What a change of the frames made through the grid is, for the name its undo step is given.
enum class TFrameEdit { Add, TakeBack, Delete, Cut, Paste };

// Where the grid's commands change the frames. The window gives the document, which announces
// each change to its views and keeps it as an undo step; tools and tests with no document give a
// bare frame list.
class IFrameStore {
 public:
  virtual ~IFrameStore() = default;
  virtual const TFrameList& Frames() const = 0;
  // Replaces `count` frames from `index` on with `frames`, as one step. An Add's one frame grows
  // the capacity by the list's own rule for a single frame.
  virtual void ReplaceFrames(TFrameEdit edit, int index, int count,
                             const std::vector<TCfg>& frames) = 0;
};

class TFrameListStore : public IFrameStore {
 public:
  explicit TFrameListStore(TFrameList& cfgs) : Cfgs(cfgs) {}
  const TFrameList& Frames() const override { return Cfgs; }
  void ReplaceFrames(TFrameEdit edit, int index, int count,
                     const std::vector<TCfg>& frames) override {
    Cfgs.Remove(index, count);
    if (edit == TFrameEdit::Add && frames.size() == 1)
      Cfgs.Insert(index, frames[0]);
    else if (!frames.empty())
      Cfgs.InsertFrames(index, frames);
  }

 private:
  TFrameList& Cfgs;
};

}  // namespace gq
