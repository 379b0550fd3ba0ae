#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "model/Constants.h"
#include "render/NameFont.h"
#include "support/Child.h"
#include "ui/frames/FrameGrid.h"

using namespace gq;

namespace {

// The grid at its window size beside a second control to take the focus away.
struct GridWindow {
  TFrameList Cfgs;
  QWidget Window;
  TFrameGrid* Grid;
  QLineEdit* Other = new QLineEdit(&Window);

  explicit GridWindow(int frames = 3) {
    for (int i = 0; i < frames; ++i) Cfgs.Append({40, i % 2 ? "^1Red" : "^2Green"});
    Grid = new TFrameGrid(Cfgs, &Window);
    auto* layout = new QVBoxLayout(&Window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Other);
    layout->addWidget(Grid);
    Grid->setFixedSize(412, 252);
    Grid->FramesReset();
    Window.show();
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    Grid->setFocus(Qt::TabFocusReason);
  }

  QAction* Item(const char* name) const { return Child<QAction>(*Grid, name); }
  QImage Shot() { return Grid->viewport()->grab().toImage(); }
  QColor At(int col, int row, int dx = 1, int dy = 1) {
    const QRect r = Grid->CellRect(col, row);
    return Shot().pixelColor(r.right() - dx, r.bottom() - dy);
  }
  std::pair<int, int> Sel() const { return {Grid->Commands().Top(), Grid->Commands().Bottom()}; }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(Grid, static_cast<Qt::Key>(key), mods);
  }
  void Click(int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, mods, Grid->CellRect(0, row).center());
  }
};

}  // namespace

TEST(FrameGrid, CellColoursFollowTheSelectionAndTheFocus) {
  GridWindow w;
  w.Grid->SelectRows(2, 4);  // two frames and the empty row
  EXPECT_EQ(w.At(1, 1), ToQColor(BackColor));
  EXPECT_EQ(w.At(0, 2), ToQColor(SelectColor));
  EXPECT_EQ(w.At(1, 3), ToQColor(SelectColor));
  EXPECT_EQ(w.At(0, 4), ToQColor(SelectColor));  // the empty row, selected
  EXPECT_EQ(w.At(0, 0), w.Grid->palette().color(QPalette::Button));
  w.Other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w.At(0, 2), ToQColor(SelectColorInactive));
  w.Grid->SelectRows(1, 1);
  EXPECT_EQ(w.At(0, 4), ToQColor(BackColor));
}

TEST(FrameGrid, PaintsNamesInTheirColoursAndDelaysInWhite) {
  GridWindow w;
  const QImage shot = w.Shot();
  auto has = [&](QRect r, QColor c) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (shot.pixelColor(x, y) == c) return true;
    return false;
  };
  EXPECT_TRUE(has(w.Grid->CellRect(0, 1), ToQColor(GameColors[2])));
  EXPECT_TRUE(has(w.Grid->CellRect(0, 2), ToQColor(GameColors[1])));
  EXPECT_TRUE(has(w.Grid->CellRect(1, 2), Qt::white));
  EXPECT_FALSE(has(w.Grid->CellRect(0, 4), Qt::white));  // the empty row never shows text
}

TEST(FrameGrid, KeysOfTheGrid) {
  GridWindow w;
  QSignalSpy takeBack(w.Grid, &TFrameGrid::TakeBackRequested);
  w.Key(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.Sel(), std::pair(1, 1));
  w.Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(w.Sel(), std::pair(1, 4));
  w.Key(Qt::Key_Return);
  EXPECT_EQ(takeBack.count(), 1);
  w.Key(Qt::Key_Down);  // moves the moving end alone
  EXPECT_EQ(w.Sel(), std::pair(4, 4));
  w.Key(Qt::Key_Up, Qt::ShiftModifier);
  w.Key(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(w.Sel(), std::pair(2, 4));
  w.Key(Qt::Key_Home);
  EXPECT_EQ(w.Sel(), std::pair(1, 1));
}

TEST(FrameGrid, ClipboardShortcutsWorkWithTheMenuNeverOpened) {
  GridWindow w;
  QSignalSpy changed(w.Grid, &TFrameGrid::FramesChanged);
  w.Key(Qt::Key_V, Qt::ControlModifier);  // nothing copied yet: consumed, nothing happens
  EXPECT_EQ(w.Cfgs.CfgCount(), 3);
  w.Grid->SelectRows(1, 1);
  w.Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(w.Cfgs.CfgCount(), 2);
  w.Grid->SelectRows(3, 3);
  w.Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.Cfgs.Name(2), "^2Green");
  w.Key(Qt::Key_C, Qt::ControlModifier);  // the empty row: nothing to copy, the clip stays
  EXPECT_EQ(w.Grid->Commands().GridClip().size(), 1u);
  w.Key(Qt::Key_A, Qt::ControlModifier);
  w.Key(Qt::Key_Delete);
  EXPECT_EQ(w.Cfgs.CfgCount(), 0);
  EXPECT_EQ(w.Sel(), std::pair(1, 1));
  EXPECT_EQ(changed.count(), 3);
}

