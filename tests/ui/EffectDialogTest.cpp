#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "support/Child.h"
#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/MainWindowFixture.h"
#include "ui/TestFiles.h"
#include "ui/editor/EditPanel.h"
#include "ui/effects/EffectSettings.h"
#include "ui/effects/PaletteEditor.h"
#include "ui/effects/uEffect.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/uMain.h"
#include "ui/widgets/SpinEdit.h"

using namespace gq;

namespace {

std::vector<int> PaletteOf(const TPaletteEditor& editor) {
  std::vector<int> codes;
  for (TSwatch* s : editor.Swatches()) codes.push_back(s->Code());
  return codes;
}

TEffectChoice Choice(TEffectKind kind, std::vector<int> palette = {1, 3, 2, 5, 4, 6}) {
  TEffectChoice choice;
  choice.Kind = kind;
  choice.Options.Palette = std::move(palette);
  choice.Options.Seed = 1;
  return choice;
}

}  // namespace

TEST(EffectDialog, OffersOnlyTheOptionsOfTheChosenEffect) {
  TfmEffect box(20);
  box.show();
  const struct {
    TEffectKind Kind;
    std::vector<const char*> Shown, Hidden;
  } cases[] = {
      {TEffectKind::Cycle,
       {"Palette", "chkReverse", "speDelay"},
       {"chkBounce", "cmbColor", "speWidth", "speSeed", "edCursor"}},
      {TEffectKind::Sweep,
       {"cmbColor", "speWidth", "chkBounce"},
       {"Palette", "chkReverse", "speGap"}},
      {TEffectKind::Type, {"edCursor", "speHold"}, {"Palette", "speWidth"}},
      {TEffectKind::Scroll, {"speWidth", "speGap"}, {"Palette", "cmbColor"}},
      {TEffectKind::Sparkle,
       {"Palette", "speFrames", "speChance", "speSeed"},
       {"chkBounce", "speHold"}},
  };
  for (const auto& c : cases) {
    Child<QComboBox>(box, "cmbEffect")->setCurrentIndex(static_cast<int>(c.Kind));
    for (const char* name : c.Shown)
      EXPECT_TRUE(Child<QWidget>(box, name)->isVisibleTo(&box)) << name;
    for (const char* name : c.Hidden)
      EXPECT_FALSE(Child<QWidget>(box, name)->isVisibleTo(&box)) << name;
  }
}

TEST(EffectDialog, PaletteSwatchesAreAddedRemovedAndMovedByClicks) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Fade, {1, 3}));
  box.SetSource("ab");
  box.show();
  TPaletteEditor& palette = *Child<TPaletteEditor>(box, "Palette");
  QPushButton* remove = Child<QPushButton>(palette, "btnRemove");

  QTest::mouseClick(palette.AddButton(6), Qt::LeftButton);  // after the first, chosen swatch
  EXPECT_EQ(PaletteOf(palette), (std::vector<int>{1, 6, 3}));
  QTest::mouseClick(Child<QPushButton>(palette, "btnRight"), Qt::LeftButton);
  EXPECT_EQ(PaletteOf(palette), (std::vector<int>{1, 3, 6}));
  QTest::mouseClick(palette.Swatches()[0], Qt::LeftButton);
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_EQ(PaletteOf(palette), (std::vector<int>{3, 6}));
  // Already first: nothing moves.
  QTest::mouseClick(Child<QPushButton>(palette, "btnLeft"), Qt::LeftButton);
  EXPECT_EQ(PaletteOf(palette), (std::vector<int>{3, 6}));

  // Every change makes the frames anew: a fade of 3 then 6.
  ASSERT_EQ(box.Frames().size(), 2u);
  EXPECT_EQ(box.Frames()[0].Name, "^3ab");
  EXPECT_EQ(box.Frames()[1].Name, "^6ab");

  // The last colour cannot be removed: an effect needs one.
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_FALSE(remove->isEnabled());
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_EQ(PaletteOf(palette), (std::vector<int>{6}));
}

