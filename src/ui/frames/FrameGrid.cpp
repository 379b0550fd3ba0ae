/*
 * Paints the rows in view and turns keys, mouse and menu actions into commands on the frame list.
 * Navigation goes through MoveTo, which clamps the row, updates FCmd, scrolls and redraws. Edits
 * run in FCmd and then ListChanged, which refreshes the scroll range, the actions and the view
 * before it emits FramesChanged. The scroll bar counts rows, not pixels, and its value is the only
 * record of the scroll position, so TopRow, RowAt and CellRect all derive from it.
 */
#include "ui/frames/FrameGrid.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "model/Constants.h"
#include "render/DrawName.h"
#include "render/NameFont.h"

namespace gq {

namespace {

// A row and the line under it, 18 + 1 = 19 pixels; the header takes one pitch as well.
constexpr int Pitch = TFrameGrid::RowHeight + TFrameGrid::LineWidth;
// Left margin of a delay's text in its cell, and of a column's title.
constexpr int DelayTextLeft = 4;
constexpr int HeaderTextLeft = 2;

}  // namespace

TFrameGrid::TFrameGrid(IFrameStore& store, QWidget* parent)
    : QAbstractScrollArea(parent), FCmd(store) {
  Init();
}

TFrameGrid::TFrameGrid(TFrameList& cfgs, QWidget* parent)
    : QAbstractScrollArea(parent), FCmd(cfgs) {
  Init();
}

void TFrameGrid::Init() {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setSingleStep(1);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
          qOverload<>(&QWidget::update));
  // paintEvent fills the whole viewport itself, so Qt need not clear it first.
  viewport()->setAutoFillBackground(false);
  // The Name and Delay columns use an Arial-like face for anything not drawn by DrawName.
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setBold(true);
  setFont(font);

  popGrid = new QMenu(this);
  popGrid->setObjectName(QStringLiteral("popGrid"));
  // A menu item, or a key alone when `caption` is empty, acting on the grid while it has the focus.
  auto item = [this](const char* name, const QString& caption, QList<QKeySequence> keys,
                     auto handler) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    // The keys fire only while the grid itself has the focus, so Ctrl+C or Delete in another
    // widget is left to that widget.
    action->setShortcutContext(Qt::WidgetShortcut);
    // Disabled until popGridPopup finds something to act on; the keys of a disabled action do not
    // fire either.
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    if (!caption.isEmpty()) popGrid->addAction(action);
    return action;
  };
  // Delete with a modifier deletes too; the menu shows the plain key.
  mniCut = item("mniCut", tr("Cut"), {Qt::CTRL | Qt::Key_X}, &TFrameGrid::GridCut);
  mniCopy = item("mniCopy", tr("Copy"), {Qt::CTRL | Qt::Key_C}, &TFrameGrid::GridCopy);
  mniPaste = item("mniPaste", tr("Paste"), {Qt::CTRL | Qt::Key_V}, &TFrameGrid::GridPaste);
  mniDelete = item("mniDelete", tr("Delete"),
                   {Qt::Key_Delete, Qt::SHIFT | Qt::Key_Delete, Qt::CTRL | Qt::Key_Delete},
                   &TFrameGrid::GridDelete);
  popGrid->addSeparator();
  mniDelay = item("mniDelay", tr("Modify delay..."), {}, &TFrameGrid::DelayRequested);
  mniDuration = item("mniDuration", tr("New duration..."), {}, &TFrameGrid::DurationRequested);
  // In the window's Edit menu, not in the popup.
  FSelectAll = item("actSelectAll", {}, {Qt::CTRL | Qt::Key_A}, &TFrameGrid::SelectAll);
  // The empty caption kept item() from adding this action to popGrid, so its text is set only now.
  // popGridPopup does not touch its state, so it is enabled here once.
  FSelectAll->setText(tr("Select all"));
  FSelectAll->setEnabled(true);
  // Scrolling on while a drag holds still past an edge, as list views do, so that a long list
  // can be selected with the mouse alone.
  FDragTimer = new QTimer(this);
  FDragTimer->setInterval(DragScrollInterval);
  connect(FDragTimer, &QTimer::timeout, this, &TFrameGrid::DragScrollTick);
  UpdateColumns();
  UpdateScrollRange();
}

