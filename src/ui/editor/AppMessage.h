#pragma once

// The application-wide key handling of the name editor, installed on the QApplication so that it
// sees every key event before any widget does. Key presses for the editor are handled by the
// editor's key-down table, and those it passes on by its character table. Everything not meant
// for the editor keeps its normal way: Enter still reaches dialogs' default buttons, file dialogs
// and spin fields.

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace gq {

class TEditPanel;

// A window that takes the key presses made while it is active before its focused control does
// (the symbol picker). Returns true when it handled the key completely.
class IFormKeys {
 public:
  virtual ~IFormKeys() = default;
  virtual bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers) = 0;
};

class TAppMessage : public QObject {
  Q_OBJECT

 public:
  explicit TAppMessage(TEditPanel* pnlEdit, QObject* parent = nullptr);

  void SetSymbolPicker(QWidget* window, IFormKeys* keys);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // The editor's virtual-key code for a Qt key, or 0xFF for a key the editor does not know.
  static int VirtualKey(const QKeyEvent& event);
  // The character codes a key press stands for, as a keyboard translation would produce them:
  // Ctrl with a letter gives its control code, Alt alone gives none.
  static std::string Characters(const QKeyEvent& event);
  // The bytes of text an input method committed (a dead key's result, a composed character):
  // only the characters the byte mapping holds, and no control characters.
  static std::string CommittedBytes(const QString& text);

 private:
  bool GateOpen(QObject* watched) const;
  bool EditorOwns(const QKeyEvent& event) const;
  bool KeyPress(QKeyEvent& event);

  QPointer<TEditPanel> pnlEdit;
  QPointer<QWidget> FPicker;
  IFormKeys* FPickerKeys = nullptr;
};

}  // namespace gq
