#include <algorithm>
#include <optional>
#include <utility>

#include "model/effects/Effects.h"
#include "script/ScriptName.h"
#include "ui/editor/NameEditor.h"

// The colour panels: a colour mark typed at the caret or over the selection, and gradients.

namespace gq {

void TNameEditor::PanelColorClick(int code) {
  if (!FHost.EditorFocused()) FHost.FocusEditor();
  FActivePanel = code;
  FHost.PanelPressed(code);
  if (FPanelSync) return;

  TUndo before{FState.FirstChar, FState.CursorPos, FState.EditText};
  const char mark = static_cast<char>(code);
  if (!HasSelection()) {
    if (GetColor(FState.EditText, FState.CursorPos) != code) {
      FHost.StopBlink();
      if (FState.CursorPos > 1 && ByteAt(FState.CursorPos - 1) >= 0 &&
          IsMark(static_cast<unsigned char>(ByteAt(FState.CursorPos - 1)))) {
        FState.EditText[static_cast<std::size_t>(FState.CursorPos - 2)] = mark;
      } else {
        FState.EditText.insert(static_cast<std::size_t>(FState.CursorPos - 1), 1, mark);
        ++FState.CursorPos;
      }
      // Reduce a run of marks starting two bytes after the caret to its last mark.
      int i = FState.CursorPos + 1;
      int k = 0;
      while (i < Length() && !IsCharAt(i)) {
        ++k;
        if (k > 1) {
          --i;
          FState.EditText.erase(static_cast<std::size_t>(i - 1), 1);
          k = 0;
        } else {
          ++i;
        }
      }
      UpdateCursor();
    }
  } else {
    FHost.StopBlink();
    const int prev = GetColor(FState.EditText, FState.SelEnd);
    FState.EditText.insert(static_cast<std::size_t>(FState.SelStart - 1), 1, mark);
    if (FState.SelStart < FState.CursorPos) ++FState.CursorPos;
    ++FState.SelEnd;
    if (FState.SelEnd <= Length()) {
      FState.EditText.insert(static_cast<std::size_t>(FState.SelEnd - 1), 1,
                             static_cast<char>(prev));
      if (FState.CursorPos == FState.SelEnd) ++FState.CursorPos;
    }
    int i = FState.SelStart + 1;
    while (i < FState.SelEnd - 1) {
      if (IsCharAt(i)) {
        ++i;
        continue;
      }
      FState.EditText.erase(static_cast<std::size_t>(i - 1), 1);
      --FState.SelEnd;
      if (i < FState.CursorPos) --FState.CursorPos;
    }
    OptimizeColors(FState);
    DropEmptySelection();
    UpdateCursor();
  }
  if (FState.EditText != before.Text) FUndos.Push(std::move(before));
}

void TNameEditor::ColorAsGradient(const std::vector<int>& palette) {
  const bool selection = HasSelection();
  const int from = selection ? std::min(FState.SelStart, FState.SelEnd) : 1;
  const int to =
      selection ? std::min(std::max(FState.SelStart, FState.SelEnd), Length() + 1) : Length() + 1;
  const std::string chars = CharsBetween(from, to);
  const std::vector<int> colors = GradientColors(static_cast<int>(chars.size()), palette);
  if (colors.empty()) return;

  TUndo before{FState.FirstChar, FState.CursorPos, FState.EditText};
  // Each character of the run behind its own mark, and the colour that was in force after the
  // run restored, so that nothing beyond it changes.
  std::string run;
  for (std::size_t k = 0; k < chars.size(); ++k) {
    run += static_cast<char>(colors[k]);
    run += chars[k];
  }
  if (to <= Length()) run += static_cast<char>(GetColor(FState.EditText, to));
  const int delta = static_cast<int>(run.size()) - (to - from);
  // A position inside the run stays before the character it was before, within its colour.
  const auto moved = [&](int pos) {
    if (pos < from) return pos;
    if (pos >= to) return pos + delta;
    const int before = static_cast<int>(CharsBetween(from, pos).size());
    return before < static_cast<int>(chars.size()) ? from + 2 * before + 1 : to + delta;
  };
  FHost.StopBlink();
  // A caret at the start of a selection stays there, with the selection.
  if (!selection || FState.CursorPos > from) FState.CursorPos = moved(FState.CursorPos);
  FState.FirstChar = moved(FState.FirstChar);
  if (selection) {
    FState.SelStart = from;
    FState.SelEnd = to + delta;
  }
  FState.EditText.replace(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from),
                          run);
  OptimizeColors(FState);
  UpdateCursor();
  if (FState.EditText != before.Text) FUndos.Push(std::move(before));
}

void TNameEditor::SyncPanel(int code) {
  FPanelSync = true;
  PanelColorClick(code);
  FPanelSync = false;
}

void TNameEditor::UpdatePanels() { SyncPanel(GetColor(FState.EditText, FState.CursorPos)); }

}  // namespace gq
