/*
 * Checks the frame commands through the whole main window: adding frames from the editor and the
 * delay field, taking one back, changing delays and durations, playing, and starting anew. The
 * fixture's Add fills the editor and the field, and Names lists the frames as "name/delay ", so
 * one string shows order, text and timing together. Modal boxes are played by Prompts.OnDialog,
 * which sets the controls and returns the result the command acts on. Grid rows count from 1 and
 * frames from 0, with an empty row after the last frame.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "support/Child.h"
#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/MainWindowFixture.h"
#include "ui/dialogs/uDelay.h"
#include "ui/dialogs/uDuration.h"
#include "ui/editor/EditPanel.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/uMain.h"
#include "ui/widgets/SpinEdit.h"

using namespace gq;

namespace {

// The main window with the frame commands wired in.
struct FramesWindowTest : TMainWindowTest {};

}  // namespace

TEST_F(FramesWindowTest, AddTakesTheEditorsNameAndTheDelayField) {
  // The bytes 1 and 7 are colour marks in the editor's own form; the document stores them as ^1
  // and ^7.
  Add(std::string("\x01Red\x07X"), 40);
  EXPECT_EQ(Names(), "^1Red^7X/40 ");
  EXPECT_EQ(ui.lblDuration->text(), "40 ms ");
  EXPECT_TRUE(fm->Document().Modified());
  EXPECT_TRUE(ui.btnPlay->isEnabled());
  EXPECT_EQ(ui.Grid->Commands().Top(), 2);
}

TEST_F(FramesWindowTest, EnterInTheDelayFieldAddsWithTheValueHeldInBounds) {
  ui.pnlEdit->Editor().SetState({"a"});
  // Sent by hand after SetState so that the window looks at the new text and enables Add before
  // Enter is pressed.
  emit ui.pnlEdit->EnableAddRequested();
  // The field holds values to 20..60000, and text that is no number gives 20. 2147483648 is one
  // more than a 32-bit int can hold and must end at the upper bound, not wrap to a negative
  // number.
  const struct {
    const char* Typed;
    int Delay;
  } cases[] = {
      {"5", 20},   {"70000", 60000}, {"abc", 20}, {"2147483648", 60000}, {"99999999999", 60000},
      {"333", 333}};
  for (const auto& c : cases) {
    ui.speDelay->setFocus();
    ui.speDelay->SetText(QString::fromLatin1(c.Typed));
    QTest::keyClick(ui.speDelay->Editor(), Qt::Key_Return);
    EXPECT_EQ(fm->Document().Frames().Delay(fm->Document().Frames().CfgCount() - 1), c.Delay)
        << c.Typed;
  }
  ui.pnlEdit->Editor().SetState(
      {std::string("\x03")});  // only a colour mark: Add is disabled, Enter adds nothing
  emit ui.pnlEdit->EnableAddRequested();
  QTest::keyClick(ui.speDelay->Editor(), Qt::Key_Return);
  // One frame for each case and none for the lone colour mark.
  EXPECT_EQ(fm->Document().Frames().CfgCount(), static_cast<int>(std::size(cases)));
}

TEST_F(FramesWindowTest, AddByMouseLeavesTheEditorFocusedWithItsTextSelected) {
  ui.pnlEdit->Editor().SetState({"abc"});
  emit ui.pnlEdit->EnableAddRequested();
  QTest::mouseClick(ui.btnAdd, Qt::LeftButton);
  EXPECT_EQ(Names(), "abc/20 ");
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(ui.pnlEdit));
  // Positions count from 1 and the end lies one past the last character, so 1 to 4 covers "abc".
  EXPECT_EQ(ui.pnlEdit->Editor().SelStart(), 1);
  EXPECT_EQ(ui.pnlEdit->Editor().SelEnd(), 4);
}

TEST_F(FramesWindowTest, TakingAFrameBackPutsItInTheEditorAndTheDelayField) {
  Add("a", 40);
  Add("b", 50);
  // The delay field cannot produce 0, so the delay is set in the document directly.
  fm->Document().EditDelays(TDelayEdit::ModifyDelay, 0, 1, [](TFrameList& cfgs) {
    cfgs.SetDelay(0, 0);
    return true;
  });  // as a script can give
  ui.Grid->SelectRows(1, 1);
  QTest::keyClick(ui.Grid, Qt::Key_Return);
  EXPECT_EQ(fm->EditText(), "a");
  EXPECT_EQ(ui.pnlEdit->Editor().SelStart(), 1);  // all of it selected
  EXPECT_EQ(ui.pnlEdit->Editor().SelEnd(), 2);
  EXPECT_EQ(ui.speDelay->Text(), "20");
  EXPECT_EQ(Names(), "b/50 ");
  EXPECT_EQ(ui.Grid->Commands().Top(), 1);
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(ui.pnlEdit));
  EXPECT_EQ(ui.lblDuration->text(), "50 ms ");
  // Top stayed at row 1 when the frame was taken out, so Add puts it before "b" again.
  ui.btnAdd->click();  // back in its place, now with the minimum delay
  EXPECT_EQ(Names(), "a/20 b/50 ");
}

TEST_F(FramesWindowTest, ModifyDelayAppliesTheChosenRowToTheSelectedFrames) {
  Add("a", 25);
  Add("b", 35);
  Add("c", 40);
  ui.Grid->SelectRows(1, 2);
  Prompts.OnDialog = [](QDialog& d) {
    Child<QLineEdit>(d, "edMultiply")->setText("1,5");
    return int(DelayMultiply);
  };
  fm->Document().SetModified(false);
  // Lets the popup bring its items up to date for the selection; trigger() does nothing on a
  // disabled action.
  ui.Grid->popGridPopup();  // as the menu opens
  ui.mniDelay->trigger();
  // Halves round to the even number: 25 x 1.5 = 37.5 gives 38, while 35 x 1.5 = 52.5 gives 52. The
  // comma was read as a decimal point. Frame "c" lies outside the selection.
  EXPECT_EQ(Names(), "a/38 b/52 c/40 ");
  EXPECT_EQ(ui.lblDuration->text(), "130 ms ");
  EXPECT_TRUE(fm->Document().Modified());

  Prompts.OnDialog = [](QDialog&) { return IDCANCEL; };
  fm->Document().SetModified(false);
  fm->mniDelayClick();
  EXPECT_EQ(Names(), "a/38 b/52 c/40 ");
  EXPECT_FALSE(fm->Document().Modified());

  // The cancelled box left no undo step, so the multiplication is still the one on top.
  EXPECT_EQ(ui.mniUndoFrames->text(), "Undo Modify delay of 2 frames");
  ui.mniUndoFrames->trigger();
  EXPECT_EQ(Names(), "a/25 b/35 c/40 ");
}

TEST_F(FramesWindowTest, NewDurationOpensOnTheSelectionsTotalAndScalesIt) {
  for (const char* n : {"a", "b", "c"}) Add(n, 40);
  ui.Grid->SelectRows(1, 4);  // the empty row is not counted
  int shown = 0;
  Prompts.OnDialog = [&shown](QDialog& d) {
    shown = static_cast<TfmDuration&>(d).Duration();
    Child<TSpinEdit>(d, "speDuration")->SetValue(100);
    return IDOK;
  };
  fm->mniDurationClick();
  EXPECT_EQ(shown, 120);
  // Each delay is scaled by 100/120 and rounded by itself: 33.3 becomes 33, and the sum is 99, not
  // the 100 asked for.
  EXPECT_EQ(Names(), "a/33 b/33 c/33 ");
  EXPECT_EQ(ui.lblDuration->text(), "99 ms ");
}

TEST_F(FramesWindowTest, NewDurationPastTheUpperBoundScalesToTheUpperBound) {
  for (const char* n : {"a", "b", "c"}) Add(n, 40);
  ui.Grid->SelectRows(1, 3);
  Prompts.OnDialog = [](QDialog& d) {
    Child<TSpinEdit>(d, "speDuration")->SetText("99999999999");
    return IDOK;
  };
  fm->mniDurationClick();
  // The delay field's limit of 60000 does not apply to scaled delays.
  EXPECT_EQ(Names(), "a/1200000 b/1200000 c/1200000 ");  // 3600000 ms shared by three
}

TEST_F(FramesWindowTest, NewDurationOverFramesOfDelayZeroReportsTheDivision) {
  Add("a", 40);
  Add("b", 40);
  fm->Document().EditDelays(TDelayEdit::ModifyDelay, 0, 1, [](TFrameList& cfgs) {
    cfgs.SetDelay(0, 0);
    return true;
  });
  fm->Document().EditDelays(TDelayEdit::ModifyDelay, 1, 1, [](TFrameList& cfgs) {
    cfgs.SetDelay(1, 0);
    return true;
  });
  fm->Document().SetModified(false);
  ui.Grid->SelectRows(1, 2);
  int shown = 0;
  Prompts.OnDialog = [&shown](QDialog& d) {
    shown = static_cast<TfmDuration&>(d).Duration();
    return IDOK;
  };
  fm->mniDurationClick();
  EXPECT_EQ(shown, 40);  // N x the minimum
  // Scaling divides by the real total, which is 0 here although the box showed 40. The error must
  // leave the delays and the change mark alone.
  ASSERT_EQ(Prompts.Messages.size(), 1u);
  EXPECT_EQ(Prompts.Messages[0].Text, "Floating point division by zero.");
  EXPECT_EQ(Prompts.Messages[0].Icon, TMsgIcon::Error);
  EXPECT_EQ(Names(), "a/0 b/0 ");
  EXPECT_FALSE(fm->Document().Modified());
}

TEST_F(FramesWindowTest, PlayDisablesTheWindowAndStopGivesItBackWithTheEditorFocused) {
  Add("a", 40);
  Add("b", 40);
  ui.Grid->SelectRows(1, 1);
  ui.btnLoop->setChecked(true);
  ui.btnPlay->click();
  EXPECT_TRUE(ui.tmrAnim->isActive());
  EXPECT_FALSE(ui.Grid->isEnabled());
  EXPECT_FALSE(ui.speDelay->isEnabled());
  EXPECT_FALSE(ui.mnuFile->menuAction()->isEnabled());
  EXPECT_TRUE(ui.btnStop->isEnabled());
  EXPECT_TRUE(ui.btnLoop->isEnabled());
  // The menus' shortcuts are out of reach too: nothing may change the frames while they play.
  QTest::keyClick(fm.get(), Qt::Key_O, Qt::ControlModifier);
  // The frames are unsaved, so a New that got through would ask a question with no answer queued
  // and fail the test.
  QTest::keyClick(fm.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(Prompts.OpenDialogs.empty());
  EXPECT_EQ(fm->Document().Frames().CfgCount(), 2);
  // One step is played by hand, so the test need not wait for the timer.
  ui.pnlAnim->tmrAnimTimer();
  ui.btnStop->click();
  EXPECT_FALSE(ui.tmrAnim->isActive());
  EXPECT_TRUE(ui.Grid->isEnabled());
  EXPECT_TRUE(ui.mnuFile->menuAction()->isEnabled());
  EXPECT_TRUE(ui.btnPlay->isEnabled());
  EXPECT_FALSE(ui.btnStop->isEnabled());
  EXPECT_TRUE(ui.btnAdd->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(ui.pnlEdit));
}

TEST_F(FramesWindowTest, NewEmptiesTheGridAndKeepsTheFrameClipboard) {
  Add("a", 40);
  ui.Grid->SelectRows(1, 1);
  ui.Grid->GridCopy();
  Prompts.Answers.push_back(IDNO);
  fm->mniNewClick();
  // Row 0 and the empty row are what remains without frames.
  EXPECT_EQ(ui.Grid->Commands().RowCount(), 2);
  EXPECT_EQ(ui.Grid->Commands().Top(), 1);
  ui.Grid->GridPaste();
  EXPECT_EQ(Names(), "a/40 ");
}
