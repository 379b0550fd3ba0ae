#include "ui/editor/NameEditor.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "model/effects/Effects.h"
#include "script/ScriptName.h"

namespace gq {

namespace {

// Keeps a position on the byte it addressed when bytes from..from+count-1 are removed; positions
// inside the removed run land where it was.
void ShiftForErase(int& pos, int from, int count) {
  if (pos <= from) return;
  pos = std::max(from, pos - count);
}

}  // namespace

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
