#include "ui/editor/EditPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "render/ByteMapping.h"
#include "render/DrawName.h"
#include "ui/editor/ColorPanel.h"
#include "ui/widgets/FocusRules.h"

namespace gq {

// The drawing surface: paints the editor's state and turns mouse events into editor calls.
class TEditImage : public QWidget {
 public:
  explicit TEditImage(TEditPanel* panel) : QWidget(panel), FPanel(panel) {
    setObjectName(QStringLiteral("imgEdit"));
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    FPanel->PaintImage(painter);
  }

  void mousePressEvent(QMouseEvent* event) override {
    // Only the left button places the caret; the right one opens the popup menu.
    if (event->button() == Qt::LeftButton) FPanel->FEditor.MouseDown(XOf(event));
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    const bool onlyLeft =
        event->buttons() == Qt::LeftButton &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    FPanel->FEditor.MouseMove(XOf(event), onlyLeft);
  }

  void mouseReleaseEvent(QMouseEvent*) override { FPanel->FEditor.MouseUp(); }

  void contextMenuEvent(QContextMenuEvent* event) override {
    FPanel->popEditPopup();
    FPanel->FPopEdit->popup(event->globalPos());
  }

 private:
  static int XOf(QMouseEvent* event) { return qFloor(event->position().x()); }

