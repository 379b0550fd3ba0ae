#include "ui/editor/EditPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "render/ByteMapping.h"
#include "ui/editor/ColorPanel.h"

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

  // The shortcuts are shown only: the keys are served by the application's key handling.
  FPopEdit->setObjectName(QStringLiteral("popEdit"));
  mniEditCut = FPopEdit->addAction(QStringLiteral("Cut\tCtrl+X"), this, [this] { FEditor.Cut(); });
  mniEditCopy =
      FPopEdit->addAction(QStringLiteral("Copy\tCtrl+C"), this, [this] { FEditor.Copy(); });
  mniEditPaste =
      FPopEdit->addAction(QStringLiteral("Paste\tCtrl+V"), this, [this] { FEditor.Paste(); });
  mniEditDelete =
      FPopEdit->addAction(QStringLiteral("Delete\tDel"), this, [this] { FEditor.DeleteCommand(); });
  mniUndo = FPopEdit->addAction(QStringLiteral("Undo\tCtrl+Z"), this, [this] { FEditor.DoUndo(); });
  FPopEdit->addSeparator();
  QAction* mniSymbol = FPopEdit->addAction(QStringLiteral("Add symbol..."), this,
                                           [this] { emit SymbolRequested(); });
  mniEditCut->setObjectName(QStringLiteral("mniEditCut"));
  mniEditCopy->setObjectName(QStringLiteral("mniEditCopy"));
  mniEditPaste->setObjectName(QStringLiteral("mniEditPaste"));
  mniEditDelete->setObjectName(QStringLiteral("mniEditDelete"));
  mniUndo->setObjectName(QStringLiteral("mniUndo"));
  mniSymbol->setObjectName(QStringLiteral("mniSymbol"));
  for (QAction* a : {mniEditCut, mniEditCopy, mniEditPaste, mniEditDelete}) a->setEnabled(false);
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

void TEditPanel::SetColorPanels(const std::array<TColorPanel*, 10>& panels) {
  FPanels = panels;
  for (TColorPanel* panel : FPanels) {
    if (!panel) continue;
    panel->SetPressed(panel->Tag() == FEditor.ActivePanel);
    connect(panel, &TColorPanel::Clicked, this,
            [this](int code) { FEditor.PanelColorClick(code); });
  }
}

void TEditPanel::popEditPopup() {
  FEditor.GetClip();
  const bool selection = FEditor.HasSelection();
  mniEditCut->setEnabled(selection);
  mniEditCopy->setEnabled(selection);
  mniEditPaste->setEnabled(!FEditor.ClipText.empty());
  mniEditDelete->setEnabled(selection);
  mniUndo->setEnabled(FEditor.CanUndo());
}

int TEditPanel::ViewWidth() const { return FImage->width(); }

void TEditPanel::DrawEdit() {
  FCaretShown = false;
  FImage->update();
}

void TEditPanel::DrawCaret() {
  FCaretShown = true;
  FImage->update();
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
    const int cw = widths.Width(c.Byte);
    painter.fillRect(c.X, 0, cw, widths.Height(), c.Selected ? selection : back);
    painter.setPen(ToQColor(GameColors[static_cast<std::size_t>(c.Color)]));
    painter.drawText(c.X, widths.Ascent(), QString(ByteToChar(c.Byte)));
  }
  if (FCaretShown) {
    painter.fillRect(FEditor.CaretX(), 1, 2, 15,
                     ToQColor(GameColors[static_cast<std::size_t>(FEditor.CaretColor())]));
  }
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
static bool MovesBetweenControls(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void TEditPanel::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  if (!MovesBetweenControls(event->reason())) {
    DrawEdit();
    return;
  }
  // pnlEditEnter
  DrawEdit();
  FEditor.CursorOn = true;
  FCursorTimer.start();
  FEditor.BlinkTick();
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
