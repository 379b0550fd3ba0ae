#include "ui/editor/NameEditor.h"

#include <algorithm>
#include <utility>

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
  return static_cast<unsigned char>(S.EditText[static_cast<std::size_t>(pos - 1)]);
}

bool TNameEditor::IsCharAt(int pos) const {
  const int b = ByteAt(pos);
  return b >= 0 && !IsMark(static_cast<unsigned char>(b));
}

std::string TNameEditor::CharsBetween(int from, int to) const {
  std::string chars;
  for (int i = std::max(from, 1); i < to && i <= Length(); ++i) {
    if (IsCharAt(i)) chars += S.EditText[static_cast<std::size_t>(i - 1)];
  }
  return chars;
}

int TNameEditor::LengthEdit(int from) const {
  return static_cast<int>(CharsBetween(from, Length() + 1).size());
}

// ---- view -----------------------------------------------------------------------------------

void TNameEditor::ScrollRight() {
  std::string s = CharsBetween(S.FirstChar, S.CursorPos);
  const int limit = Host.ViewWidth() - 2 * TextMargin;
  // An empty run has no width; stopping there also ends the loop on a view too narrow for any.
  while (!s.empty() && Widths.TextWidth(s) >= limit) {
    while (S.FirstChar <= Length() && !IsCharAt(S.FirstChar)) ++S.FirstChar;
    ++S.FirstChar;
    s.erase(0, 1);
  }
}

void TNameEditor::ScrollBack() {
  if (!(S.FirstChar > S.CursorPos && S.FirstChar > 1)) return;
  const int half = Host.ViewWidth() / 2;
  int w = 0;
  while (S.FirstChar != 1) {
    if (IsCharAt(S.FirstChar)) {
      w += Widths.CharWidth(static_cast<unsigned char>(ByteAt(S.FirstChar)));
      if (w > half) break;
    }
    --S.FirstChar;
  }
}

void TNameEditor::ScrollToEnd() {
  S.CursorPos = S.FirstChar = Length() + 1;
  const int limit = Host.ViewWidth() - 2 * TextMargin;
  int w = 0;
  while (S.FirstChar > 1) {
    if (IsCharAt(S.FirstChar - 1)) {
      w += Widths.CharWidth(static_cast<unsigned char>(ByteAt(S.FirstChar - 1)));
      if (w > limit) break;
    }
    --S.FirstChar;
  }
}

TEditLayout TNameEditor::Layout() const {
  TEditLayout layout;
  const int viewWidth = Host.ViewWidth();
  int color = GetColor(S.EditText, S.FirstChar);
  int x = 0;
  for (int i = std::max(S.FirstChar, 1); i <= Length() && x < viewWidth - TextMargin; ++i) {
    const auto b = static_cast<unsigned char>(ByteAt(i));
    if (IsMark(b)) {
      color = b;
      continue;
    }
    const bool selected = S.SelStart != 0 && S.SelStart <= i && i < S.SelEnd;
    layout.Chars.push_back({i, b, TextMargin + x, color, selected});
    x += Widths.CharWidth(b);
  }
  layout.FillX = TextMargin + x;
  return layout;
}

int TNameEditor::CaretX() const {
  if (S.CursorPos <= S.FirstChar) return TextMargin;
  return TextMargin + Widths.TextWidth(CharsBetween(S.FirstChar, S.CursorPos));
}

int TNameEditor::CaretColor() const { return GetColor(S.EditText, S.CursorPos); }

void TNameEditor::BlinkTick() {
  if (CursorOn) {
    Host.DrawCaret();
  } else {
    Host.DrawEdit();
  }
  CursorOn = !CursorOn;
}

void TNameEditor::UpdateCursor() {
  Host.StopBlink();
  CursorOn = false;
  BlinkTick();
  BlinkTick();
  Host.StartBlink();
}

// ---- keyboard -------------------------------------------------------------------------------

