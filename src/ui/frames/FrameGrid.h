#pragma once

#include <QAbstractScrollArea>
#include <optional>

#include "ui/frames/FrameCommands.h"

class QAction;
class QMenu;
class QTimer;

namespace gq {

// The frame grid: a header row, one row per frame (its coloured name and its delay) and the empty
// row, with whole-row range selection. It holds no frame data; it paints the visible rows of the
// frame list, so a million frames cost nothing until they are shown. Selections made by commands
// never scroll it; keyboard and mouse navigation do.
class TFrameGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int RowHeight = 18;
  static constexpr int LineWidth = 1;
  // The Delay column's width at design; it grows when the name font needs more for "60000".
  static constexpr int MinDelayColWidth = 50;
  // Interval of the automatic scrolling while a drag holds the mouse past the top or bottom edge.
  static constexpr int DragScrollInterval = 50;

  // The grid's commands change the frames through the store; the owner tells the grid of changes
  // made elsewhere through FramesReset.
  explicit TFrameGrid(IFrameStore& store, QWidget* parent = nullptr);
  explicit TFrameGrid(TFrameList& cfgs, QWidget* parent = nullptr);

  TFrameCommands& Commands() { return FCmd; }
  const TFrameCommands& Commands() const { return FCmd; }

  // Cut, Copy, Paste, Delete and Select all, for the window's Edit menu: the grid's own items with
  // its keys, acting on the frames wherever they are chosen from.
  QList<QAction*> EditActions() const;
  // Puts items of the owner's at the top of the popup menu, above a separator.
  void InsertPopupActions(const QList<QAction*>& actions);
  // Sets the enabled states of the popup menu's items and of their keys. Done whenever the
  // selection, the frames or the frame clipboard change.
  void popGridPopup();

  // Frame commands on the selection; the ones that change the list emit FramesChanged.
  void Add(TCfg frame);
  std::optional<TCfg> TakeBack();
  void GridCopy();
  void GridCut();
  void GridPaste();
  void GridDelete();
  void SelectAll();
  void SelectRows(int top, int bottom);
  // After the frame list was replaced or edited elsewhere (New, Load, the delay dialogs).
  void FramesReset();
  // Selects frames first .. first + count - 1, or the row of frame `first` when count is 0, and
  // scrolls them into view: what Undo and Redo changed.
  void ShowFrames(int first, int count);
  void ScrollToTop();

  // The first grid row shown below the header, and the grid row at a viewport position (-1 when
  // none: below the last row; 0 for the header).
  int TopRow() const;
  int RowAt(int y) const;
  QRect CellRect(int col, int row) const;
  int VisibleRowCount() const;
  int DelayColWidth() const { return FDelayColWidth; }

 signals:
  void FramesChanged();
  // Enter, or a double click: take the bottom frame back into the editor.
  void TakeBackRequested();
  // The popup's "Modify delay..." and "New duration...": the owner asks for the values.
  void DelayRequested();
  void DurationRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Init();
  void UpdateScrollRange();
  void UpdateColumns();
  void ListChanged();
  // The selection moved or the list changed: the items' states follow and the rows are redrawn.
  void SelectionChanged();
  void EnsureVisible(int row);
  // Scrolls the fewest rows that show first .. last, or first at the top when they do not fit.
  void EnsureRowsVisible(int first, int last);
  // A drag past an edge: -1 above the rows, 1 below the viewport, 0 inside.
  int DragDirection(int y) const;
  void DragScrollTick();
  void MoveTo(int row, bool extend);
  void PaintCell(QPainter& painter, int col, int row, const QRect& rect);

  // The popup menu popGrid and its items. Each item's keys are declared with it and act while the
  // grid has the focus, whether or not the menu is open.
  QMenu* popGrid = nullptr;
  QAction* mniCut = nullptr;
  QAction* mniCopy = nullptr;
  QAction* mniPaste = nullptr;
  QAction* mniDelete = nullptr;
  QAction* mniDelay = nullptr;
  QAction* mniDuration = nullptr;
  QAction* FSelectAll = nullptr;  // Ctrl+A: a key without a menu item

  TFrameCommands FCmd;
  int FDelayColWidth = MinDelayColWidth;
  QTimer* FDragTimer = nullptr;
  int FDragDirection = 0;
  // A left press landed on a row: only then does moving the mouse select.
  bool FDragging = false;
};

}  // namespace gq