void TFrameGrid::UpdateColumns() {
  // Room for the widest delay a frame can be given, with the text's left margin on both sides,
  // and for the column's title in the window's language.
  const int text = QFontMetrics(NameFont()).horizontalAdvance(QStringLiteral("60000"));
  QFont header = NameFont();
  header.setBold(false);
  const int title = QFontMetrics(header).horizontalAdvance(tr("Delay")) + 2 * HeaderTextLeft;
  FDelayColWidth = std::max({MinDelayColWidth, DelayTextLeft + text + DelayTextLeft, title});
}

QList<QAction*> TFrameGrid::EditActions() const {
  return {mniCut, mniCopy, mniPaste, mniDelete, FSelectAll};
}

void TFrameGrid::InsertPopupActions(const QList<QAction*>& actions) {
  // Null when the menu is empty, which Qt takes as "append". Both inserts go before the same old
  // first item, so the separator lands between the new actions and the old ones.
  QAction* first = popGrid->actions().value(0);
  popGrid->insertActions(first, actions);
  popGrid->insertSeparator(first);
}

void TFrameGrid::popGridPopup() {
  const bool can = FCmd.CanGridAction();
  mniCut->setEnabled(can);
  mniCopy->setEnabled(can);
  mniPaste->setEnabled(!FCmd.GridClip().empty());
  mniDelete->setEnabled(can);
  mniDelay->setEnabled(can);
  mniDuration->setEnabled(can);
}

void TFrameGrid::ListChanged() {
  // The range has to follow the new row count first: a scroll bar clamps its value to its range,
  // so a later EnsureRowsVisible could not reach rows just added.
  UpdateScrollRange();
  SelectionChanged();
  emit FramesChanged();
}

void TFrameGrid::SelectionChanged() {
  popGridPopup();
  viewport()->update();
}

void TFrameGrid::Add(TCfg frame) {
  FCmd.Add(std::move(frame));
  ListChanged();
  // The new frame stands just above the selected row.
  EnsureRowsVisible(FCmd.Bottom() - 1, FCmd.Bottom() - 1);
}

std::optional<TCfg> TFrameGrid::TakeBack() {
  auto frame = FCmd.TakeBack();
  if (frame) ListChanged();
  return frame;
}

void TFrameGrid::GridCopy() {
  FCmd.GridCopy();
  // The selection is unchanged, but the clipboard may have been empty until now, so Paste needs
  // its state refreshed.
  popGridPopup();
}

void TFrameGrid::GridCut() {
  if (FCmd.GridCut()) ListChanged();
}

void TFrameGrid::GridPaste() {
  if (!FCmd.GridPaste()) return;
  ListChanged();
  EnsureRowsVisible(FCmd.Top(), FCmd.Bottom());
}

void TFrameGrid::GridDelete() {
  if (FCmd.GridDelete()) ListChanged();
}

void TFrameGrid::SelectAll() {
  FCmd.SelectAll();
  SelectionChanged();
}

void TFrameGrid::SelectRows(int top, int bottom) {
  FCmd.Select(top, bottom);
  SelectionChanged();
}

void TFrameGrid::FramesReset() {
  // The list may have shrunk, so the selection is clamped before anything is enabled or painted
  // from it.
  FCmd.Revalidate();
  UpdateScrollRange();
  SelectionChanged();
}

void TFrameGrid::ShowFrames(int first, int count) {
  // Frame 4 with count 3 gives rows 5 .. 7; with count 0 it gives row 5 alone.
  const int top = first + 1, bottom = first + std::max(count, 1);
  FCmd.Select(top, bottom);
  SelectionChanged();
  EnsureRowsVisible(FCmd.Top(), FCmd.Bottom());
}

void TFrameGrid::ScrollToTop() { verticalScrollBar()->setValue(0); }

int TFrameGrid::VisibleRowCount() const {
  // Counts only rows that fit whole below the header: a height of 200 gives (200 - 19) / 19 = 9.
  // At least 1, so that paging still moves in a tiny viewport.
  return std::max(1, (viewport()->height() - Pitch) / Pitch);
}

int TFrameGrid::TopRow() const { return verticalScrollBar()->value() + 1; }