bool TNameEditor::KeyDown(int key) {
  switch (key) {
    case VK_BACK:
      Backspace();
      return true;
    case VK_RETURN:
      if (Host.AddEnabled()) Host.AddFrame();
      return true;
    case VK_SHIFT:
      ShiftState.Shift = true;
      return false;
    case VK_CONTROL:
      ShiftState.Ctrl = true;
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
      if (ShiftState.ExactlyCtrl()) {
        Copy();
      } else if (ShiftState.ExactlyShift()) {
        Paste();
      }
      return false;
    case VK_DELETE:
      Delete();
      return true;
    default:
      if (key >= VK_0 && key <= VK_9 && ShiftState.ExactlyCtrl()) PanelColorClick(key - VK_0);
      return false;
  }
}

bool TNameEditor::KeyUp(int key) {
  if (key == VK_SHIFT) ShiftState.Shift = false;
  if (key == VK_CONTROL) ShiftState.Ctrl = false;
  return false;
}

bool TNameEditor::Char(unsigned char code) {
  switch (code) {
    case 1:
      End();
      S.SelStart = 1;
      S.SelEnd = Length() + 1;
      DropEmptySelection();
      Host.DrawEdit();
      return false;
    case 3:
      Copy();
      return false;
    case 22:
      Paste();
      Host.EnableAdd();
      return false;
    case 24:
      Cut();
      Host.EnableAdd();
      return false;
    case 26:
      // Ctrl+Z is the undo key users try first; it undoes as Alt+Backspace does.
      DoUndo();
      Host.EnableAdd();
      return false;
    default:
      if (code < 32) return false;
      Type(code);
      return true;
  }
}

void TNameEditor::SysKeyDown(int key) {
  if (key != VK_BACK) return;
  DoUndo();
  Host.EnableAdd();
}

void TNameEditor::SkipMarks(int& boundary, bool leftwards) {
  if (leftwards) {
    while (boundary > 1 && !IsCharAt(boundary) && ByteAt(boundary) >= 0) {
      --boundary;
      --S.CursorPos;
    }
  } else {
    while (boundary < Length() && !IsCharAt(boundary)) {
      ++boundary;
      ++S.CursorPos;
    }
  }
  if (S.SelStart == S.SelEnd) ClearSelection();
}

void TNameEditor::Left() {
  if (S.CursorPos > 1) {
    Host.StopBlink();
    if (S.CursorPos == S.FirstChar) --S.FirstChar;
    --S.CursorPos;
    if (ShiftState.ExactlyShift()) {
      const int c = S.CursorPos;
      if (S.SelStart == 0) {
        S.SelStart = c;
        S.SelEnd = c + 1;
        SkipMarks(S.SelStart, true);
      } else if (S.SelStart > c) {
        S.SelStart = c;
        SkipMarks(S.SelStart, true);
      } else {
        S.SelEnd = c;
        SkipMarks(S.SelEnd, true);
      }
    } else {
      ClearSelection();
    }
    UpdatePanels();
  } else if (!ShiftState.ExactlyShift()) {
    ClearSelection();
  }
  UpdateCursor();
}

void TNameEditor::Right() {
  if (S.CursorPos <= Length()) {
    if (ShiftState.ExactlyShift()) {
      const int c = S.CursorPos;
      if (S.SelStart == 0) {
        S.SelStart = c;
        S.SelEnd = c + 1;
        SkipMarks(S.SelStart, false);
      } else if (c == S.SelEnd) {
        S.SelEnd = c + 1;
        SkipMarks(S.SelEnd, false);
      } else {
        S.SelStart = c + 1;
        SkipMarks(S.SelStart, false);
      }
    } else {
      ClearSelection();
    }
    Host.StopBlink();
    ++S.CursorPos;
    ScrollRight();
    UpdatePanels();
  } else if (!ShiftState.ExactlyShift()) {
    ClearSelection();
  }
  UpdateCursor();
}

void TNameEditor::Home() {
  if (S.CursorPos == 1) return;
  Host.StopBlink();
  if (ShiftState.ExactlyShift()) {
    if (S.SelStart == 0) {
      S.SelStart = 1;
      S.SelEnd = S.CursorPos;
    } else {
      S.SelEnd = S.SelStart;
      S.SelStart = 1;
    }
    DropEmptySelection();
  } else {
    ClearSelection();
  }
  S.FirstChar = S.CursorPos = 1;
  UpdateCursor();
  UpdatePanels();
}

