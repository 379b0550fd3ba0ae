#pragma once

// The name editor on screen: pnlEdit (a focusable panel with a one-pixel lowered frame) holding
// imgEdit, which paints the editor's layout and takes the mouse, with the caret blink, the drag
// auto-scroll timer and the popup menu popEdit. The keyboard reaches it through TAppMessage.

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>
#include <QTimer>
#include <array>

#include "render/NameFont.h"
#include "ui/editor/NameEditor.h"

class QAction;
class QKeyEvent;
class QMenu;

namespace gq {

class TColorPanel;

// The name font's real advances, as the editor's logic measures them.
class TFontGlyphWidths : public IGlyphWidths {
 public:
  explicit TFontGlyphWidths(const TGlyphWidths& widths) : FWidths(widths) {}
  int CharWidth(unsigned char b) const override { return FWidths.Width(b); }
  int TextWidth(std::string_view chars) const override { return FWidths.TextWidth(chars); }

 private:
  const TGlyphWidths& FWidths;
};

class TEditImage;

class TEditPanel : public QFrame, public IEditorHost {
  Q_OBJECT

 public:
  explicit TEditPanel(QWidget* parent = nullptr);
  ~TEditPanel() override;

  TNameEditor& Editor() { return FEditor; }
  const TNameEditor& Editor() const { return FEditor; }
  QWidget* imgEdit() const;
  QMenu* popEdit() const { return FPopEdit; }
  const QTimer& tmrCursor() const { return FCursorTimer; }
  bool CaretShown() const { return FCaretShown; }

  // The colour panels whose pressed look follows the editor, and the Add button that Enter uses.
  void SetColorPanels(const std::array<TColorPanel*, 10>& panels);
  void SetAddButton(QAbstractButton* button);

  // Refreshes the clipboard text and the items' enabled states, as opening the menu does.
  void popEditPopup();
  // A command of the window's that also acts on the name, at the end of the popup menu.
  void AddPopupAction(QAction* action);
  // The enabled popup command whose shortcut the key is, if any; Qt's shortcut handling runs it.
  QAction* ActionForKey(const QKeyEvent& event) const;
  bool IsActionKey(const QKeyEvent& event) const { return ActionForKey(event) != nullptr; }

  // IEditorHost
  int ViewWidth() const override;
  void DrawEdit() override;
  void DrawCaret() override;
  void StartBlink() override { FCursorTimer.start(); }
  void StopBlink() override { FCursorTimer.stop(); }
  void StartSelectTimer() override { FSelectTimer.start(); }
  void StopSelectTimer() override { FSelectTimer.stop(); }
  bool EditorFocused() const override;
  void FocusEditor() override;
  bool EditorActive() const override;
  void PanelPressed(int code) override;
  void EnableAdd() override { emit EnableAddRequested(); }
  bool AddEnabled() const override;
  void AddFrame() override;
  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& bytes) override;

 signals:
  void EnableAddRequested();
  // "Add symbol..." in the popup menu.
  void SymbolRequested();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  friend class TEditImage;
  void PaintImage(QPainter& painter);
  void UpdateActions();

  TFontGlyphWidths FWidths;
  TNameEditor FEditor;
  TEditImage* FImage;
  QMenu* FPopEdit;
  QAction* mniEditCut;
  QAction* mniEditCopy;
  QAction* mniEditPaste;
  QAction* mniEditDelete;
  QAction* mniUndo;
  QTimer FCursorTimer;
  QTimer FSelectTimer;
  bool FCaretShown = false;
  std::array<TColorPanel*, 10> FPanels{};
  QPointer<QAbstractButton> FAddButton;
};

}  // namespace gq
