#pragma once

// What the preview plays and when, without the timer: each tick names the frame to show and what
// comes next, by the grid's selection at that moment and the Loop switch.

#include "model/Constants.h"
#include "model/FrameList.h"

namespace gq {

enum class TPlayNext {
  Wait,  // start the timer with Interval
  Stop,  // the pass ended with Loop up: playback ends now
  Hold,  // no frame of the looped pass has a delay: stay on this frame until Stop
};

struct TPlayStep {
  int Frame = 0;  // index into the frame list of the frame to show now
  int Interval = 0;
  TPlayNext Next = TPlayNext::Wait;
};

class TPlayback {
 public:
  bool Playing() const { return FPlaying; }
  int PlayRow() const { return FPlayRow; }

  // Starts at the selection's top row; the empty row stands for the last frame.
  void Start(int top, int rowCount);
  // One tick, by the selection (top, bottom) and the grid's row count now.
  TPlayStep Tick(const TFrameList& cfgs, int top, int bottom, int rowCount, bool loop);
  void Stop() { FPlaying = false; }

 private:
  bool FPlaying = false;
  int FPlayRow = 0;
  // Ticks in a row that asked for no wait at all; more of them than there are frames means a
  // loop of frames with delay 0, which would otherwise spin.
  int FZeroRun = 0;
};

// Where in the animation each frame that playback shows begins: the delays of the frames before
// it, kept as playback steps on, so that a long list is summed once a pass, not once a frame.
class TPlayPosition {
 public:
  // The start of `frame`, in ms from the start of the list.
  std::int64_t At(const TFrameList& cfgs, int frame);
  // Playback starts again, perhaps over other delays.
  void Reset() { FFrame = -1; }

 private:
  int FFrame = -1;
  std::int64_t FTime = 0;
};

}  // namespace gq
