/*
 * Turns grid rows into frame indexes and carries out the edits asked for on the selected rows. An
 * edit works out its index and count from the selection, hands them to the store as one
 * ReplaceFrames call, and then selects rows against the new frame count. Copied frames stay in a
 * clipboard kept here, and FPasted lets repeated pastes follow one another.
 */
#include "ui/frames/FrameCommands.h"

#include <algorithm>

namespace gq {

void TFrameCommands::SetSelection(int anchor, int current) {
  const int last = EmptyRow();
  Sel.Anchor = std::clamp(anchor, 1, last);
  Sel.Current = std::clamp(current, 1, last);
}

void TFrameCommands::Select(int top, int bottom) {
  FPasted = false;
  SetSelection(top, bottom);
}

void TFrameCommands::ExtendTo(int row) {
  FPasted = false;
  Sel.Current = std::clamp(row, 1, EmptyRow());
}

void TFrameCommands::Revalidate() { SetSelection(Sel.Anchor, Sel.Current); }

int TFrameCommands::SelectedFrameCount() const {
  if (Frames().Empty()) return 0;
  // The empty row holds no frame: with 3 frames and only row 4 selected, last is 3 and the count
  // is 3 - 4 + 1 = 0.
  const int last = Bottom() == EmptyRow() ? Bottom() - 1 : Bottom();
  return std::max(0, last - Top() + 1);
}

bool TFrameCommands::Add(TCfg frame) {
  const int p = Bottom();
  Store.ReplaceFrames(TFrameEdit::Add, p - 1, 0, {std::move(frame)});
  SelectRow(p + 1);
  return true;
}

std::optional<TCfg> TFrameCommands::TakeBack() {
  const int b = Bottom();
  if (b == EmptyRow()) return std::nullopt;
  TCfg frame = Frames().Cfg(b - 1);
  Store.ReplaceFrames(TFrameEdit::TakeBack, b - 1, 1, {});
  SelectRow(b);
  return frame;
}

bool TFrameCommands::GridCopy() {
  if (!CanGridAction()) return false;
  Clip = Frames().CopyFrames(FirstSelectedFrame(), SelectedFrameCount());
  return false;
}

bool TFrameCommands::GridCut() {
  if (!CanGridAction()) return false;
  GridCopy();
  return RemoveSelected(TFrameEdit::Cut);
}

bool TFrameCommands::GridDelete() { return RemoveSelected(TFrameEdit::Delete); }

bool TFrameCommands::RemoveSelected(TFrameEdit edit) {
  if (!CanGridAction()) return false;
  const int top = Top();
  Store.ReplaceFrames(edit, FirstSelectedFrame(), SelectedFrameCount(), {});
  SelectRow(top);
  return true;
}

bool TFrameCommands::GridPaste() {
  if (Clip.empty()) return false;
  const int p = FPasted ? Bottom() + 1 : Top();
  const int replaced = !FPasted && Top() != Bottom() ? SelectedFrameCount() : 0;
  Store.ReplaceFrames(TFrameEdit::Paste, p - 1, replaced, Clip);
  Select(p, p + static_cast<int>(Clip.size()) - 1);
  // Set after Select, which clears it. Two frames pasted at row 2 leave rows 2 .. 3 selected, so
  // the next paste starts at row 4.
  FPasted = true;
  return true;
}

}  // namespace gq