void TNameEditor::End() {
  Host.StopBlink();
  if (ShiftState.ExactlyShift()) {
    if (S.SelStart == 0) {
      S.SelStart = S.CursorPos;
    } else if (S.SelEnd > S.CursorPos) {
      S.SelStart = S.SelEnd;
    }
    S.SelEnd = Length() + 1;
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
    Host.StopBlink();
    Delete();
  } else if (S.CursorPos > 1) {
    AddUndo(S.EditText);
    Host.StopBlink();
    --S.CursorPos;
    if (S.CursorPos <= Length()) S.EditText.erase(static_cast<std::size_t>(S.CursorPos - 1), 1);
    OptimizeColors(S);
    ScrollBack();
    UpdateCursor();
    UpdatePanels();
  }
  Host.EnableAdd();
}

void TNameEditor::Delete() {
  if (!HasSelection()) {
    if (S.CursorPos > Length()) return;
    Host.StopBlink();
    EditDelete();
    UpdateCursor();
    UpdatePanels();
    Host.EnableAdd();
    return;
  }
  Host.StopBlink();
  EditDelete();
  if (S.CursorPos == Length() + 1) {
    End();
    Host.EnableAdd();
  } else {
    UpdateCursor();
    UpdatePanels();
    Host.EnableAdd();
  }
}

void TNameEditor::Type(unsigned char c) {
  if (HasSelection()) Delete();
  if (LengthEdit(1) < MaxTextLen) {
    AddUndo(S.EditText);
    Host.StopBlink();
    S.EditText.insert(static_cast<std::size_t>(S.CursorPos - 1), 1, static_cast<char>(c));
    ++S.CursorPos;
    ScrollRight();
    // A typed caret code becomes a colour change, as the same code does in a file.
    const int next = ByteAt(S.CursorPos);
    if (c == '^' && next >= 0 && IsDigit(static_cast<unsigned char>(next))) {
      S.EditText.erase(static_cast<std::size_t>(S.CursorPos - 2), 2);
      --S.CursorPos;
      PanelColorClick(next - '0');
    } else if (IsDigit(c) && ByteAt(S.CursorPos - 2) == '^') {
      S.CursorPos -= 2;
      S.EditText.erase(static_cast<std::size_t>(S.CursorPos - 1), 2);
      PanelColorClick(c - '0');
    }
    UpdateCursor();
  }
  Host.EnableAdd();
}

// ---- mouse ----------------------------------------------------------------------------------

void TNameEditor::MouseDown(int x, bool forDrag) {
  S.CursorPos = std::max(S.FirstChar, 1);
  int x0 = TextMargin;
  while (S.CursorPos <= Length()) {
    if (IsCharAt(S.CursorPos)) {
      const int w = Widths.CharWidth(static_cast<unsigned char>(ByteAt(S.CursorPos)));
      if (x < x0 + w / 2) break;
      x0 += w;
    }
    ++S.CursorPos;
  }
  Host.FocusEditor();
  if (!forDrag) ClearSelection();
  UpdatePanels();
  UpdateCursor();
}

void TNameEditor::MouseMove(int x, bool onlyLeftButton) {
  if (!onlyLeftButton || S.EditText.empty()) return;
  // The auto-scroll starts its selection at the caret itself, so nothing is set up for it here.
  if (x < AutoScrollZone && S.FirstChar > 1) {
    ScrollTowardStart = true;
    Host.StartSelectTimer();
    return;
  }
  if (x > Host.ViewWidth() - AutoScrollZone) {
    ScrollTowardStart = false;
    Host.StartSelectTimer();
    return;
  }
  if (S.SelStart == 0) S.SelStart = S.SelEnd = S.CursorPos;
  const int p = S.CursorPos;
  Host.StopSelectTimer();
  MouseDown(x, true);
  const int q = S.CursorPos;
  if (q == p) {
    // A move that stays on the caret's boundary selects nothing; left behind, the empty
    // selection would be what the next Shift+arrow or typed character works on.
    DropEmptySelection();
    return;
  }
  if (q < p) {
    if (q < S.SelStart) {
      S.SelStart = q;
    } else if (q < S.SelEnd) {
      S.SelEnd = q;
    }
  } else {
    if (q > S.SelEnd) {
      S.SelEnd = q;
    } else if (q > S.SelStart) {
      S.SelStart = q;
    }
  }
  DropEmptySelection();
  Host.DrawEdit();
}

