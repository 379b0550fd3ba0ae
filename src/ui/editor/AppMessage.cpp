#include "ui/editor/AppMessage.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "render/ByteMapping.h"
#include "ui/editor/EditPanel.h"

namespace gq {

namespace {

// Characters the byte mapping cannot hold are left out rather than typed as '?': the user typed
// none.
std::string MappableBytes(const QString& text) {
  std::string bytes;
  for (const QChar c : text) {
    const unsigned char b = CharToByte(c);
    if (b == '?' && c != QLatin1Char('?')) continue;
    bytes += static_cast<char>(b);
  }
  return bytes;
}

}  // namespace

TAppMessage::TAppMessage(TEditPanel* panel, QObject* parent) : QObject(parent), pnlEdit(panel) {}

void TAppMessage::SetSymbolPicker(QWidget* window, IFormKeys* keys) {
  FPicker = window;
  FPickerKeys = keys;
}

int TAppMessage::VirtualKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    default:
      // The digit keys of the main row; the keypad's digits are other keys, as on the platform
      // this program comes from.
      if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9 &&
          !(event.modifiers() & Qt::KeypadModifier)) {
        return VK_0 + (event.key() - Qt::Key_0);
      }
      return VK_OTHER;
  }
}

std::string TAppMessage::Characters(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  const bool ctrl = mods & Qt::ControlModifier;
  const bool alt = mods & Qt::AltModifier;
  if (ctrl && !alt) {
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
      return std::string(1, static_cast<char>(event.key() - Qt::Key_A + 1));
    }
    return {};
  }
  if (alt && !ctrl) return {};
  return MappableBytes(event.text());
}

std::string TAppMessage::CommittedBytes(const QString& text) {
  std::string bytes;
  for (unsigned char b : MappableBytes(text)) {
    if (b >= 32 && b != 127) bytes += static_cast<char>(b);
  }
  return bytes;
}

bool TAppMessage::GateOpen(QObject* watched) const {
  return pnlEdit && watched == pnlEdit && pnlEdit->EditorActive();
}

// The keys that the editor serves itself must not be taken by a shortcut of the window first. The
// editor's own commands are left to their shortcuts while they are enabled; disabled, their keys
// still do what they do in the editor (Del without a selection deletes a character).
bool TAppMessage::EditorOwns(const QKeyEvent& event) const {
  // Undo and redo keys stay with the name being typed, never reaching the window's undo of the
  // frames, which has Ctrl+Z too: KeyPress runs the popup's Undo for them.
  const std::string keyChars = Characters(event);
  if (keyChars.size() == 1 && (keyChars[0] == CharUndo || keyChars[0] == CharRedo)) return true;
  if (pnlEdit->IsActionKey(event)) return false;
  const int vk = VirtualKey(event);
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  switch (vk) {
    case VK_BACK:
    case VK_RETURN:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_DELETE:
      return !(mods & Qt::AltModifier) || vk == VK_BACK;
    case VK_INSERT:
      return mods == Qt::ControlModifier || mods == Qt::ShiftModifier;
    default:
      break;
  }
  if (vk >= VK_0 && vk <= VK_9 && mods == Qt::ControlModifier) return true;
  if (keyChars.empty()) return false;
  const auto c = static_cast<unsigned char>(keyChars[0]);
  return c >= 32 || c == CharSelectAll || c == CharCopy || c == CharPaste || c == CharCut;
}

bool TAppMessage::KeyPress(QKeyEvent& event) {
  TNameEditor& editor = pnlEdit->Editor();
  const Qt::KeyboardModifiers mods = event.modifiers();
  const int vk = VirtualKey(event);
  if (vk != VK_SHIFT && vk != VK_CONTROL) {
    // A modifier released while another control had the focus is never seen here; the held
    // modifiers of this very key press are the truth.
    editor.SetModifiers(mods & Qt::ShiftModifier, mods & Qt::ControlModifier);
  }
  // Ctrl+Shift+Z is redo, as Ctrl+Y is: the editor has none, so neither does anything here
  // rather than undo once more.
  if (event.key() == Qt::Key_Z && (mods & Qt::ControlModifier) && (mods & Qt::ShiftModifier) &&
      !(mods & Qt::AltModifier))
    return true;
  // Ctrl+Z, kept from the window's shortcut by EditorOwns, runs the popup's Undo as its own
  // shortcut would.
  if (QAction* action = pnlEdit->ActionForKey(event);
      action && Characters(event) == std::string(1, static_cast<char>(CharUndo))) {
    action->trigger();
    return true;
  }
  if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier)) {
    // Alt+Backspace undoes; other Alt keys stay with the menus.
    if (vk != VK_BACK) return false;
    editor.SysKeyDown(VK_BACK);
    return true;
  }
  if (editor.KeyDown(vk)) return true;
  bool consumed = false;
  for (unsigned char c : Characters(event)) consumed = editor.Char(c) || consumed;
  return consumed;
}

bool TAppMessage::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
      if (pnlEdit) pnlEdit->DrawEdit();
      return false;
    case QEvent::ShortcutOverride: {
      auto& key = static_cast<QKeyEvent&>(*event);
      if (GateOpen(watched) && EditorOwns(key)) {
        key.accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress: {
      auto& key = static_cast<QKeyEvent&>(*event);
      // While the symbol picker is active its own key handling sees the key first, once.
      if (FPicker && FPickerKeys && QApplication::activeWindow() == FPicker &&
          watched == QApplication::focusWidget()) {
        return FPickerKeys->FormKeyDown(key.key(), key.modifiers());
      }
      if (!GateOpen(watched)) return false;
      return KeyPress(key);
    }
    case QEvent::InputMethod: {
      if (!GateOpen(watched)) return false;
      auto& im = static_cast<QInputMethodEvent&>(*event);
      // Committed text is typed like key text, byte by byte; the pre-edit text of a sequence
      // not yet finished is not shown.
      for (unsigned char c : CommittedBytes(im.commitString())) pnlEdit->Editor().Char(c);
      im.accept();
      return true;
    }
    case QEvent::KeyRelease: {
      auto& key = static_cast<QKeyEvent&>(*event);
      if (GateOpen(watched)) pnlEdit->Editor().KeyUp(VirtualKey(key));
      return false;
    }
    default:
      return false;
  }
}

}  // namespace gq
