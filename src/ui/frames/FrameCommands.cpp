#include "ui/frames/FrameCommands.h"

#include <algorithm>

namespace gq {

void TFrameCommands::Select(int top, int bottom) {
  const int last = EmptyRow();
  Sel.Anchor = std::clamp(top, 1, last);
  Sel.Current = std::clamp(bottom, 1, last);
}

void TFrameCommands::ExtendTo(int row) { Sel.Current = std::clamp(row, 1, EmptyRow()); }

void TFrameCommands::Revalidate() { Select(Sel.Anchor, Sel.Current); }

int TFrameCommands::SelectedFrameCount() const {
  if (Frames().Empty()) return 0;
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
  // Pasting over a range replaces it, in one step; over one row it inserts before that row.
  const int p = Top();
  const int replaced = Top() != Bottom() ? SelectedFrameCount() : 0;
  Store.ReplaceFrames(TFrameEdit::Paste, p - 1, replaced, Clip);
  SelectRow(p + static_cast<int>(Clip.size()));
  return true;
}

}  // namespace gq
