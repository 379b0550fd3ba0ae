#pragma once

// The frame grid's rules without the widget: its rows, its selection, and every command that
// changes the frames through it. Rows are the grid's: 0 the header, 1 .. CfgCount the frames
// (row r shows frame r - 1), CfgCount + 1 the empty row where Add and Paste append.

#include <memory>
#include <optional>
#include <vector>

#include "ui/frames/FrameStore.h"

namespace gq {

// A range of whole rows. Anchor is where a Shift extension starts, Current the end that moves.
struct TGridSelection {
  int Anchor = 1;
  int Current = 1;

  int Top() const { return Anchor < Current ? Anchor : Current; }
  int Bottom() const { return Anchor < Current ? Current : Anchor; }
};

class TFrameCommands {
 public:
  explicit TFrameCommands(IFrameStore& store) : Store(store) {}
  explicit TFrameCommands(TFrameList& cfgs)
      : OwnStore(std::make_unique<TFrameListStore>(cfgs)), Store(*OwnStore) {}

  const TFrameList& Frames() const { return Store.Frames(); }
  int RowCount() const { return Frames().CfgCount() + 2; }
  int EmptyRow() const { return Frames().CfgCount() + 1; }

  const TGridSelection& Selection() const { return Sel; }
  int Top() const { return Sel.Top(); }
  int Bottom() const { return Sel.Bottom(); }
  // Selects rows top .. bottom, brought within 1 .. the empty row (row 0 is never selected).
  void Select(int top, int bottom);
  void SelectRow(int row) { Select(row, row); }
  // Moves the moving end of the range, keeping the anchor (Shift with arrows or a click).
  void ExtendTo(int row);
  // Ctrl+A: every frame and the empty row.
  void SelectAll() { Select(1, EmptyRow()); }
  // Brings the selection back within the rows after the list changed behind the grid's back.
  void Revalidate();

  // The frame rows of the selection: rows Top .. Bottom less the empty row.
  int FirstSelectedFrame() const { return Top() - 1; }
  int SelectedFrameCount() const;
  // True exactly when the selection holds a frame.
  bool CanGridAction() const { return SelectedFrameCount() > 0; }

  const std::vector<TCfg>& GridClip() const { return Clip; }

  // Each returns true when it changed the frame list.
  bool Add(TCfg frame);
  // Removes the bottom row's frame and returns it, selecting the row where it stood; nothing when
  // the bottom row is the empty row.
  std::optional<TCfg> TakeBack();
  bool GridCopy();
  bool GridCut();
  bool GridDelete();
  // Pasting over a range replaces it, over one row inserts before it; the pasted frames are
  // selected. A paste over the frames just pasted goes in after them, so that pasting again goes
  // on in order.
  bool GridPaste();

 private:
  bool RemoveSelected(TFrameEdit edit);
  void SetSelection(int anchor, int current);

  std::unique_ptr<IFrameStore> OwnStore;
  IFrameStore& Store;
  TGridSelection Sel;
  std::vector<TCfg> Clip;
  // The selection is the block the last paste put in, untouched since.
  bool FPasted = false;
};

}  // namespace gq
