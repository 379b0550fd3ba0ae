#pragma once

#include <array>
#include <optional>
#include <string>

namespace gq {

// What an undo step restores: the text and where the view and the caret were.
struct TUndo {
  int FirstChar = 1;
  int CursorPos = 1;
  std::string Text;
};

// The editor's undo steps in a ring of fixed size. One slot always stays free as the stop mark,
// so the ring holds UndoSlots - 1 steps; a push into a full ring drops the oldest. Steps taken back
// are not redone: the next push writes over them.
class TUndoRing {
 public:
  static constexpr int UndoSlots = 50;

  void Push(TUndo step);
  bool CanUndo() const { return FTop != FBottom; }
  // The newest step, taken off the ring; nothing when the ring is empty.
  std::optional<TUndo> Pop();

 private:
  std::array<TUndo, UndoSlots> FSlots;
  int FTop = 0;
  int FBottom = 0;
};

}  // namespace gq
