#include <algorithm>
#include <optional>
#include <utility>

#include "model/effects/Effects.h"
#include "script/ScriptName.h"
#include "ui/editor/NameEditor.h"

// Mouse selection, with the view scrolling while the pointer is held past either end.

namespace gq {

namespace {

constexpr int AutoScrollZone = 8;

}  // namespace

void TNameEditor::MouseDown(int x, bool forDrag) {
  FState.CursorPos = std::max(FState.FirstChar, 1);
  int x0 = TextMargin;
  while (FState.CursorPos <= Length()) {
    if (IsCharAt(FState.CursorPos)) {
      const int w = FWidths.CharWidth(static_cast<unsigned char>(ByteAt(FState.CursorPos)));
      if (x < x0 + w / 2) break;
      x0 += w;
    }
    ++FState.CursorPos;
  }
  FHost.FocusEditor();
  if (!forDrag) ClearSelection();
  UpdatePanels();
  UpdateCursor();
}

void TNameEditor::MouseMove(int x, bool onlyLeftButton) {
  if (!onlyLeftButton || FState.EditText.empty()) return;
  // The auto-scroll starts its selection at the caret itself, so nothing is set up for it here.
  if (x < AutoScrollZone && FState.FirstChar > 1) {
    FScrollTowardStart = true;
    FHost.StartSelectTimer();
    return;
  }
  if (x > FHost.ViewWidth() - AutoScrollZone) {
    FScrollTowardStart = false;
    FHost.StartSelectTimer();
    return;
  }
  if (FState.SelStart == 0) FState.SelStart = FState.SelEnd = FState.CursorPos;
  const int p = FState.CursorPos;
  FHost.StopSelectTimer();
  MouseDown(x, true);
  const int q = FState.CursorPos;
  if (q == p) {
    // A move that stays on the caret's boundary selects nothing; left behind, the empty
    // selection would be what the next Shift+arrow or typed character works on.
    DropEmptySelection();
    return;
  }
  if (q < p) {
    if (q < FState.SelStart) {
      FState.SelStart = q;
    } else if (q < FState.SelEnd) {
      FState.SelEnd = q;
    }
  } else {
    if (q > FState.SelEnd) {
      FState.SelEnd = q;
    } else if (q > FState.SelStart) {
      FState.SelStart = q;
    }
  }
  DropEmptySelection();
  FHost.DrawEdit();
}

void TNameEditor::MouseUp() { FHost.StopSelectTimer(); }

void TNameEditor::SelectTimerTick() {
  FHost.StopSelectTimer();
  if (FScrollTowardStart) {
    if (FState.CursorPos <= 1 || FState.FirstChar <= 1) return;
    if (FState.SelStart == 0) FState.SelStart = FState.SelEnd = FState.CursorPos;
    --FState.FirstChar;
    FState.CursorPos = FState.SelStart = FState.FirstChar;
  } else {
    if (FState.CursorPos >= Length() + 1) return;
    if (FState.SelStart == 0) FState.SelStart = FState.SelEnd = FState.CursorPos;
    // Once the last character shows, scrolling further would only push the text out of view;
    // the caret still walks on to the end.
    const int limit = FHost.ViewWidth() - 2 * TextMargin;
    if (FWidths.TextWidth(CharsBetween(FState.FirstChar, Length() + 1)) > limit) ++FState.FirstChar;
    ++FState.CursorPos;
    FState.SelEnd = FState.CursorPos;
  }
  DropEmptySelection();
  FHost.DrawEdit();
  FHost.StartSelectTimer();
}

}  // namespace gq