TEST(EffectDialog, ShowsTheFactsOfTheFramesAndRefusesWhatCannotBeInserted) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Cycle));
  box.SetSource(std::string("\x01Glim\x02mer"));
  // Seven characters in six colours, each with its own code: 7 x 3 bytes.
  const QLabel* frames = Child<QLabel>(box, "lblFrames");
  const QLabel* error = Child<QLabel>(box, "lblError");
  const QPushButton* ok = Child<QPushButton>(box, "btnOK");
  EXPECT_EQ(frames->text(), "6 frames,");
  EXPECT_EQ(Child<QLabel>(box, "lblDuration")->text(), "600 ms,");
  EXPECT_EQ(Child<QLabel>(box, "lblLongest")->text(), "longest name 21 characters");
  EXPECT_TRUE(ok->isEnabled());

  box.SetSource(std::string("\x03"));
  EXPECT_EQ(frames->text(), "0 frames,");
  EXPECT_EQ(error->text(), "the name has no visible character");
  EXPECT_FALSE(ok->isEnabled());

  Child<QComboBox>(box, "cmbEffect")->setCurrentIndex(static_cast<int>(TEffectKind::Type));
  Child<QLineEdit>(box, "edCursor")->setText("_");
  box.SetSource(std::string(255, 'x'));
  EXPECT_EQ(error->text(), "a frame would have 256 characters; a name holds at most 255");
  EXPECT_FALSE(ok->isEnabled());

  // A cursor no script can hold; the same character in the name is left out.
  box.SetSource("a\"b");
  Child<QLineEdit>(box, "edCursor")->setText("\"");
  EXPECT_EQ(error->text(),
            "the cursor cannot be a double quote or a line break, which a script cannot hold");
  EXPECT_FALSE(ok->isEnabled());
  Child<QLineEdit>(box, "edCursor")->setText("");
  EXPECT_TRUE(ok->isEnabled());
  ASSERT_EQ(box.Frames().size(), 2u);
  EXPECT_EQ(box.Frames()[1].Name, "ab");
}

TEST(EffectDialog, PreviewPlaysOnThePreciseTimerAndStopsWhenTheBoxCloses) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Flash));
  box.SetSource("ab");
  box.show();
  TPreviewStrip& strip = *Child<TPreviewStrip>(box, "pnlAnim");
  QTimer& timer = *Child<QTimer>(strip, "tmrAnim");
  const TNamePreview& preview = *Child<TNamePreview>(strip, "imgPreview");
  EXPECT_TRUE(strip.Playing());
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.timerType(), Qt::PreciseTimer);
  EXPECT_EQ(preview.Name(), "ab");
  EXPECT_TRUE(QTest::qWaitFor([&] { return preview.Name() == "^0ab"; }, 2000));

  // A change starts the new frames from the first.
  Child<QComboBox>(box, "cmbColor")->setCurrentIndex(1 + 4);
  EXPECT_EQ(preview.Name(), "ab");
  EXPECT_TRUE(timer.isActive());

  Child<QPushButton>(box, "btnCancel")->click();
  EXPECT_FALSE(box.isVisible());
  EXPECT_FALSE(strip.Playing());
  EXPECT_FALSE(timer.isActive());
}

namespace {

// The window keeps its settings file in the test's folder: the effect's choice is written there.
struct EffectWindowTest : TMainWindowTest {
  void SetUp() override { Open(Dir.filePath("gq.ini")); }
};

}  // namespace