  TEditPanel* FPanel;
};

TEditPanel::TEditPanel(QWidget* parent)
    : QFrame(parent),
      FWidths(TGlyphWidths::For(NameFont())),
      FEditor(*this, FWidths),
      FImage(new TEditImage(this)),
      FPopEdit(new QMenu(this)) {
  setObjectName(QStringLiteral("pnlEdit"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  // Tab reaches the editor; a click focuses it through the editor's own press handling, so a
  // right click leaves the focus where it is.
  setFocusPolicy(Qt::TabFocus);
  // Dead keys and composed characters reach a widget only as input method text.
  setAttribute(Qt::WA_InputMethodEnabled, true);
  resize(273, 21);
  FImage->setFont(NameFont());

  FCursorTimer.setInterval(300);
  connect(&FCursorTimer, &QTimer::timeout, this, [this] { FEditor.BlinkTick(); });
  FSelectTimer.setInterval(25);
  connect(&FSelectTimer, &QTimer::timeout, this, [this] { FEditor.SelectTimerTick(); });

  // Each popup command is an action of the editor control: its shortcut acts while the editor has
  // the focus, and the popup shows that same shortcut.
  FPopEdit->setObjectName(QStringLiteral("popEdit"));
  const auto command = [this](const char* name, const QString& text, QKeySequence key,
                              void (TNameEditor::*run)()) {
    auto* action = new QAction(text, FPopEdit);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [this, run] { (FEditor.*run)(); });
    addAction(action);
    FPopEdit->addAction(action);
    return action;
  };
  mniEditCut =
      command("mniEditCut", tr("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), &TNameEditor::Cut);
  mniEditCopy =
      command("mniEditCopy", tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), &TNameEditor::Copy);
  mniEditPaste =
      command("mniEditPaste", tr("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), &TNameEditor::Paste);
  mniEditDelete = command("mniEditDelete", tr("Delete"), QKeySequence(Qt::Key_Delete),
                          &TNameEditor::DeleteCommand);
  mniUndo =
      command("mniUndo", tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), &TNameEditor::DoUndo);
  FPopEdit->addSeparator();
  QAction* mniSymbol =
      FPopEdit->addAction(tr("Add symbol..."), this, [this] { emit SymbolRequested(); });
  mniSymbol->setObjectName(QStringLiteral("mniSymbol"));
  mniEditPaste->setEnabled(false);
  UpdateActions();
}

TEditPanel::~TEditPanel() {
  FCursorTimer.stop();
  FSelectTimer.stop();
}

QWidget* TEditPanel::imgEdit() const { return FImage; }

void TEditPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  FImage->setGeometry(contentsRect());
}

// The Menu key and Shift+F10 come to the focused panel rather than to the image under the mouse:
// the popup opens below the caret, as it would at a right click there.
void TEditPanel::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() != QContextMenuEvent::Keyboard) return QFrame::contextMenuEvent(event);
  popEditPopup();
  FPopEdit->popup(FImage->mapToGlobal(QPoint(FEditor.CaretX(), FImage->height())));
}

void TEditPanel::SetColorPanels(const std::array<TColorPanel*, 10>& panels) {
  FPanels = panels;
  for (TColorPanel* panel : FPanels) {
    if (!panel) continue;
    panel->SetPressed(panel->Tag() == FEditor.ActivePanel());
    connect(panel, &TColorPanel::Clicked, this,
            [this](int code) { FEditor.PanelColorClick(code); });
  }
}

void TEditPanel::AddPopupAction(QAction* action) { FPopEdit->addAction(action); }

void TEditPanel::popEditPopup() {
  FEditor.GetClip();
  mniEditPaste->setEnabled(!FEditor.ClipText().empty());
  UpdateActions();
}

// Paste's state is left to the popup: following the clipboard would read it at every change, and
// a stale state only decides whether the shortcut or the key handling serves Ctrl+V.
void TEditPanel::UpdateActions() {
  const bool selection = FEditor.HasSelection();
  mniEditCut->setEnabled(selection);
  mniEditCopy->setEnabled(selection);
  mniEditDelete->setEnabled(selection);
  mniUndo->setEnabled(FEditor.CanUndo());
}

QAction* TEditPanel::ActionForKey(const QKeyEvent& event) const {
  const QKeySequence key(
      QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
  for (QAction* action : actions())
    if (action->isEnabled() && action->shortcut() == key) return action;
  return nullptr;
}

int TEditPanel::ViewWidth() const { return FImage->width(); }

// Every change of the text, the selection or the undo ring is drawn, so the commands' states
// follow from here.
void TEditPanel::DrawEdit() {
  FCaretShown = false;
  FImage->update();
  UpdateActions();
}

void TEditPanel::DrawCaret() {
  FCaretShown = true;
  FImage->update();
  UpdateActions();
}

void TEditPanel::PaintImage(QPainter& painter) {
  const TGlyphWidths& widths = TGlyphWidths::For(NameFont());
  const int w = FImage->width();
  const int h = FImage->height();
  const QColor back = ToQColor(BackColor);
  painter.fillRect(0, 0, w, h, back);
  painter.setFont(NameFont());

  const QColor selection = ToQColor(hasFocus() ? SelectColor : SelectColorInactive);
  const TEditLayout layout = FEditor.Layout();
  for (const TDrawnChar& c : layout.Chars) {
    painter.setPen(GameColor(c.Color));
    DrawGlyph(painter, widths, c.X, 0, c.Byte, c.Selected ? selection : back);
  }
  if (FCaretShown) painter.fillRect(FEditor.CaretX(), 1, 2, 15, GameColor(FEditor.CaretColor()));
}

bool TEditPanel::EditorFocused() const { return hasFocus(); }

void TEditPanel::FocusEditor() { setFocus(Qt::OtherFocusReason); }

bool TEditPanel::EditorActive() const {
  return QApplication::activeWindow() == window() && window()->focusWidget() == this;
}

void TEditPanel::PanelPressed(int code) {
  for (TColorPanel* panel : FPanels) {
    if (panel) panel->SetPressed(panel->Tag() == code);
  }
}

void TEditPanel::SetAddButton(QAbstractButton* button) { FAddButton = button; }

bool TEditPanel::AddEnabled() const { return FAddButton && FAddButton->isEnabled(); }

void TEditPanel::AddFrame() {
  if (FAddButton) FAddButton->click();
}

std::string TEditPanel::ClipboardText() const {
  return TextToBytes(QGuiApplication::clipboard()->text());
}

void TEditPanel::SetClipboardText(const std::string& bytes) {
  QGuiApplication::clipboard()->setText(BytesToText(bytes));
}

// Enter and exit count only when the focus moves between controls of the main window; window
// activation and popup menus leave the blink alone.
void TEditPanel::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  if (!MovesBetweenControls(event->reason())) {
    DrawEdit();
    return;
  }
  FEditor.EditEnter();
}

void TEditPanel::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  if (!MovesBetweenControls(event->reason())) {
    DrawEdit();
    return;
  }
  // pnlEditExit
  FCursorTimer.stop();
  DrawEdit();
}

}  // namespace gq