// The items' states follow the selection, the frames and the frame clipboard as they change, so
// that the keys they carry act or not without the menu ever being opened.
TEST(FrameGrid, PopupItemStatesFollowTheSelection) {
  GridWindow w;
  QAction* frameItems[] = {w.Item("mniCut"), w.Item("mniCopy"), w.Item("mniDelete"),
                           w.Item("mniDelay"), w.Item("mniDuration")};
  for (QAction* a : frameItems) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  EXPECT_FALSE(w.Item("mniPaste")->isEnabled());
  w.Grid->SelectRows(4, 4);  // the empty row alone
  for (QAction* a : frameItems) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  w.Grid->SelectRows(3, 4);
  for (QAction* a : frameItems) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  w.Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(w.Item("mniPaste")->isEnabled());
  w.Key(Qt::Key_A, Qt::ControlModifier);
  w.Key(Qt::Key_Delete);  // no frames left: only Paste stays on
  for (QAction* a : frameItems) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  EXPECT_TRUE(w.Item("mniPaste")->isEnabled());
}

// Each key is declared once, on its menu item: the shortcut the menu shows is the one that acts.
TEST(FrameGrid, TheKeysShownInTheMenuAreTheOnesThatAct) {
  const std::pair<const char*, QKeySequence> items[] = {
      {"mniCut", QKeySequence("Ctrl+X")},
      {"mniCopy", QKeySequence("Ctrl+C")},
      {"mniPaste", QKeySequence("Ctrl+V")},
      {"mniDelete", QKeySequence("Del")},
  };
  for (const auto& [name, key] : items) {
    GridWindow w;
    w.Grid->SelectRows(2, 2);
    if (std::string(name) == "mniPaste") w.Grid->GridCopy();
    EXPECT_EQ(w.Item(name)->shortcut(), key) << name;
    QSignalSpy triggered(w.Item(name), &QAction::triggered);
    QTest::keySequence(w.Grid, key);
    EXPECT_EQ(triggered.count(), 1) << name;
  }
}

TEST(FrameGrid, MouseSelectsRowsButNotTheHeader) {
  GridWindow w;
  w.Click(2);
  EXPECT_EQ(w.Sel(), std::pair(2, 2));
  w.Click(4, Qt::ShiftModifier);
  EXPECT_EQ(w.Sel(), std::pair(2, 4));
  w.Click(0);
  EXPECT_EQ(w.Sel(), std::pair(2, 4));
  w.Other->setFocus(Qt::TabFocusReason);  // a right click focuses the grid, selects nothing
  QTest::mouseClick(w.Grid->viewport(), Qt::RightButton, {}, w.Grid->CellRect(0, 1).center());
  EXPECT_TRUE(w.Grid->hasFocus());
  EXPECT_EQ(w.Sel(), std::pair(2, 4));
  QSignalSpy takeBack(w.Grid, &TFrameGrid::TakeBackRequested);
  QTest::mouseDClick(w.Grid->viewport(), Qt::LeftButton, {}, w.Grid->CellRect(0, 1).center());
  EXPECT_EQ(takeBack.count(), 1);
}

// A press that lands on no row (the blank area below the last one, or the header) starts no
// selection: a click there that trembles by a pixel must not select every row down to the empty
// one, ready for Delete.
TEST(FrameGrid, ADragStartedOffTheRowsSelectsNothing) {
  GridWindow w;
  QWidget* view = w.Grid->viewport();
  const int below = w.Grid->CellRect(0, w.Grid->Commands().EmptyRow()).bottom() + 40;
  const int header = w.Grid->CellRect(0, 0).center().y();
  w.Click(2);
  for (const int y : {below, header}) {
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, y));
    QMouseEvent move(QEvent::MouseMove, QPointF(102, y + 1), view->mapToGlobal(QPointF(102, y + 1)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::qWait(3 * TFrameGrid::DragScrollInterval);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(102, y + 1));
    EXPECT_EQ(w.Sel(), std::pair(2, 2)) << "press at y " << y;
  }
  // A drag from a row still selects.
  QTest::mousePress(view, Qt::LeftButton, {}, w.Grid->CellRect(0, 1).center());
  QMouseEvent move(QEvent::MouseMove, w.Grid->CellRect(0, 3).center(),
                   view->mapToGlobal(w.Grid->CellRect(0, 3).center()), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(view, &move);
  QTest::mouseRelease(view, Qt::LeftButton, {}, w.Grid->CellRect(0, 3).center());
  EXPECT_EQ(w.Sel(), std::pair(1, 3));
}