void TNameEditor::MouseUp() { Host.StopSelectTimer(); }

void TNameEditor::SelectTimerTick() {
  Host.StopSelectTimer();
  if (ScrollTowardStart) {
    if (S.CursorPos <= 1 || S.FirstChar <= 1) return;
    if (S.SelStart == 0) S.SelStart = S.SelEnd = S.CursorPos;
    --S.FirstChar;
    S.CursorPos = S.SelStart = S.FirstChar;
  } else {
    if (S.CursorPos >= Length() + 1) return;
    if (S.SelStart == 0) S.SelStart = S.SelEnd = S.CursorPos;
    // Once the last character shows, scrolling further would only push the text out of view;
    // the caret still walks on to the end.
    const int limit = Host.ViewWidth() - 2 * TextMargin;
    if (Widths.TextWidth(CharsBetween(S.FirstChar, Length() + 1)) > limit) ++S.FirstChar;
    ++S.CursorPos;
    S.SelEnd = S.CursorPos;
  }
  DropEmptySelection();
  Host.DrawEdit();
  Host.StartSelectTimer();
}

// ---- clipboard and undo ---------------------------------------------------------------------

void TNameEditor::AddUndo(const std::string& text) { PushUndo({S.FirstChar, S.CursorPos, text}); }

void TNameEditor::PushUndo(TUndo snapshot) {
  UndoTop = (UndoTop + 1) % UndoSlots;
  // Full ring: the oldest snapshot is dropped; one slot always stays the stop mark.
  if (UndoTop == UndoBottom) UndoBottom = (UndoBottom + 1) % UndoSlots;
  Undos[static_cast<std::size_t>(UndoTop)] = std::move(snapshot);
}

void TNameEditor::DoUndo() {
  if (!CanUndo()) return;
  Host.StopBlink();
  const TUndo& u = Undos[static_cast<std::size_t>(UndoTop)];
  S.EditText = u.Text;
  S.CursorPos = u.CursorPos;
  S.FirstChar = u.FirstChar;
  ClearSelection();
  UndoTop = (UndoTop + UndoSlots - 1) % UndoSlots;
  UpdateCursor();
  Host.EnableAdd();
}

