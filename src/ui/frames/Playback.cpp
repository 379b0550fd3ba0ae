/*
 * Walks a play row through the frames, one Tick for each frame shown, and sums the delays that
 * precede a frame. Start must run before the first Tick, which reads the frame at the play row and
 * then advances it.
 */
#include "ui/frames/Playback.h"

namespace gq {

void TPlayback::Start(int top, int rowCount) {
  FPlayRow = top == rowCount - 1 ? top - 1 : top;
  FPlaying = true;
  FZeroRun = 0;
}

TPlayStep TPlayback::Tick(const TFrameList& cfgs, int top, int bottom, int rowCount, bool loop) {
  TPlayStep step;
  step.Frame = FPlayRow - 1;
  step.Interval = cfgs.Delay(step.Frame);
  ++FPlayRow;

  const bool range = top != bottom;
  // With 3 frames rowCount is 5, so the pass ends when the play row reaches 4, the empty row.
  const bool passEnded = FPlayRow == rowCount - 1 || (range && FPlayRow > bottom);
  if (passEnded) {
    if (!loop) {
      step.Next = TPlayNext::Stop;
      FPlaying = false;
      return step;
    }
    if (range) {
      FPlayRow = top;
    } else {
      step.Interval = LoopPause;
      FPlayRow = 1;
    }
  }

  FZeroRun = step.Interval > 0 ? 0 : FZeroRun + 1;
  if (FZeroRun > cfgs.CfgCount()) step.Next = TPlayNext::Hold;
  return step;
}

std::int64_t TPlayPosition::At(const TFrameList& cfgs, int frame) {
  if (FFrame >= 0 && frame == FFrame + 1) {
    FTime += cfgs.Delay(FFrame);
  } else if (frame != FFrame) {
    FTime = 0;
    for (int i = 0; i < frame; ++i) FTime += cfgs.Delay(i);
  }
  FFrame = frame;
  return FTime;
}

}  // namespace gq