TEST(FrameGrid, OnlyAddAndPasteScrollToTheirNewRowsNavigationScrollsAsUsual) {
  GridWindow w(1000);
  QScrollBar* bar = w.Grid->verticalScrollBar();
  const auto shown = [&](int row) {
    return row >= w.Grid->TopRow() && row < w.Grid->TopRow() + w.Grid->VisibleRowCount();
  };
  // Selections made by commands never jump.
  w.Grid->SelectRows(900, 900);
  w.Grid->GridDelete();
  w.Grid->SelectRows(700, 702);
  w.Grid->GridCopy();
  w.Grid->SelectAll();
  EXPECT_EQ(bar->value(), 0);
  // An Add in view stays where it is; one out of view brings the new frame in.
  w.Grid->SelectRows(3, 3);
  w.Grid->Add({40, "in view"});
  EXPECT_EQ(bar->value(), 0);
  w.Grid->SelectRows(900, 900);
  w.Grid->Add({40, "x"});
  EXPECT_EQ(w.Sel(), std::pair(901, 901));
  EXPECT_EQ(w.Cfgs.Name(899), "x");
  EXPECT_TRUE(shown(900));
  // A Paste out of view shows the whole pasted block.
  w.Grid->ScrollToTop();
  w.Grid->SelectRows(500, 500);
  w.Grid->GridPaste();
  EXPECT_EQ(w.Sel(), std::pair(500, 502));
  EXPECT_TRUE(shown(500) && shown(502)) << w.Grid->TopRow();
  w.Grid->ScrollToTop();
  w.Grid->SelectRows(1, 1);
  w.Key(Qt::Key_Down);
  EXPECT_EQ(bar->value(), 0);
  w.Grid->SelectRows(901, 901);
  w.Key(Qt::Key_Down);
  EXPECT_EQ(w.Sel(), std::pair(902, 902));
  EXPECT_EQ(w.Grid->TopRow() + w.Grid->VisibleRowCount() - 1, 902);
  w.Key(Qt::Key_End);
  EXPECT_EQ(w.Sel(), std::pair(w.Grid->Commands().EmptyRow(), w.Grid->Commands().EmptyRow()));
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(w.Grid->RowAt(w.Grid->CellRect(0, 1005).center().y()), 1005);
}

TEST(FrameGrid, DragHeldStillPastAnEdgeKeepsScrolling) {
  GridWindow w(1000);
  QScrollBar* bar = w.Grid->verticalScrollBar();
  QWidget* view = w.Grid->viewport();
  const auto drag = [&](int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(100, y), view->mapToGlobal(QPointF(100, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
  };
  QTest::mousePress(view, Qt::LeftButton, {}, w.Grid->CellRect(0, 2).center());
  drag(view->height() + 20);  // one move below the grid, then the mouse stays there
  const int afterMove = bar->value();
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() >= afterMove + 5; }, 10000));
  EXPECT_EQ(w.Sel().first, 2);
  EXPECT_EQ(w.Sel().second, w.Grid->TopRow() + w.Grid->VisibleRowCount() - 1);
  drag(-20);  // and above it, back toward the start
  const int high = bar->value();
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() <= high - 5; }, 10000));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(100, 40));
  QTest::qWait(3 * TFrameGrid::DragScrollInterval);
  const int released = bar->value();
  QTest::qWait(5 * TFrameGrid::DragScrollInterval);
  EXPECT_EQ(bar->value(), released);  // the release ends it
}

TEST(FrameGrid, DelayColumnShowsTheLargestDelayWhole) {
  GridWindow w(1);
  w.Cfgs.SetDelay(0, 60000);
  const QImage shot = w.Shot();
  const QRect cell = w.Grid->CellRect(1, 1);
  int rightmost = -1;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (shot.pixelColor(x, y) == QColor(Qt::white)) rightmost = std::max(rightmost, x);
  ASSERT_GE(rightmost, cell.left());
  // A clipped last digit would run into the cell's right edge.
  EXPECT_LT(rightmost, cell.right() - 1);
  EXPECT_GE(cell.width(), QFontMetrics(NameFont()).horizontalAdvance("60000") + 4);
}