void TNameEditor::EditDelete() {
  AddUndo(S.EditText);
  if (!HasSelection()) {
    if (S.CursorPos >= 1 && S.CursorPos <= Length()) {
      S.EditText.erase(static_cast<std::size_t>(S.CursorPos - 1), 1);
      ShiftForErase(S.FirstChar, S.CursorPos, 1);
    }
  } else {
    const int from = std::min(S.SelStart, S.SelEnd);
    const int count = std::max(S.SelStart, S.SelEnd) - from;
    S.EditText.erase(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
    // The view's first position stays on its byte, so a view scrolled into or past the removed
    // run still shows text rather than pointing beyond it.
    ShiftForErase(S.FirstChar, from, count);
    S.CursorPos = from;
    ClearSelection();
  }
  OptimizeColors(S);
}

void TNameEditor::GetClip() {
  std::string text = Host.ClipboardText();
  // A name is one line: take the clipboard text up to its first line break.
  const auto lineEnd = text.find_first_of("\r\n");
  if (lineEnd != std::string::npos) text.erase(lineEnd);
  if (text.size() > static_cast<std::size_t>(MaxTextLen)) text.resize(MaxTextLen);
  ClipText = std::move(text);
}

void TNameEditor::Copy() {
  // Nothing selected copies nothing: what another program put on the clipboard stays there.
  if (!HasSelection()) return;
  const int n = GetColor(S.EditText, S.SelStart);
  std::string text;
  if (n != DefaultColor) {
    text += '^';
    text += static_cast<char>('0' + n);
  }
  const int end = std::min(S.SelEnd, Length() + 1);
  if (S.SelStart != 0 && end > S.SelStart) {
    const std::string_view selected(S.EditText);
    text += ColToStr(selected.substr(static_cast<std::size_t>(S.SelStart - 1),
                                     static_cast<std::size_t>(end - S.SelStart)),
                     n);
  }
  Host.SetClipboardText(text);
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
  if (ClipText.empty()) return;
  AddUndo(S.EditText);
  EditClip = StrToCol(ClipText);
  if (HasSelection()) DeleteCommand();
  EditClip += static_cast<char>(GetColor(S.EditText, S.CursorPos + 1));
  S.EditText.insert(static_cast<std::size_t>(S.CursorPos - 1), EditClip);
  S.CursorPos += static_cast<int>(EditClip.size());
  OptimizeColors(S);

  // Move the view right only as far as the characters before the caret need to fit.
  const int limit = Host.ViewWidth() - 2 * TextMargin;
  int p = S.CursorPos;
  int w = TextMargin;
  while (p != 1 && p != S.FirstChar) {
    --p;
    if (!IsCharAt(p)) continue;
    const int c = Widths.CharWidth(static_cast<unsigned char>(ByteAt(p)));
    if (w + c < limit) {
      w += c;
      continue;
    }
    ++p;
    break;
  }
  S.FirstChar = p;
  Host.DrawEdit();
  Host.EnableAdd();
}

// ---- colour panels --------------------------------------------------------------------------

void TNameEditor::PanelColorClick(int code) {
  if (!Host.EditorFocused()) Host.FocusEditor();
  ActivePanel = code;
  Host.PanelPressed(code);
  if (PanelSync) return;

  TUndo before{S.FirstChar, S.CursorPos, S.EditText};
  const char mark = static_cast<char>(code);
  if (!HasSelection()) {
    if (GetColor(S.EditText, S.CursorPos) != code) {
      Host.StopBlink();
      if (S.CursorPos > 1 && ByteAt(S.CursorPos - 1) >= 0 &&
          IsMark(static_cast<unsigned char>(ByteAt(S.CursorPos - 1)))) {
        S.EditText[static_cast<std::size_t>(S.CursorPos - 2)] = mark;
      } else {
        S.EditText.insert(static_cast<std::size_t>(S.CursorPos - 1), 1, mark);
        ++S.CursorPos;
      }
      // Reduce a run of marks starting two bytes after the caret to its last mark.
      int i = S.CursorPos + 1;
      int k = 0;
      while (i < Length() && !IsCharAt(i)) {
        ++k;
        if (k > 1) {
          --i;
          S.EditText.erase(static_cast<std::size_t>(i - 1), 1);
          k = 0;
        } else {
          ++i;
        }
      }
      UpdateCursor();
    }
  } else {
    Host.StopBlink();
    const int prev = GetColor(S.EditText, S.SelEnd);
    S.EditText.insert(static_cast<std::size_t>(S.SelStart - 1), 1, mark);
    if (S.SelStart < S.CursorPos) ++S.CursorPos;
    ++S.SelEnd;
    if (S.SelEnd <= Length()) {
      S.EditText.insert(static_cast<std::size_t>(S.SelEnd - 1), 1, static_cast<char>(prev));
      if (S.CursorPos == S.SelEnd) ++S.CursorPos;
    }
    int i = S.SelStart + 1;
    while (i < S.SelEnd - 1) {
      if (IsCharAt(i)) {
        ++i;
        continue;
      }
      S.EditText.erase(static_cast<std::size_t>(i - 1), 1);
      --S.SelEnd;
      if (i < S.CursorPos) --S.CursorPos;
    }
    OptimizeColors(S);
    DropEmptySelection();
    UpdateCursor();
  }
  if (S.EditText != before.Text) PushUndo(before);
}

void TNameEditor::UpdatePanels() {
  PanelSync = true;
  PanelColorClick(GetColor(S.EditText, S.CursorPos));
  PanelSync = false;
}

// ---- seams ----------------------------------------------------------------------------------

void TNameEditor::LoadName(const std::string& caretName) {
  S.EditText = StrToCol(caretName);
  S.SelStart = 1;
  S.SelEnd = Length() + 1;
  S.FirstChar = 1;
  S.CursorPos = Length() + 1;
  DropEmptySelection();
  Host.EnableAdd();
  Host.DrawEdit();
  Host.FocusEditor();
}

void TNameEditor::SelectAllAfterAdd() {
  if (Host.EditorActive()) Char(1);
}

void TNameEditor::Clear() {
  S = TEditState{};
  Host.DrawEdit();
}

}  // namespace gq
