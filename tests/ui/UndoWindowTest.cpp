/*
 * Checks that undo and redo of frames work the same from the Edit menu, the grid's popup and the
 * keys, and that the views follow. Tests build frames through the window, undo or redo them, then
 * compare the frame list, menu texts, selection, duration and modified state. Key presses go to
 * the focused widget, so a test must set the focus first. The name editor and the delay field have
 * an undo of their own, and much of the checking is about which one a key reaches.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QUndoStack>

#include "support/Child.h"
#include "ui/Document.h"
#include "ui/MainWindowFixture.h"

using namespace gq;

// Undo and Redo of the frames in the window: the Edit menu, the keys, and the views that follow.
namespace {

struct UndoWindowTest : TMainWindowTest {
  int FrameCount() const { return fm->Document().Frames().CfgCount(); }
  // A key pressed where the focus is, as the keyboard would send it.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
};

}  // namespace

TEST_F(UndoWindowTest, TheEditMenuNamesTheStepsOfTheFrames) {
  EXPECT_EQ(ui.mnuEdit->actions().mid(0, 2), (QList<QAction*>{ui.mniUndoFrames, ui.mniRedoFrames}));
  Add("a", 40);
  Add("b", 40);
  // Grid rows count from 1, so these are the frames at index 0 and 1. Deleting them together makes
  // one step, and its menu text carries the count.
  ui.Grid->SelectRows(1, 2);
  ui.Grid->GridDelete();
  EXPECT_EQ(ui.mniUndoFrames->text(), "Undo Delete 2 frames");
  EXPECT_TRUE(ui.mniUndoFrames->isEnabled());
  ui.mniUndoFrames->trigger();
  // After the undo, the step before it becomes the next to undo, while the deletion moves over to
  // Redo.
  EXPECT_EQ(ui.mniUndoFrames->text(), "Undo Add frame");
  EXPECT_EQ(ui.mniRedoFrames->text(), "Redo Delete 2 frames");
  EXPECT_TRUE(ui.mniRedoFrames->isEnabled());

  // The grid's popup offers the same two at its top.
  const QList<QAction*> popup = ui.popGrid->actions();
  // Stops the test here if the popup is too short, since the lines below index up to 3.
  ASSERT_GE(popup.size(), 4);
  EXPECT_EQ(popup[0], ui.mniUndoFrames);
  EXPECT_EQ(popup[1], ui.mniRedoFrames);
  EXPECT_TRUE(popup[2]->isSeparator());
  EXPECT_EQ(popup[3], ui.mniEffect);
}

TEST_F(UndoWindowTest, EachUndoKeyReachesTheUndoOfWhereTheFocusIs) {
  // Which undo a key should reach: the name being typed, the frame list, the text of the delay
  // field, or none of them.
  enum TReached { Name, Frames, Field, Nothing };
  const struct {
    const char* Focus;
    Qt::Key Key;  // Qt::Key_unknown: the menu item
    Qt::KeyboardModifiers Modifiers;
    TReached Reached;
  } cases[] = {
      {"editor", Qt::Key_Z, Qt::ControlModifier, Name},
      {"editor", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, Nothing},
      {"editor", Qt::Key_Backspace, Qt::AltModifier, Name},
      {"editor", Qt::Key_Y, Qt::ControlModifier, Nothing},
      {"editor", Qt::Key_unknown, {}, Frames},
      {"grid", Qt::Key_Z, Qt::ControlModifier, Frames},
      {"grid", Qt::Key_Backspace, Qt::AltModifier, Nothing},
      {"grid", Qt::Key_unknown, {}, Frames},
      {"button", Qt::Key_Z, Qt::ControlModifier, Frames},
      {"delay field", Qt::Key_Z, Qt::ControlModifier, Frames},
      {"typed delay field", Qt::Key_Z, Qt::ControlModifier, Field},
      {"typed delay field", Qt::Key_Backspace, Qt::AltModifier, Field},
  };
  for (const auto& c : cases) {
    const std::string focus = c.Focus;
    SCOPED_TRACE(focus + " " + QKeySequence(c.Key | c.Modifiers).toString().toStdString());
    // A step of the frames, then a step of the name being typed.
    Add("f", 40);
    const int frames = FrameCount();
    ui.pnlEdit->setFocus();
    QTest::keyClicks(ui.pnlEdit, "xy");
    ASSERT_EQ(fm->EditText(), "xy");
    // The spin box's inner line edit is what takes focus and keys, and it keeps its own typing
    // history.
    QLineEdit* field = ui.speDelay->Editor();
    if (focus == "grid") ui.Grid->setFocus();
    if (focus == "button") ui.btnAdd->setFocus();
    if (focus == "delay field" || focus == "typed delay field") field->setFocus();
    // With nothing typed in the field, Ctrl+Z goes on to the frames; after this "5" the field has
    // something to undo and keeps the key.
    if (focus == "typed delay field") QTest::keyClicks(field, "5");
    const QString fieldText = field->text();

    if (c.Key == Qt::Key_unknown)
      ui.mniUndoFrames->trigger();
    else
      Press(c.Key, c.Modifiers);

    // All three places are checked in each case, so a key that undoes the right thing and also
    // disturbs another one fails. For Nothing, all three must be unchanged.
    EXPECT_EQ(fm->EditText() != "xy", c.Reached == Name);
    EXPECT_EQ(FrameCount(), c.Reached == Frames ? frames - 1 : frames);
    EXPECT_EQ(field->text() != fieldText, c.Reached == Field);
    // The next case starts without the frame of this one.
    if (c.Reached != Frames) fm->Document().UndoStack().undo();
  }
}

TEST_F(UndoWindowTest, RedoKeysRedoTheFramesOutsideTheEditor) {
  Add("a", 40);
  Add("b", 40);
  // Two undos empty the list and leave two steps to redo, one for each redo key tested below.
  ui.mniUndoFrames->trigger();
  ui.mniUndoFrames->trigger();
  ui.Grid->setFocus();
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Names(), "a/40 ");
  // In the name editor the redo key leaves the frames alone.
  ui.pnlEdit->setFocus();
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Names(), "a/40 ");
  ui.btnSymbol->setFocus();
  // The second redo key, pressed on a button to show that redo is not tied to the grid.
  Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Names(), "a/40 b/40 ");
}

TEST_F(UndoWindowTest, UndoingBackToTheSavedFramesClearsModifiedAndDisablesSave) {
  Add("a", 40);
  Prompts.SaveAnswers = {Dir.filePath(QStringLiteral("x.cfg"))};
  ASSERT_TRUE(fm->mniSaveAsClick());
  // Taken after saving, so it is the title of an unmodified document and can be compared once the
  // undo returns to that state.
  const QString caption = ShownTitle(*fm);
  EXPECT_FALSE(ui.mniSave->isEnabled());

  ui.Grid->SelectRows(1, 1);
  ui.Grid->setFocus();
  Press(Qt::Key_Delete, {});
  EXPECT_TRUE(ui.mniSave->isEnabled());
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Names(), "a/40 ");
  EXPECT_FALSE(fm->Document().Modified());
  EXPECT_FALSE(ui.mniSave->isEnabled());
  EXPECT_EQ(ShownTitle(*fm), caption);
  // Redoing the deletion moves away from the saved state again, so Save comes back, and with no
  // frames left the duration is 0.
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(ui.mniSave->isEnabled());
  EXPECT_EQ(ui.lblDuration->text(), "0 ms ");
}

TEST_F(UndoWindowTest, TheFramesThatComeBackAreSelectedAndScrolledIntoView) {
  std::vector<TCfg> frames;
  for (int i = 0; i < 60; ++i) frames.push_back({20, "f" + std::to_string(i)});
  fm->Document().ReplaceFrames(TFrameEdit::Paste, 0, 0, frames);
  // Rows 50 to 52 hold f49 to f51, since row 1 is f0.
  ui.Grid->SelectRows(50, 52);
  ui.Grid->GridDelete();
  // Scrolls away from the deleted place, so that seeing the rows later depends on the undo
  // bringing them into view.
  ui.Grid->ScrollToTop();
  // The row just past the last visible one is outside: TopRow() plus VisibleRowCount() is not
  // itself shown.
  const auto shown = [&](int row) {
    return row >= ui.Grid->TopRow() && row < ui.Grid->TopRow() + ui.Grid->VisibleRowCount();
  };

  ui.mniUndoFrames->trigger();
  EXPECT_EQ(ui.Grid->Commands().Top(), 50);
  EXPECT_EQ(ui.Grid->Commands().Bottom(), 52);
  EXPECT_TRUE(shown(50) && shown(52));

  ui.Grid->ScrollToTop();
  ui.mniRedoFrames->trigger();  // the place where they went
  // The three rows are gone again, so the selection is the single row now standing where they
  // began.
  EXPECT_EQ(ui.Grid->Commands().Top(), 50);
  EXPECT_EQ(ui.Grid->Commands().Bottom(), 50);
  EXPECT_TRUE(shown(50));
  // 57 frames of 20 ms are left, 1140 ms, shown with one decimal.
  EXPECT_EQ(ui.lblDuration->text(), "1.1 s ");
}

TEST_F(UndoWindowTest, PlaybackDisablesUndoAndRedo) {
  Add("a", 40);
  Add("b", 40);
  // Leaves one step to undo and one to redo, so both items would be enabled if nothing were
  // playing.
  ui.mniUndoFrames->trigger();
  ui.btnPlay->click();
  EXPECT_FALSE(ui.mniUndoFrames->isEnabled());
  EXPECT_FALSE(ui.mniRedoFrames->isEnabled());
  // The key must be dead as well as the menu item, or frames could change during playback.
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Names(), "a/40 ");
  ui.btnStop->click();
  EXPECT_TRUE(ui.mniUndoFrames->isEnabled());
  EXPECT_TRUE(ui.mniRedoFrames->isEnabled());
}

TEST_F(UndoWindowTest, AFrameTakenBackAndAddedAgainIsUndoneInOneStep) {
  Add("a", 40);
  Add("b", 50);
  ui.Grid->SelectRows(1, 1);
  ui.Grid->setFocus();
  // Return on a row takes its frame out of the list for editing, which is a step of its own until
  // the frame is added again.
  Press(Qt::Key_Return, {});
  EXPECT_EQ(ui.mniUndoFrames->text(), "Undo Take back frame");
  ui.speDelay->SetValue(70);
  ui.btnAdd->click();
  EXPECT_EQ(Names(), "a/70 b/50 ");
  EXPECT_EQ(ui.mniUndoFrames->text(), "Undo Add frame");
  // One undo goes straight back to a/40, not to the list without the frame, and selects the row
  // that was restored.
  ui.mniUndoFrames->trigger();
  EXPECT_EQ(Names(), "a/40 b/50 ");
  EXPECT_EQ(ui.Grid->Commands().Top(), 1);
  EXPECT_EQ(ui.Grid->Commands().Bottom(), 1);
}
