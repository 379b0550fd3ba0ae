#pragma once

#include <vector>

#include "model/FrameList.h"

namespace gq {

// Where the grid's commands change the frames. The window gives the document, which announces
// each change to its views; tools and tests with no document give a bare frame list.
class IFrameStore {
 public:
  virtual ~IFrameStore() = default;
  virtual const TFrameList& Frames() const = 0;
  // One frame, as Add makes it, grows the capacity by the list's own rule for a single frame.
  virtual void InsertFrame(int index, TCfg frame) = 0;
  virtual void InsertFrames(int index, const std::vector<TCfg>& frames) = 0;
  virtual void RemoveFrames(int index, int count) = 0;
};

class TFrameListStore : public IFrameStore {
 public:
  explicit TFrameListStore(TFrameList& cfgs) : Cfgs(cfgs) {}
  const TFrameList& Frames() const override { return Cfgs; }
  void InsertFrame(int index, TCfg frame) override { Cfgs.Insert(index, std::move(frame)); }
  void InsertFrames(int index, const std::vector<TCfg>& frames) override {
    Cfgs.InsertFrames(index, frames);
  }
  void RemoveFrames(int index, int count) override { Cfgs.Remove(index, count); }

 private:
  TFrameList& Cfgs;
};

}  // namespace gq
