/*
 * Turns key presses and typed characters into edits of FState. KeyDown and Char dispatch to the
 * movement, deletion and typing methods, which change the text, caret, view and selection and then
 * redraw through UpdateCursor. The caret and selection ends are 1-based byte boundaries from 1 to
 * Length() + 1, SelEnd lies just past the last selected byte, and 0..0 means no selection.
 * Movement reads FShiftState, so the modifiers must be set before the key arrives. UpdatePanels
 * only presses the colour panel matching the caret; it never puts a mark into the text.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "model/effects/Effects.h"
#include "script/ScriptName.h"
#include "ui/editor/NameEditor.h"

// Keys and typed characters: caret movement, selection with Shift, deletion and typing.

namespace gq {

bool TNameEditor::KeyDown(int key) {
  switch (key) {
    case VK_BACK:
      Backspace();
      return true;
    case VK_RETURN:
      // Enter is consumed even when Add is disabled.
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
      // Exact modifiers are required, so Ctrl+Shift+Insert neither copies nor pastes.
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

// Only a code handed to Type is reported as consumed, even if the name was full; the commands
// return false.
bool TNameEditor::Char(unsigned char code) {
  switch (code) {
    case CharSelectAll:
      // End moves the caret and view first, because it also rewrites the selection that is set
      // next.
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
    // Codes below 32 are refused as well, which keeps typed bytes apart from the colour marks
    // stored as 0 to 9.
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

// Moves a selection end past adjoining colour marks and shifts the caret by the same number of
// bytes, so the two stay together. Going left, the ByteAt test stops the loop at Length() + 1,
// where there is no byte and IsCharAt is false too. If both ends meet, the selection is cleared.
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
    // A caret on the view's first position pulls the view back with it.
    if (FState.CursorPos == FState.FirstChar) --FState.FirstChar;
    --FState.CursorPos;
    // Shift moves the end the caret stands on: with 4..7 selected, a caret at 4 gives 3..7 and a
    // caret at 7 gives 4..6.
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
      // The caret was on the left end, so the right end becomes the anchor: 3..6 with the caret at
      // 3 and nine bytes of text turns into 6..10.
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
    // The undo step stores the caret and view too, so it is taken before the caret moves. The
    // selection branch needs none, as EditDelete pushes its own.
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
  // The selection goes first so that its characters no longer count towards MaxTextLen, and a full
  // name can still be overtyped.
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
      // Typing 3 after "a^" gives "a^3" with the caret at 4; it returns to 2, both code bytes go,
      // and PanelColorClick(3) applies the colour there.
      FState.CursorPos -= 2;
      FState.EditText.erase(static_cast<std::size_t>(FState.CursorPos - 1), 2);
      PanelColorClick(c - '0');
    }
    UpdateCursor();
  }
  FHost.EnableAdd();
}

}  // namespace gq
