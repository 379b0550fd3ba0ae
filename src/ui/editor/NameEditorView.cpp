/*
 * Scrolls, lays out and blinks the name field. Positions count bytes from 1, and the marks that
 * set colours take a position but no width, so each loop here steps over marks and adds up only
 * characters. The scroll methods move FState.FirstChar; Layout and CaretX then measure from it, so
 * scrolling has to come before drawing. Layout and the caret queries change nothing.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "model/effects/Effects.h"
#include "script/ScriptName.h"
#include "ui/editor/NameEditor.h"

// The view: which part of the name shows, where each character is drawn, and the caret.

namespace gq {

void TNameEditor::ScrollRight() {
  std::string s = CharsBetween(FState.FirstChar, FState.CursorPos);
  const int limit = FHost.ViewWidth() - 2 * TextMargin;
  // An empty run has no width; stopping there also ends the loop on a view too narrow for any.
  while (!s.empty() && FWidths.TextWidth(s) >= limit) {
    while (FState.FirstChar <= Length() && !IsCharAt(FState.FirstChar)) ++FState.FirstChar;
    // The loop above stopped on a character; this passes it, in step with the erase of its copy
    // from s.
    ++FState.FirstChar;
    s.erase(0, 1);
  }
}

void TNameEditor::ScrollBack() {
  if (!(FState.FirstChar > FState.CursorPos && FState.FirstChar > 1)) return;
  const int half = FHost.ViewWidth() / 2;
  int w = 0;
  while (FState.FirstChar != 1) {
    if (IsCharAt(FState.FirstChar)) {
      w += FWidths.CharWidth(static_cast<unsigned char>(ByteAt(FState.FirstChar)));
      // With characters 10 wide and a view of 100, FirstChar 20 goes back to 15: five fit the
      // half, the sixth breaks.
      if (w > half) break;
    }
    --FState.FirstChar;
  }
}

void TNameEditor::ScrollToEnd() {
  FState.CursorPos = FState.FirstChar = Length() + 1;
  const int limit = FHost.ViewWidth() - 2 * TextMargin;
  int w = 0;
  while (FState.FirstChar > 1) {
    if (IsCharAt(FState.FirstChar - 1)) {
      w += FWidths.CharWidth(static_cast<unsigned char>(ByteAt(FState.FirstChar - 1)));
      if (w > limit) break;
    }
    --FState.FirstChar;
  }
}

TEditLayout TNameEditor::Layout() const {
  TEditLayout layout;
  const int viewWidth = FHost.ViewWidth();
  // Marks left of the view still colour what shows, so the colour is looked up, not started from a
  // default.
  int color = GetColor(FState.EditText, FState.FirstChar);
  int x = 0;
  for (int i = std::max(FState.FirstChar, 1); i <= Length() && x < viewWidth - TextMargin; ++i) {
    const auto b = static_cast<unsigned char>(ByteAt(i));
    if (IsMark(b)) {
      color = b;
      continue;
    }
    // SelStart 0 means no selection, and SelEnd is exclusive: 3 and 5 select characters 3 and 4.
    const bool selected = FState.SelStart != 0 && FState.SelStart <= i && i < FState.SelEnd;
    layout.Chars.push_back({i, b, TextMargin + x, color, selected});
    x += FWidths.CharWidth(b);
  }
  layout.FillX = TextMargin + x;
  return layout;
}

int TNameEditor::CaretX() const {
  if (FState.CursorPos <= FState.FirstChar) return TextMargin;
  return TextMargin + FWidths.TextWidth(CharsBetween(FState.FirstChar, FState.CursorPos));
}

int TNameEditor::CaretColor() const { return GetColor(FState.EditText, FState.CursorPos); }

void TNameEditor::BlinkTick() {
  if (FCursorOn) {
    FHost.DrawCaret();
  } else {
    FHost.DrawEdit();
  }
  // FCursorOn tells what the next tick draws, not what shows now.
  FCursorOn = !FCursorOn;
}

void TNameEditor::EditEnter() {
  FHost.DrawEdit();
  FCursorOn = true;
  FHost.StartBlink();
  BlinkTick();
}

void TNameEditor::UpdateCursor() {
  FHost.StopBlink();
  FCursorOn = false;
  // The first tick redraws the text without the caret, the second draws the caret at its new
  // place.
  BlinkTick();
  BlinkTick();
  FHost.StartBlink();
}

}  // namespace gq