TEST_F(EffectWindowTest, OkInsertsTheFramesBeforeTheSelectedRowAndSelectsThem) {
  Add("A", 40);
  Add("B", 40);
  ui.Grid->SelectRows(2, 2);
  fm->Document().SetModified(false);
  ui.pnlEdit->Editor().SetState({std::string("\x01xy")});

  bool sawPreview = false;
  Prompts.OnDialog = [&](QDialog& dialog) {
    auto& box = dynamic_cast<TfmEffect&>(dialog);
    box.show();
    sawPreview = Child<TPreviewStrip>(box, "pnlAnim")->Playing() &&
                 Child<TNamePreview>(box, "imgSource")->Name() == "^1xy";
    box.SetChoice(Choice(TEffectKind::Fade, {4, 5}));
    Child<QSpinBox>(box, "speDelay")->setValue(50);
    return IDOK;
  };
  QTest::keyClick(fm.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(sawPreview);
  EXPECT_EQ(Names(), "A/40 ^4xy/50 ^5xy/50 B/40 ");
  EXPECT_EQ(ui.Grid->Commands().Top(), 2);
  EXPECT_EQ(ui.Grid->Commands().Bottom(), 3);
  EXPECT_EQ(ui.lblDuration->text(), "180 ms ");
  EXPECT_TRUE(fm->Document().Modified());
  EXPECT_TRUE(ui.mniSave->isEnabled());
  EXPECT_EQ(ui.mniUndoFrames->text(), "Undo Insert effect fade (2 frames)");

  // Into the empty row: appended at the end.
  ui.Grid->SelectRows(5, 5);
  Prompts.OnDialog = [](QDialog&) { return IDOK; };  // the remembered fade of 4 and 5
  ui.mniEffect->trigger();
  EXPECT_EQ(Names(), "A/40 ^4xy/50 ^5xy/50 B/40 ^4xy/50 ^5xy/50 ");
  EXPECT_EQ(ui.Grid->Commands().Top(), 5);
  EXPECT_EQ(ui.Grid->Commands().Bottom(), 6);
}

TEST_F(EffectWindowTest, CancelChangesNothing) {
  Add("A", 40);
  fm->Document().SetModified(false);
  const QByteArray settingsBefore = Slurp(Dir.filePath("gq.ini"));
  Prompts.OnDialog = [](QDialog& dialog) {
    Child<QComboBox>(dialog, "cmbEffect")->setCurrentIndex(2);
    return IDCANCEL;
  };
  fm->mniEffectClick();
  EXPECT_EQ(Names(), "A/40 ");
  EXPECT_FALSE(fm->Document().Modified());
  EXPECT_EQ(Slurp(Dir.filePath("gq.ini")), settingsBefore);
}

TEST_F(EffectWindowTest, TheMenuItemsAreThereAndOffWhilePlaying) {
  EXPECT_EQ(ui.mnuFrames->title(), "Frames");
  EXPECT_EQ(ui.mniEffect->text(), "Effect...");
  EXPECT_EQ(ui.mniEffect->shortcut(), QKeySequence("Ctrl+E"));
  // Below Undo and Redo at the top of the grid's popup.
  EXPECT_EQ(ui.popGrid->actions().value(3), ui.mniEffect);
  const QList<QAction*> bar = fm->menuBar()->actions();
  ASSERT_EQ(bar.size(), 5);
  EXPECT_EQ(bar[2], ui.mnuOptions->menuAction());
  EXPECT_EQ(bar[3], ui.mnuFrames->menuAction());
  EXPECT_EQ(bar[4], ui.mnuHelp->menuAction());

  Add("A", 40);
  ui.btnLoop->setChecked(true);
  ui.pnlAnim->btnPlayClick();
  EXPECT_FALSE(ui.mniEffect->isEnabled());
  EXPECT_FALSE(ui.mnuFrames->menuAction()->isEnabled());
  int opened = 0;
  Prompts.OnDialog = [&](QDialog&) { return ++opened, IDCANCEL; };
  QTest::keyClick(fm.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(opened, 0);
  ui.pnlAnim->btnStopClick();
  EXPECT_TRUE(ui.mniEffect->isEnabled());
}

TEST_F(EffectWindowTest, TheChoiceIsRememberedInItsOwnSection) {
  const QString ini = Dir.filePath("gq.ini");
  Spill(ini, "; mine\r\n[Main]\r\nLoop=0\r\nGameFPS=90\r\n");
  ui.pnlEdit->Editor().SetState({"ab"});
  Prompts.OnDialog = [](QDialog& dialog) {
    auto& box = dynamic_cast<TfmEffect&>(dialog);
    Child<QComboBox>(box, "cmbEffect")->setCurrentIndex(static_cast<int>(TEffectKind::Type));
    Child<QLineEdit>(box, "edCursor")->setText(" ");
    Child<QSpinBox>(box, "speHold")->setValue(700);
    return IDOK;
  };
  fm->mniEffectClick();
  const QByteArray written = Slurp(ini);
  EXPECT_TRUE(written.startsWith(
      "; mine\r\n[Main]\r\nLoop=0\r\nGameFPS=90\r\n[Effects]\r\nEffect=type\r\n"))
      << written.toStdString();
  EXPECT_TRUE(written.contains("\r\nCursor=32\r\n"));

  // The next opening starts from there.
  TEffectChoice seen;
  Prompts.OnDialog = [&](QDialog& dialog) {
    seen = dynamic_cast<TfmEffect&>(dialog).Choice();
    return IDCANCEL;
  };
  fm->mniEffectClick();
  EXPECT_EQ(seen.Kind, TEffectKind::Type);
  EXPECT_EQ(seen.Options.Cursor, std::optional<unsigned char>(' '));
  EXPECT_EQ(seen.Options.Hold, 700);
  EXPECT_EQ(Names(), "a /100 ab /700 ");
}
