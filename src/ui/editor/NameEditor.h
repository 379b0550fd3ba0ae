#pragma once

// The name editor's behaviour: a one-line editor of a name in internal encoding (colour marks are
// invisible bytes) with its caret, selection, view scrolling, keys, mouse selection, clipboard
// text, undo ring and colour panels. Plain C++; the view turns events into these calls and paints
// the layout it computes.

#include <string>
#include <vector>

#include "model/Constants.h"
#include "model/Names.h"
#include "ui/editor/EditorHost.h"
#include "ui/editor/UndoRing.h"

namespace gq {

// Virtual-key codes of the keys the editor knows.
enum TKey : int {
  VK_BACK = 8,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_INSERT = 45,
  VK_DELETE = 46,
  VK_0 = 48,
  VK_9 = 57,
  VK_OTHER = 0xFF,
};

struct TShiftState {
  bool Shift = false;
  bool Ctrl = false;
  bool ExactlyShift() const { return Shift && !Ctrl; }
  bool ExactlyCtrl() const { return Ctrl && !Shift; }
};

// Characters that Ctrl with a letter produces and that the editor takes as commands.
enum TControlChar : unsigned char {
  CharSelectAll = 1,  // Ctrl+A
  CharCopy = 3,       // Ctrl+C
  CharPaste = 22,     // Ctrl+V
  CharCut = 24,       // Ctrl+X
  CharRedo = 25,      // Ctrl+Y: the editor has none
  CharUndo = 26,      // Ctrl+Z
};

// One character as the view draws it.
struct TDrawnChar {
  int Pos;             // 1-based byte position in EditText
  unsigned char Byte;  // the character
  int X;               // left edge in the view
  int Color;           // colour code 0..9
  bool Selected;
};

struct TEditLayout {
  std::vector<TDrawnChar> Chars;
  int FillX = TextMargin;  // background fill from here to the right edge
};

class TNameEditor {
 public:
  TNameEditor(IEditorHost& host, const IGlyphWidths& widths) : FHost(host), FWidths(widths) {}

  const TEditState& State() const { return FState; }
  const std::string& EditText() const { return FState.EditText; }
  int CursorPos() const { return FState.CursorPos; }
  int FirstChar() const { return FState.FirstChar; }
  int SelStart() const { return FState.SelStart; }
  int SelEnd() const { return FState.SelEnd; }
  bool HasSelection() const { return FState.SelStart != FState.SelEnd; }
  bool CanUndo() const { return FUndos.CanUndo(); }
  TShiftState Modifiers() const { return FShiftState; }
  int ActivePanel() const { return FActivePanel; }
  // The clipboard's text as the last GetClip found it.
  const std::string& ClipText() const { return FClipText; }

  // Puts the editor into the given text, caret, view and selection; the undo ring stays.
  void SetState(TEditState state);
  // The modifiers held with the key being handled; a release seen elsewhere is never reported.
  void SetModifiers(bool shift, bool ctrl) { FShiftState = {shift, ctrl}; }

  // View.
  int LengthEdit(int from) const;
  void ScrollRight();
  void ScrollBack();
  void ScrollToEnd();
  TEditLayout Layout() const;
  int CaretX() const;
  int CaretColor() const;
  void UpdateCursor();
  void BlinkTick();
  // Entering the editor from another control shows the caret at once.
  void EditEnter();

  // Keyboard. Each returns true when the key or character is consumed (not passed on).
  bool KeyDown(int key);
  bool KeyUp(int key);
  bool Char(unsigned char code);
  // Alt+Backspace.
  void SysKeyDown(int key);

  // Mouse on the view; x relative to it.
  void MouseDown(int x, bool forDrag = false);
  void MouseMove(int x, bool onlyLeftButton);
  void MouseUp();
  void SelectTimerTick();

  // Clipboard and undo.
  void Copy();
  void Cut();
  void Paste();
  void DeleteCommand();
  void GetClip();
  void EditDelete();
  void AddUndo(const std::string& text);
  void DoUndo();

  // Colour panels.
  void PanelColorClick(int code);
  // Spreads the palette over the selection's characters in even runs, or over the whole name when
  // nothing is selected, as the gradient effect colours a frame; one undo step.
  void ColorAsGradient(const std::vector<int>& palette);
  // Presses the panel of `code` without putting a colour mark into the text.
  void SyncPanel(int code);
  void UpdatePanels();

  // Seams for the rest of the window.
  // A frame taken back into the editor: its caret-code name, all of it selected.
  void LoadName(const std::string& caretName);
  // After Add: select everything, as Ctrl+A does, when the editor is the active control.
  void SelectAllAfterAdd();
  // File > New empties the editor; the undo ring survives.
  void Clear();

 private:
  int ByteAt(int pos) const;
  bool IsCharAt(int pos) const;
  int Length() const { return static_cast<int>(FState.EditText.size()); }
  std::string CharsBetween(int from, int to) const;
  void ClearSelection() { FState.SelStart = FState.SelEnd = 0; }
  // An empty selection is no selection: every Shift+movement then starts afresh at the caret.
  void DropEmptySelection() {
    if (FState.SelStart == FState.SelEnd) ClearSelection();
  }
  void SkipMarks(int& boundary, bool leftwards);

  void Left();
  void Right();
  void Home();
  void End();
  void Backspace();
  void Delete();
  void Type(unsigned char c);

  IEditorHost& FHost;
  const IGlyphWidths& FWidths;
  TEditState FState;
  bool FCursorOn = false;
  TShiftState FShiftState;
  bool FScrollTowardStart = false;
  int FActivePanel = 0;
  bool FPanelSync = false;
  std::string FClipText;
  TUndoRing FUndos;
};

}  // namespace gq
