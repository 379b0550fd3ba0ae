#include "ui/editor/NameEditor.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "model/effects/Effects.h"
#include "script/ScriptName.h"

namespace gq {

namespace {

constexpr int AutoScrollZone = 8;

// Keeps a position on the byte it addressed when bytes from..from+count-1 are removed; positions
// inside the removed run land where it was.
void ShiftForErase(int& pos, int from, int count) {
  if (pos <= from) return;
  pos = std::max(from, pos - count);
}

}  // namespace

// ---- helpers --------------------------------------------------------------------------------

int TNameEditor::ByteAt(int pos) const {
  if (pos < 1 || pos > Length()) return -1;
  return static_cast<unsigned char>(FState.EditText[static_cast<std::size_t>(pos - 1)]);
}

bool TNameEditor::IsCharAt(int pos) const {
  const int b = ByteAt(pos);
  return b >= 0 && !IsMark(static_cast<unsigned char>(b));
}

std::string TNameEditor::CharsBetween(int from, int to) const {
  std::string chars;
  for (int i = std::max(from, 1); i < to && i <= Length(); ++i) {
    if (IsCharAt(i)) chars += FState.EditText[static_cast<std::size_t>(i - 1)];
  }
  return chars;
}

int TNameEditor::LengthEdit(int from) const {
  return static_cast<int>(CharsBetween(from, Length() + 1).size());
}

// ---- view -----------------------------------------------------------------------------------

void TNameEditor::ScrollRight() {
  std::string s = CharsBetween(FState.FirstChar, FState.CursorPos);
  const int limit = FHost.ViewWidth() - 2 * TextMargin;
  // An empty run has no width; stopping there also ends the loop on a view too narrow for any.
  while (!s.empty() && FWidths.TextWidth(s) >= limit) {
    while (FState.FirstChar <= Length() && !IsCharAt(FState.FirstChar)) ++FState.FirstChar;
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
  int color = GetColor(FState.EditText, FState.FirstChar);
  int x = 0;
  for (int i = std::max(FState.FirstChar, 1); i <= Length() && x < viewWidth - TextMargin; ++i) {
    const auto b = static_cast<unsigned char>(ByteAt(i));
    if (IsMark(b)) {
      color = b;
      continue;
    }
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
  BlinkTick();
  BlinkTick();
  FHost.StartBlink();
}

// ---- keyboard -------------------------------------------------------------------------------

bool TNameEditor::KeyDown(int key) {
  switch (key) {
    case VK_BACK:
      Backspace();
      return true;
    case VK_RETURN:
      if (FHost.AddEnabled()) FHost.AddFrame();
      return true;
    case VK_SHIFT:
      FShiftState.Shift = true;
      return false;
    case VK_CONTROL:
      FShiftState.Ctrl = true;
      return false;
    case VK_END:
      End();
      return true;
    case VK_HOME:
      Home();
      return true;
    case VK_LEFT:
      Left();
      return true;
    case VK_RIGHT:
      Right();
      return true;
    case VK_UP:
    case VK_DOWN:
      return true;
    case VK_INSERT:
      if (FShiftState.ExactlyCtrl()) {
        Copy();
      } else if (FShiftState.ExactlyShift()) {
        Paste();
      }
      return false;
    case VK_DELETE:
      Delete();
      return true;
    default:
      if (key >= VK_0 && key <= VK_9 && FShiftState.ExactlyCtrl()) PanelColorClick(key - VK_0);
      return false;
  }
}

bool TNameEditor::KeyUp(int key) {
  if (key == VK_SHIFT) FShiftState.Shift = false;
  if (key == VK_CONTROL) FShiftState.Ctrl = false;
  return false;
}

bool TNameEditor::Char(unsigned char code) {
  switch (code) {
    case CharSelectAll:
      End();
      FState.SelStart = 1;
      FState.SelEnd = Length() + 1;
      DropEmptySelection();
      FHost.DrawEdit();
      return false;
    case CharCopy:
      Copy();
      return false;
    case CharPaste:
      Paste();
      FHost.EnableAdd();
      return false;
    case CharCut:
      Cut();
      FHost.EnableAdd();
      return false;
    case CharUndo:
      // Ctrl+Z is the undo key users try first; it undoes as Alt+Backspace does.
      DoUndo();
      FHost.EnableAdd();
      return false;
    default:
      // A name never holds a double quote: a script could not keep it. It is left out as a
      // character the byte mapping lacks is.
      if (code < 32 || IsLineBreakingByte(code)) return false;
      Type(code);
      return true;
  }
}

void TNameEditor::SysKeyDown(int key) {
  if (key != VK_BACK) return;
  DoUndo();
  FHost.EnableAdd();
}

void TNameEditor::SkipMarks(int& boundary, bool leftwards) {
  if (leftwards) {
    while (boundary > 1 && !IsCharAt(boundary) && ByteAt(boundary) >= 0) {
      --boundary;
      --FState.CursorPos;
    }
  } else {
    while (boundary < Length() && !IsCharAt(boundary)) {
      ++boundary;
      ++FState.CursorPos;
    }
  }
  if (FState.SelStart == FState.SelEnd) ClearSelection();
}

void TNameEditor::Left() {
  if (FState.CursorPos > 1) {
    FHost.StopBlink();
    if (FState.CursorPos == FState.FirstChar) --FState.FirstChar;
    --FState.CursorPos;
    if (FShiftState.ExactlyShift()) {
      const int c = FState.CursorPos;
      if (FState.SelStart == 0) {
        FState.SelStart = c;
        FState.SelEnd = c + 1;
        SkipMarks(FState.SelStart, true);
      } else if (FState.SelStart > c) {
        FState.SelStart = c;
        SkipMarks(FState.SelStart, true);
      } else {
        FState.SelEnd = c;
        SkipMarks(FState.SelEnd, true);
      }
    } else {
      ClearSelection();
    }
    UpdatePanels();
  } else if (!FShiftState.ExactlyShift()) {
    ClearSelection();
  }
  UpdateCursor();
}

void TNameEditor::Right() {
  if (FState.CursorPos <= Length()) {
    if (FShiftState.ExactlyShift()) {
      const int c = FState.CursorPos;
      if (FState.SelStart == 0) {
        FState.SelStart = c;
        FState.SelEnd = c + 1;
        SkipMarks(FState.SelStart, false);
      } else if (c == FState.SelEnd) {
        FState.SelEnd = c + 1;
        SkipMarks(FState.SelEnd, false);
      } else {
        FState.SelStart = c + 1;
        SkipMarks(FState.SelStart, false);
      }
    } else {
      ClearSelection();
    }
    FHost.StopBlink();
    ++FState.CursorPos;
    ScrollRight();
    UpdatePanels();
  } else if (!FShiftState.ExactlyShift()) {
    ClearSelection();
  }
  UpdateCursor();
}

void TNameEditor::Home() {
  if (FState.CursorPos == 1) return;
  FHost.StopBlink();
  if (FShiftState.ExactlyShift()) {
    if (FState.SelStart == 0) {
      FState.SelStart = 1;
      FState.SelEnd = FState.CursorPos;
    } else {
      FState.SelEnd = FState.SelStart;
      FState.SelStart = 1;
    }
    DropEmptySelection();
  } else {
    ClearSelection();
  }
  FState.FirstChar = FState.CursorPos = 1;
  UpdateCursor();
  UpdatePanels();
}

void TNameEditor::End() {
  FHost.StopBlink();
  if (FShiftState.ExactlyShift()) {
    if (FState.SelStart == 0) {
      FState.SelStart = FState.CursorPos;
    } else if (FState.SelEnd > FState.CursorPos) {
      FState.SelStart = FState.SelEnd;
    }
    FState.SelEnd = Length() + 1;
    DropEmptySelection();
  } else {
    ClearSelection();
  }
  ScrollToEnd();
  UpdateCursor();
  UpdatePanels();
}

void TNameEditor::Backspace() {
  if (HasSelection()) {
    FHost.StopBlink();
    Delete();
  } else if (FState.CursorPos > 1) {
    AddUndo(FState.EditText);
    FHost.StopBlink();
    --FState.CursorPos;
    if (FState.CursorPos <= Length())
      FState.EditText.erase(static_cast<std::size_t>(FState.CursorPos - 1), 1);
    OptimizeColors(FState);
    ScrollBack();
    UpdateCursor();
    UpdatePanels();
  }
  FHost.EnableAdd();
}

void TNameEditor::Delete() {
  if (!HasSelection()) {
    if (FState.CursorPos > Length()) return;
    FHost.StopBlink();
    EditDelete();
    UpdateCursor();
    UpdatePanels();
    FHost.EnableAdd();
    return;
  }
  FHost.StopBlink();
  EditDelete();
  if (FState.CursorPos == Length() + 1) {
    End();
    FHost.EnableAdd();
  } else {
    UpdateCursor();
    UpdatePanels();
    FHost.EnableAdd();
  }
}

void TNameEditor::Type(unsigned char c) {
  if (HasSelection()) Delete();
  if (LengthEdit(1) < MaxTextLen) {
    AddUndo(FState.EditText);
    FHost.StopBlink();
    FState.EditText.insert(static_cast<std::size_t>(FState.CursorPos - 1), 1, static_cast<char>(c));
    ++FState.CursorPos;
    ScrollRight();
    // A typed caret code becomes a colour change, as the same code does in a file.
    const int next = ByteAt(FState.CursorPos);
    if (c == '^' && next >= 0 && IsDigit(static_cast<unsigned char>(next))) {
      FState.EditText.erase(static_cast<std::size_t>(FState.CursorPos - 2), 2);
      --FState.CursorPos;
      PanelColorClick(next - '0');
    } else if (IsDigit(c) && ByteAt(FState.CursorPos - 2) == '^') {
      FState.CursorPos -= 2;
      FState.EditText.erase(static_cast<std::size_t>(FState.CursorPos - 1), 2);
      PanelColorClick(c - '0');
    }
    UpdateCursor();
  }
  FHost.EnableAdd();
}

// ---- mouse ----------------------------------------------------------------------------------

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

// ---- clipboard and undo ---------------------------------------------------------------------

void TNameEditor::AddUndo(const std::string& text) {
  FUndos.Push({FState.FirstChar, FState.CursorPos, text});
}

void TNameEditor::DoUndo() {
  const std::optional<TUndo> u = FUndos.Pop();
  if (!u) return;
  FHost.StopBlink();
  FState.EditText = u->Text;
  FState.CursorPos = u->CursorPos;
  FState.FirstChar = u->FirstChar;
  ClearSelection();
  UpdateCursor();
  FHost.EnableAdd();
}

void TNameEditor::EditDelete() {
  AddUndo(FState.EditText);
  if (!HasSelection()) {
    if (FState.CursorPos >= 1 && FState.CursorPos <= Length()) {
      FState.EditText.erase(static_cast<std::size_t>(FState.CursorPos - 1), 1);
      ShiftForErase(FState.FirstChar, FState.CursorPos, 1);
    }
  } else {
    const int from = std::min(FState.SelStart, FState.SelEnd);
    const int count = std::max(FState.SelStart, FState.SelEnd) - from;
    FState.EditText.erase(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
    // The view's first position stays on its byte, so a view scrolled into or past the removed
    // run still shows text rather than pointing beyond it.
    ShiftForErase(FState.FirstChar, from, count);
    FState.CursorPos = from;
    ClearSelection();
  }
  OptimizeColors(FState);
}

void TNameEditor::GetClip() {
  std::string text = FHost.ClipboardText();
  // A name is one line: take the clipboard text up to its first line break.
  const auto lineEnd = text.find_first_of("\r\n");
  if (lineEnd != std::string::npos) text.erase(lineEnd);
  if (text.size() > static_cast<std::size_t>(MaxTextLen)) text.resize(MaxTextLen);
  FClipText = std::move(text);
}

void TNameEditor::Copy() {
  // Nothing selected copies nothing: what another program put on the clipboard stays there.
  if (!HasSelection()) return;
  const int n = GetColor(FState.EditText, FState.SelStart);
  std::string text;
  if (n != DefaultColor) {
    text += '^';
    text += static_cast<char>('0' + n);
  }
  const int end = std::min(FState.SelEnd, Length() + 1);
  if (FState.SelStart != 0 && end > FState.SelStart) {
    const std::string_view selected(FState.EditText);
    text += ColToStr(selected.substr(static_cast<std::size_t>(FState.SelStart - 1),
                                     static_cast<std::size_t>(end - FState.SelStart)),
                     n);
  }
  FHost.SetClipboardText(text);
}

void TNameEditor::Cut() {
  if (!HasSelection()) return;
  Copy();
  DeleteCommand();
}

// The popup's commands act as their keys do, also while another control (the grid) has the focus:
// the user pointed at the editor when choosing them.
void TNameEditor::DeleteCommand() { Delete(); }

void TNameEditor::Paste() {
  GetClip();
  if (FClipText.empty()) return;
  AddUndo(FState.EditText);
  // The clipboard's double quotes are left out as a script's reader leaves them out of a name.
  char name[MaxNameBytes];
  std::string editClip = StrToCol({name, ScriptName(FClipText, name).Size});
  if (HasSelection()) DeleteCommand();
  // A saved script keeps a name to MaxTextLen characters: what does not fit is left out here, as
  // typing leaves it out, rather than cut from the script without a word at Save.
  const int room = std::max(0, MaxTextLen - LengthEdit(1));
  int kept = 0;
  for (std::size_t i = 0; i < editClip.size(); ++i) {
    if (IsMark(static_cast<unsigned char>(editClip[i]))) continue;
    if (kept == room) {
      editClip.resize(i);
      break;
    }
    ++kept;
  }
  editClip += static_cast<char>(GetColor(FState.EditText, FState.CursorPos + 1));
  FState.EditText.insert(static_cast<std::size_t>(FState.CursorPos - 1), editClip);
  FState.CursorPos += static_cast<int>(editClip.size());
  OptimizeColors(FState);

  // Move the view right only as far as the characters before the caret need to fit.
  const int limit = FHost.ViewWidth() - 2 * TextMargin;
  int p = FState.CursorPos;
  int w = TextMargin;
  while (p != 1 && p != FState.FirstChar) {
    --p;
    if (!IsCharAt(p)) continue;
    const int c = FWidths.CharWidth(static_cast<unsigned char>(ByteAt(p)));
    if (w + c < limit) {
      w += c;
      continue;
    }
    ++p;
    break;
  }
  FState.FirstChar = p;
  FHost.DrawEdit();
  FHost.EnableAdd();
}

// ---- colour panels --------------------------------------------------------------------------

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

// ---- seams ----------------------------------------------------------------------------------

void TNameEditor::LoadName(const std::string& caretName) {
  FState.EditText = StrToCol(caretName);
  FState.SelStart = 1;
  FState.SelEnd = Length() + 1;
  FState.FirstChar = 1;
  FState.CursorPos = Length() + 1;
  DropEmptySelection();
  FHost.EnableAdd();
  FHost.DrawEdit();
  FHost.FocusEditor();
}

void TNameEditor::SelectAllAfterAdd() {
  if (FHost.EditorActive()) Char(CharSelectAll);
}

void TNameEditor::SetState(TEditState state) {
  FState = std::move(state);
  FHost.DrawEdit();
}

void TNameEditor::Clear() { SetState({}); }

}  // namespace gq