int TFrameGrid::RowAt(int y) const {
  if (y < 0) return -1;
  if (y < Pitch) return 0;
  // With row 5 at the top, y = 50 gives 5 + (50 - 19) / 19 = 6. The line under a row counts as
  // part of that row.
  const int row = TopRow() + (y - Pitch) / Pitch;
  return row < FCmd.RowCount() ? row : -1;
}

QRect TFrameGrid::CellRect(int col, int row) const {
  // The top row sits one pitch down, right under the header; rows scrolled off above get a smaller
  // or negative y.
  const int y = row == 0 ? 0 : (row - TopRow() + 1) * Pitch;
  const int nameWidth = std::max(0, viewport()->width() - FDelayColWidth - LineWidth);
  if (col == 0) return QRect(0, y, nameWidth, RowHeight);
  return QRect(nameWidth + LineWidth, y, FDelayColWidth, RowHeight);
}

void TFrameGrid::UpdateScrollRange() {
  QScrollBar* bar = verticalScrollBar();
  const int scrollable = FCmd.RowCount() - 1;  // every row below the header
  // The largest value puts the empty row last in view: 12 frames make 13 scrollable rows, so with
  // 9 visible the maximum is 4 and rows 5 .. 13 show.
  bar->setRange(0, std::max(0, scrollable - VisibleRowCount()));
  bar->setPageStep(VisibleRowCount());
}

void TFrameGrid::EnsureVisible(int row) {
  const int top = TopRow();
  const int visible = VisibleRowCount();
  // Scrolls no further than needed. With 9 rows visible, going down to row 15 sets the value to 6,
  // which shows rows 7 .. 15.
  if (row < top)
    verticalScrollBar()->setValue(row - 1);
  else if (row >= top + visible)
    verticalScrollBar()->setValue(row - visible);
}

void TFrameGrid::EnsureRowsVisible(int first, int last) {
  // The order matters: when the range is too tall for the view, the second call wins and the first
  // row is the one left showing.
  EnsureVisible(last);
  EnsureVisible(first);
}

void TFrameGrid::MoveTo(int row, bool extend) {
  // Callers pass rows past either end, such as current - 1 from row 1; the clamp keeps them off
  // the header and within the list.
  row = std::clamp(row, 1, FCmd.EmptyRow());
  if (extend)
    FCmd.ExtendTo(row);
  else
    FCmd.SelectRow(row);
  EnsureVisible(row);
  SelectionChanged();
}

void TFrameGrid::PaintCell(QPainter& painter, int col, int row, const QRect& rect) {
  QFont font = NameFont();
  if (row == 0) {
    font.setBold(false);
    painter.setFont(font);
    painter.fillRect(rect, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setClipRect(rect);
    // drawText takes the baseline, not the top of the text, hence the added ascent.
    painter.drawText(rect.left() + HeaderTextLeft,
                     rect.top() + 1 + TGlyphWidths::For(font).Ascent(),
                     col == 0 ? tr("Name") : tr("Delay"));
    painter.setClipping(false);
    return;
  }
  painter.setFont(font);
  const bool selected = row >= FCmd.Top() && row <= FCmd.Bottom();
  const TColor back = !selected ? BackColor : hasFocus() ? SelectColor : SelectColorInactive;
  painter.fillRect(rect, ToQColor(back));
  // The empty row gets its background only; there is no frame at row - 1 to read.
  if (row > FCmd.Frames().CfgCount()) return;
  const TFrameList& frames = FCmd.Frames();
  painter.setClipRect(rect);
  if (col == 0) {
    painter.setBackground(ToQColor(back));
    DrawName(painter, rect, frames.Name(row - 1));
  } else {
    painter.setPen(Qt::white);
    painter.drawText(rect.left() + DelayTextLeft, rect.top() + 2 + TGlyphWidths::For(font).Ascent(),
                     QString::number(frames.Delay(row - 1)));
  }
  // Lifted so that the grid lines paintRow draws next are not cut off at this cell.
  painter.setClipping(false);
}

void TFrameGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QRect area = viewport()->rect();
  painter.fillRect(area, ToQColor(BackColor));
  const QColor line = palette().color(QPalette::Mid);
  auto paintRow = [&](int row) {
    const QRect name = CellRect(0, row);
    const QRect delay = CellRect(1, row);
    PaintCell(painter, 0, row, name);
    PaintCell(painter, 1, row, delay);
    // A full pitch high, so that the column lines run on unbroken from row to row.
    painter.fillRect(QRect(name.right() + 1, name.top(), LineWidth, Pitch), line);
    painter.fillRect(QRect(delay.right() + 1, name.top(), LineWidth, Pitch), line);
    painter.fillRect(QRect(0, name.bottom() + 1, area.width(), LineWidth), line);
  };
  paintRow(0);
  // Only the rows in view, the last one perhaps in part.
  const int last = std::min(FCmd.RowCount() - 1, TopRow() + VisibleRowCount());
  for (int row = TopRow(); row <= last; ++row) paintRow(row);
}

void TFrameGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRange();
}

void TFrameGrid::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  // The game font is installed after the grid is made, before it is first shown.
  UpdateColumns();
}

void TFrameGrid::hideEvent(QHideEvent* event) {
  FDragTimer->stop();
  QAbstractScrollArea::hideEvent(event);
}

void TFrameGrid::keyPressEvent(QKeyEvent* e) {
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  // Navigation starts from the moving end of the range, so Shift with a key grows or shrinks it
  // around the anchor.
  const int current = FCmd.Selection().Current;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit TakeBackRequested();
      return;
    case Qt::Key_Up:
      MoveTo(current - 1, shift);
      return;
    case Qt::Key_Down:
      MoveTo(current + 1, shift);
      return;
    case Qt::Key_PageUp:
      MoveTo(current - VisibleRowCount(), shift);
      return;
    case Qt::Key_PageDown:
      MoveTo(current + VisibleRowCount(), shift);
      return;
    case Qt::Key_Home:
      MoveTo(1, shift);
      return;
    case Qt::Key_End:
      MoveTo(FCmd.EmptyRow(), shift);
      return;
    default:
      break;
  }
  QAbstractScrollArea::keyPressEvent(e);
}

void TFrameGrid::mousePressEvent(QMouseEvent* e) {
  // Any button focuses the grid; only the left one selects, so the popup menu acts on the
  // selection that was already there.
  setFocus(Qt::MouseFocusReason);
  if (e->button() != Qt::LeftButton) return;
  const int row = RowAt(e->position().toPoint().y());
  // A press on the header or below the last row starts no drag, so later moves select nothing.
  FDragging = row >= 1;
  if (FDragging) MoveTo(row, e->modifiers() & Qt::ShiftModifier);
}

int TFrameGrid::DragDirection(int y) const {
  if (y < Pitch) return -1;  // over the header or above the grid
  if (y >= viewport()->height()) return 1;
  return 0;
}

void TFrameGrid::DragScrollTick() {
  if (FDragDirection < 0)
    MoveTo(TopRow() - 1, true);
  else if (FDragDirection > 0)
    MoveTo(std::min(FCmd.EmptyRow(), TopRow() + VisibleRowCount()), true);
}

void TFrameGrid::mouseMoveEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton) || !FDragging) {
    FDragTimer->stop();
    return;
  }
  const int y = e->position().toPoint().y();
  FDragDirection = DragDirection(y);
  if (FDragDirection != 0) {
    // Steps at once, then leaves a running timer alone: restarting it on each mouse move would
    // keep putting off the next tick.
    DragScrollTick();
    if (!FDragTimer->isActive()) FDragTimer->start();
    return;
  }
  FDragTimer->stop();
  int row = RowAt(y);
  // Below the last row of a short list; the clamp makes this the empty row.
  if (row < 0) row = std::min(FCmd.EmptyRow(), TopRow() + VisibleRowCount());
  MoveTo(row, true);
}

void TFrameGrid::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    FDragging = false;
    FDragTimer->stop();
  }
  QAbstractScrollArea::mouseReleaseEvent(e);
}

void TFrameGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  // The first click of the pair already arrived as a normal press and selected its row.
  if (e->button() == Qt::LeftButton) emit TakeBackRequested();
}

void TFrameGrid::contextMenuEvent(QContextMenuEvent* e) {
  setFocus(Qt::PopupFocusReason);
  popGridPopup();
  popGrid->exec(e->globalPos());
}

void TFrameGrid::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // Selected rows are painted in another colour without the focus, so gaining or losing it needs a
  // redraw.
  viewport()->update();
}

void TFrameGrid::focusOutEvent(QFocusEvent* event) {
  // Without the focus a drag must not go on scrolling by itself.
  FDragTimer->stop();
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace gq
