/*
 * Moves the ring's two indexes: FTop sits on the newest step, FBottom on the free slot just before
 * the oldest.
 */
#include "ui/editor/UndoRing.h"

#include <utility>

namespace gq {

void TUndoRing::Push(TUndo step) {
  FTop = (FTop + 1) % UndoSlots;
  if (FTop == FBottom) FBottom = (FBottom + 1) % UndoSlots;
  FSlots[static_cast<std::size_t>(FTop)] = std::move(step);
}

std::optional<TUndo> TUndoRing::Pop() {
  if (!CanUndo()) return std::nullopt;
  std::optional<TUndo> step = std::move(FSlots[static_cast<std::size_t>(FTop)]);
  // Steps back without going negative: 0 gives 49.
  FTop = (FTop + UndoSlots - 1) % UndoSlots;
  return step;
}

}  // namespace gq
