/*
 * Tests the effect box in two settings: alone, worked through its widgets, and opened from the
 * main window, where a handler in Prompts plays the user and returns the button pressed. A choice
 * and a source name go in, a change makes the frames anew, and the labels, the OK button and
 * Frames() can be read straight after. In the window, IDOK inserts the frames into the document
 * and keeps the choice in the settings file, while IDCANCEL leaves both as they were. Widgets are
 * found by object name, so renaming one breaks the tests that look for it. Visibility is asked
 * relative to the box, which gives an answer even when the box was not shown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "script/ConsoleLimit.h"
#include "support/Child.h"
#include "support/SystemText.h"
#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/MainWindowFixture.h"
#include "ui/ProgressWatch.h"
#include "ui/TestFiles.h"
#include "ui/editor/EditPanel.h"
#include "ui/effects/EffectSettings.h"
#include "ui/effects/PaletteEditor.h"
#include "ui/effects/uEffect.h"
#include "ui/effects/uPresetName.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/uMain.h"
#include "ui/widgets/SpinEdit.h"

using namespace gq;

namespace {

// Reads the swatches the editor lists, in palette order; ShownSwatches reads what is on the
// screen, and the two can disagree if a removed swatch stays visible.
std::vector<int> PaletteOf(const TPaletteEditor& editor) {
  std::vector<int> codes;
  for (TSwatch* s : editor.Swatches()) codes.push_back(s->Code());
  return codes;
}

// Kind is set before Options() is touched, because each effect has its own options and Options()
// gives those of the current kind. The fixed seed keeps the frames of chance effects the same from
// run to run.
TEffectChoice Choice(TEffectKind kind, std::vector<int> palette = {1, 3, 2, 5, 4, 6}) {
  TEffectChoice choice;
  choice.Kind = kind;
  choice.Options().Palette = std::move(palette);
  choice.Options().Seed = 1;
  return choice;
}

// The swatches the row shows, in order on the screen, whichever widgets they are.
std::vector<int> ShownSwatches(const TPaletteEditor& editor, const QWidget& box) {
  // Searches the child widgets instead of asking Swatches(), so a leftover widget the editor has
  // dropped from its list would still be found.
  std::vector<std::pair<QPoint, int>> shown;
  for (TSwatch* s : editor.findChildren<TSwatch*>())
    if (s->objectName().startsWith("swatch") && s->isVisibleTo(&box))
      shown.push_back({s->mapTo(&box, QPoint(0, 0)), s->Code()});
  // By row first, then by column, since the palette can wrap: a swatch at x 40, y 0 comes before
  // one at x 0, y 20.
  std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
    return std::pair(a.first.y(), a.first.x()) < std::pair(b.first.y(), b.first.x());
  });
  std::vector<int> codes;
  for (const auto& [at, code] : shown) codes.push_back(code);
  return codes;
}

// Chooses an effect in the box's list, where the presets come first.
void ChooseEffect(QWidget& box, TEffectKind kind) {
  auto* list = Child<QComboBox>(box, "cmbEffect");
  // Presets and a separator stand above the effects, so the row is not the kind's number. It is
  // looked up by the kind stored with the item; -1 would mean that the effect is not listed.
  const int index = list->findData(static_cast<int>(kind));
  ASSERT_GE(index, 0);
  list->setCurrentIndex(index);
}

// Types into a number field and leaves it, as Tab would.
void TypeAndLeave(QSpinBox& field, const QString& text) {
  // Selecting everything first makes the typed text replace the old value instead of joining it.
  field.selectAll();
  QTest::keyClicks(&field, text);
  // The event is sent by hand, so the field takes its text as on a real leave even when the box is
  // not the active window.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&field, &out);
}

}  // namespace

TEST(EffectDialog, OffersOnlyTheOptionsOfTheChosenEffect) {
  TfmEffect box(20);
  box.show();
  // Shown and Hidden are samples for each effect, not complete lists: a widget named in neither is
  // not checked.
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
  // One box goes through all the cases, so a change of effect must also hide what the one before
  // it showed, as the Palette of cycle goes when sweep is chosen.
  for (const auto& c : cases) {
    ChooseEffect(box, c.Kind);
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
  // The swatch just added is now the chosen one, so it is the 6 that moves right, past the 3.
  QTest::mouseClick(Child<QPushButton>(palette, "btnRight"), Qt::LeftButton);
  EXPECT_EQ(PaletteOf(palette), (std::vector<int>{1, 3, 6}));
  QTest::mouseClick(palette.Swatches()[0], Qt::LeftButton);
  // With the 1 gone the choice passes to the 3 that takes its place, which is what the next two
  // clicks on other buttons act upon.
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
  // A click on the disabled button must do nothing, or the palette would end up empty.
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_EQ(PaletteOf(palette), (std::vector<int>{6}));
}

TEST(EffectDialog, ShowsTheFactsOfTheFramesAndRefusesWhatCannotBeInserted) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Cycle));
  // Bytes 1 and 2 are colours inside the name, not characters: nine bytes, seven characters.
  box.SetSource(std::string("\x01Glim\x02mer"));
  // Seven characters in six colours, each with its own code: 7 x 3 bytes.
  const QLabel* frames = Child<QLabel>(box, "lblFrames");
  const QLabel* error = Child<QLabel>(box, "lblError");
  const QPushButton* ok = Child<QPushButton>(box, "btnOK");
  EXPECT_EQ(frames->text(), "6 frames,");
  const QLabel* longest = Child<QLabel>(box, "lblLongest");
  // Six frames at 100 ms, the delay of a choice that sets none.
  EXPECT_EQ(Child<QLabel>(box, "lblDuration")->text(), "600 ms");
  EXPECT_EQ(longest->text(), "longest name 7 characters (21 bytes in caret codes)");
  EXPECT_TRUE(longest->isVisibleTo(&box));
  EXPECT_TRUE(ok->isEnabled());

  // The limit a name is held to counts characters, not the codes between them.
  box.SetChoice(Choice(TEffectKind::Cycle, {1, 2}));
  // With two colours in turn no neighbours share one, so each character carries its own code: 255
  // x 3 = 765 bytes, yet the name is accepted.
  box.SetSource(std::string(255, 'x'));
  EXPECT_EQ(longest->text(), "longest name 255 characters (765 bytes in caret codes)");

  // A colour byte alone: a source that is not empty but has nothing to show.
  box.SetSource(std::string("\x03"));
  EXPECT_EQ(frames->text(), "0 frames,");
  EXPECT_EQ(error->text(), "the name has no visible character");
  EXPECT_FALSE(longest->isVisibleTo(&box));
  EXPECT_FALSE(ok->isEnabled());

  ChooseEffect(box, TEffectKind::Type);
  // The cursor counts as a character of the frame: 255 of the name and 1 more make 256.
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
  // An emptied field means no cursor, so the refusal ends. The quote is dropped from the name too,
  // and typing the remaining ab takes two frames.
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
  // Waiting runs the event loop, without which the timer could not fire. The flash goes from the
  // plain name to its colour, 0 by default.
  EXPECT_TRUE(QTest::qWaitFor([&] { return preview.Name() == "^0ab"; }, 2000));

  // A change starts the new frames from the first.
  Child<QComboBox>(box, "cmbColor")->setCurrentIndex(1 + 4);
  // Read before the event loop runs again, so no tick can have moved the strip on: this is the new
  // first frame.
  EXPECT_EQ(preview.Name(), "ab");
  EXPECT_TRUE(timer.isActive());

  // The box still exists after closing, so a timer left running would go on playing in a hidden
  // window.
  Child<QPushButton>(box, "btnCancel")->click();
  EXPECT_FALSE(box.isVisible());
  EXPECT_FALSE(strip.Playing());
  EXPECT_FALSE(timer.isActive());
}

// Thousands of sparkle frames take a while: the box shows their progress over itself, and Cancel
// leaves it with no frames and says why; the next change makes them again.
TEST(EffectDialog, ALongEffectShowsItsProgressAndCancelLeavesNoFrames) {
  const TProgressAtOnce atOnce;
  TfmEffect box(20);
  box.SetSource(std::string("\x01") + std::string(200, 'W'));
  box.show();
  TEffectChoice choice = Choice(TEffectKind::Sparkle);
  // The count is set while the choice is still outside the box, so that the long run starts just
  // once, in SetChoice below.
  choice.Options().Frames = 3000;
  const QLabel& error = *Child<QLabel>(box, "lblError");
  const QPushButton& ok = *Child<QPushButton>(box, "btnOK");
  {
    // With true the watch cancels at its first look, hence exactly one look. The block ends this
    // watch before the next one begins.
    TProgressWatch watch(box, *Child<QLabel>(box, "lblFrames"), true);
    // The call comes back when the making has ended, finished or cancelled, so everything after it
    // can be checked without waiting.
    box.SetChoice(choice);
    EXPECT_EQ(watch.Seen.Looks, 1);
    EXPECT_EQ(watch.Seen.Label, "Making the frames...");
    EXPECT_TRUE(watch.Seen.WindowModal);
    EXPECT_TRUE(watch.Seen.OverWindow);
    EXPECT_TRUE(watch.Seen.Busy);
  }
  EXPECT_TRUE(box.Frames().empty());
  EXPECT_TRUE(error.isVisibleTo(&box));
  EXPECT_EQ(error.text(), "stopped before all the frames were made");
  EXPECT_FALSE(ok.isEnabled());
  // Override cursors are stacked for the whole application; one left behind by the cancelled run
  // would stay over all its windows.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(box.findChild<QProgressDialog*>(), nullptr);

  {
    TProgressWatch watch(box, *Child<QLabel>(box, "lblFrames"), false);
    // One less than before, because setting a spin box to the value it already has signals no
    // change and would make no frames.
    Child<QSpinBox>(box, "speFrames")->setValue(2999);
    EXPECT_GE(watch.Seen.Looks, 1);
  }
  EXPECT_EQ(box.Frames().size(), 2999u);
  EXPECT_FALSE(error.isVisibleTo(&box));
  EXPECT_TRUE(ok.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

namespace {

// The window keeps its settings file in the test's folder: the effect's choice is written there.
struct EffectWindowTest : TMainWindowTest {
  void SetUp() override { Open(Dir.filePath("gq.ini")); }
  TDocument& Doc() { return fm->Document(); }
};

}  // namespace

TEST_F(EffectWindowTest, OkInsertsTheFramesBeforeTheSelectedRowAndSelectsThem) {
  Add("A", 40);
  Add("B", 40);
  ui.Grid->SelectRows(2, 2);
  // The two Adds marked the document; the mark is taken off so that the check further down sees
  // the one set by the insert.
  fm->Document().SetModified(false);
  ui.pnlEdit->Editor().SetState({std::string("\x01xy")});

  bool sawPreview = false;
  // Runs when the window opens the box, which by then holds the editor's name as its source. Its
  // findings go out by reference, to be checked after the box is done with.
  Prompts.OnDialog = [&](QDialog& dialog) {
    auto& box = dynamic_cast<TfmEffect&>(dialog);
    box.show();
    sawPreview = Child<TPreviewStrip>(box, "pnlAnim")->Playing() &&
                 Child<TNamePreview>(box, "imgSource")->Name() == "^1xy";
    // The choice replaces all the options, so the delay has to be typed after it, or 50 would be
    // lost.
    box.SetChoice(Choice(TEffectKind::Fade, {4, 5}));
    Child<QSpinBox>(box, "speDelay")->setValue(50);
    return IDOK;
  };
  QTest::keyClick(fm.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(sawPreview);
  EXPECT_EQ(Names(), "A/40 ^4xy/50 ^5xy/50 B/40 ");
  EXPECT_EQ(ui.Grid->Commands().Top(), 2);
  EXPECT_EQ(ui.Grid->Commands().Bottom(), 3);
  // 40 + 50 + 50 + 40 = 180.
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
  // Compared byte for byte afterwards, since a choice remembered in spite of Cancel would show in
  // this file.
  const QByteArray settingsBefore = Slurp(Dir.filePath("gq.ini"));
  Prompts.OnDialog = [](QDialog& dialog) {
    // Something is changed before cancelling, so that there is a choice to throw away.
    ChooseEffect(dialog, TEffectKind::Fade);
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
  // With Loop on, the single 40 ms frame does not bring the playing to its end before the checks
  // are made.
  ui.btnLoop->setChecked(true);
  ui.pnlAnim->btnPlayClick();
  EXPECT_FALSE(ui.mniEffect->isEnabled());
  EXPECT_FALSE(ui.mnuFrames->menuAction()->isEnabled());
  int opened = 0;
  Prompts.OnDialog = [&](QDialog&) { return ++opened, IDCANCEL; };
  // The key is tried as well as the item: the shortcut must be dead while playing, and opened
  // counts any box that appears.
  QTest::keyClick(fm.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(opened, 0);
  ui.pnlAnim->btnStopClick();
  EXPECT_TRUE(ui.mniEffect->isEnabled());
}

TEST_F(EffectWindowTest, TheChoiceIsRememberedInItsOwnSection) {
  const QString ini = Dir.filePath("gq.ini");
  // Lines of the user's own, a comment and a section the effects do not use. Writing the choice
  // must keep them as they are and put its section after them.
  Spill(ini, "; mine\r\n[Main]\r\nLoop=0\r\nGameFPS=90\r\n");
  ui.pnlEdit->Editor().SetState({"ab"});
  Prompts.OnDialog = [](QDialog& dialog) {
    auto& box = dynamic_cast<TfmEffect&>(dialog);
    ChooseEffect(box, TEffectKind::Type);
    // A blank is a real cursor, different from the empty field that means none.
    Child<QLineEdit>(box, "edCursor")->setText(" ");
    Child<QSpinBox>(box, "speHold")->setValue(700);
    return IDOK;
  };
  fm->mniEffectClick();
  const QByteArray written = Slurp(ini);
  EXPECT_TRUE(written.startsWith(
      "; mine\r\n[Main]\r\nLoop=0\r\nGameFPS=90\r\n[Effects]\r\nEffect=type\r\n"))
      << written.toStdString();
  // The cursor is kept as the number of its character, 32 for a space, so the blank cannot be lost
  // at the end of a line.
  EXPECT_TRUE(written.contains("\r\nTypeCursor=32\r\n"));

  // The next opening starts from there.
  TEffectChoice seen;
  // This time the box is left untouched and cancelled: what it holds comes from the file, and the
  // document gains nothing more.
  Prompts.OnDialog = [&](QDialog& dialog) {
    seen = dynamic_cast<TfmEffect&>(dialog).Choice();
    return IDCANCEL;
  };
  fm->mniEffectClick();
  EXPECT_EQ(seen.Kind, TEffectKind::Type);
  EXPECT_EQ(seen.Options().Cursor, std::optional<unsigned char>(' '));
  EXPECT_EQ(seen.Options().Hold, 700);
  // The frames of the first opening: a with the cursor for the usual 100 ms, then the whole name
  // held for 700.
  EXPECT_EQ(Names(), "a /100 ab /700 ");
}

TEST(EffectDialog, ThePaletteRowShowsExactlyThePaletteAndKeepsTheBoxWidth) {
  // A remembered palette replaces the one the box was made with.
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Cycle, {1, 3, 2}));
  box.SetSource("ab");
  box.show();
  TPaletteEditor& palette = *Child<TPaletteEditor>(box, "Palette");
  EXPECT_EQ(ShownSwatches(palette, box), (std::vector<int>{1, 3, 2}));

  box.SetChoice(Choice(TEffectKind::Cycle));
  // Chooses the 5, fourth of 1, 3, 2, 5, 4, 6. After a removal the choice stays at that place, so
  // the clicks take the 5, then the 4, then the 6, as the table below expects.
  QTest::mouseClick(palette.Swatches()[3], Qt::LeftButton);
  QPushButton* remove = Child<QPushButton>(palette, "btnRemove");
  const std::vector<int> after[] = {{1, 3, 2, 4, 6}, {1, 3, 2, 6}, {1, 3, 2}};
  for (const std::vector<int>& expected : after) {
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(ShownSwatches(palette, box), expected);
    EXPECT_EQ(palette.Palette(), expected);
    // One tab stop in the row: the chosen swatch.
    int stops = 0;
    // Tab should enter the row once, with the arrows moving inside it; a hidden swatch or one out
    // of the Tab order does not count.
    for (TSwatch* s : palette.findChildren<TSwatch*>())
      if (s->isVisibleTo(&box) && (s->focusPolicy() & Qt::TabFocus)) ++stops;
    EXPECT_EQ(stops, 1);
  }

  // At most 32 colours; the row wraps, so the box is no wider for them.
  const int width = box.width();
  box.SetChoice(Choice(TEffectKind::Cycle, std::vector<int>(32, 4)));
  // Lets the layout settle after the palette has grown; measured earlier, the width could still be
  // the old one.
  QApplication::processEvents();
  EXPECT_EQ(ShownSwatches(palette, box).size(), 32u);
  EXPECT_EQ(box.width(), width);
  EXPECT_FALSE(palette.AddButton(5)->isEnabled());
  // Clicked although it is off: the 33rd colour must not get in by this way either.
  QTest::mouseClick(palette.AddButton(5), Qt::LeftButton);
  EXPECT_EQ(palette.Palette().size(), 32u);
}

TEST(EffectDialog, ThePaletteAnswersTheKeyboardOnTheChosenSwatch) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Fade, {1, 3}));
  box.SetSource("ab");
  box.show();
  TPaletteEditor& palette = *Child<TPaletteEditor>(box, "Palette");
  // The arrow moves the choice and leaves the palette as it is.
  QTest::keyClick(palette.Swatches()[0], Qt::Key_Right);
  EXPECT_EQ(palette.Chosen(), 1);
  // A digit adds that colour after the chosen swatch and chooses it: the choice was at place 1, so
  // the 5 goes to place 2.
  QTest::keyClick(palette.Swatches()[1], Qt::Key_5);
  EXPECT_EQ(palette.Palette(), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(palette.Chosen(), 2);
  QTest::keyClick(palette.Swatches()[2], Qt::Key_Delete);
  EXPECT_EQ(palette.Palette(), (std::vector<int>{1, 3}));
  EXPECT_EQ(box.Frames().size(), 2u);
}

TEST(EffectDialog, EachEffectKeepsItsOwnOptions) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Sweep));
  box.SetSource("abcdef");
  auto* width = Child<QSpinBox>(box, "speWidth");
  auto* color = Child<QComboBox>(box, "cmbColor");
  width->setValue(3);
  color->setCurrentIndex(1 + 4);

  ChooseEffect(box, TEffectKind::Scroll);
  // Scroll shares the field but not the 3 typed for sweep. With no width set, the field says what
  // the default stands for.
  EXPECT_EQ(width->text(), "whole name");
  ASSERT_FALSE(box.Frames().empty());
  EXPECT_EQ(box.Frames()[0].Name, "abcdef");
  ChooseEffect(box, TEffectKind::Flash);
  // Index 0 is the default entry, not the 4 picked for sweep.
  EXPECT_EQ(color->currentIndex(), 0);
  EXPECT_EQ(box.Frames()[1].Name, "^0abcdef");
  // Going back must bring the 3 and the 4 back, which shows they were kept and not just cleared
  // from view.
  ChooseEffect(box, TEffectKind::Sweep);
  EXPECT_EQ(width->value(), 3);
  EXPECT_EQ(color->currentIndex(), 1 + 4);

  // The settings file keeps them apart too.
  QTemporaryDir dir;
  const QString ini = dir.filePath("gq.ini");
  Spill(ini, "[Main]\r\nLoop=1\r\n");
  // The write adds to a file that already has another section, and the read below starts from the
  // file alone.
  ASSERT_TRUE(WriteEffectChoice(ini, box.Choice()));
  const TEffectChoice back = ReadEffectChoice(ini);
  EXPECT_EQ(back.Kind, TEffectKind::Sweep);
  EXPECT_EQ(back.Of(TEffectKind::Sweep).Width, std::optional<int>(3));
  EXPECT_EQ(back.Of(TEffectKind::Sweep).Color, std::optional<int>(4));
  EXPECT_EQ(back.Of(TEffectKind::Scroll).Width, std::nullopt);
  EXPECT_EQ(back.Of(TEffectKind::Flash).Color, std::nullopt);
  const QByteArray written = Slurp(ini);
  EXPECT_TRUE(written.contains("\r\nSweepWidth=3\r\n")) << written.toStdString();
  // A width left at its default is written with no value, which reads back as not set instead of
  // as a number.
  EXPECT_TRUE(written.contains("\r\nScrollWidth=\r\n")) << written.toStdString();

  // A file from before keeps its options for the effect it names, and only for that one.
  Spill(ini, "[Effects]\r\nEffect=sweep\r\nWidth=3\r\nColor=4\r\nDelay=250\r\n");
  const TEffectChoice old = ReadEffectChoice(ini);
  EXPECT_EQ(old.Of(TEffectKind::Sweep).Width, std::optional<int>(3));
  EXPECT_EQ(old.Of(TEffectKind::Sweep).Delay, 250);
  EXPECT_EQ(old.Of(TEffectKind::Scroll).Width, std::nullopt);
  EXPECT_EQ(old.Of(TEffectKind::Flash).Color, std::nullopt);
}

TEST(EffectDialog, NumberFieldsHoldAndRefuseAsTheCommandLineDoes) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Flash));
  box.SetSource("ab");
  const QLabel* error = Child<QLabel>(box, "lblError");
  const QPushButton* ok = Child<QPushButton>(box, "btnOK");
  auto* delay = Child<QSpinBox>(box, "speDelay");

  // Delays are held within 20 and 60000 ms, however many digits are typed.
  const struct {
    const char* Typed;
    const char* Shown;
    int Delay;
  } delays[] = {{"5", "20 ms", 20}, {"999999", "60000 ms", 60000}, {"250", "250 ms", 250}};
  // The value is corrected when the field is left: 5 rises to 20 and 999999 falls to 60000. The
  // frames are checked too, so a field that shows one number and passes on another would fail.
  for (const auto& c : delays) {
    TypeAndLeave(*delay, c.Typed);
    EXPECT_EQ(delay->text(), c.Shown) << c.Typed;
    // A flash has two frames; the ASSERT keeps the next line from reading an empty list.
    ASSERT_EQ(box.Frames().size(), 2u) << c.Typed;
    EXPECT_EQ(box.Frames()[0].Delay, c.Delay) << c.Typed;
  }

  // The other numbers are refused beyond their bounds, with the command line's words; the field
  // keeps what was typed.
  const struct {
    TEffectKind Kind;
    const char* Field;
    const char* Typed;
    const char* Error;
  } refused[] = {
      {TEffectKind::Sparkle, "speFrames", "100001",
       "frames must be a whole number from 1 to 100000, not \"100001\""},
      {TEffectKind::Sparkle, "speFrames", "0",
       "frames must be a whole number from 1 to 100000, not \"0\""},
      {TEffectKind::Scroll, "speGap", "256",
       "gap must be a whole number from 0 to 255, not \"256\""},
      {TEffectKind::Scroll, "speWidth", "300",
       "a frame would have 300 characters; a name holds at most 255"},
  };
  for (const auto& c : refused) {
    ChooseEffect(box, c.Kind);
    auto* field = Child<QSpinBox>(box, c.Field);
    TypeAndLeave(*field, c.Typed);
    EXPECT_EQ(field->text(), c.Typed) << c.Field;
    // For speWidth it is not the number that is refused but the frame it leads to, 300 characters
    // against the 255 a name may hold.
    EXPECT_EQ(error->text(), c.Error) << c.Field;
    EXPECT_FALSE(ok->isEnabled()) << c.Field;
    // A fresh choice, so that a refused number does not stay behind in the options of the next
    // case.
    box.SetChoice(Choice(TEffectKind::Flash));
  }
  // What the command line takes, the box takes.
  box.SetSource("a");
  ChooseEffect(box, TEffectKind::Sparkle);
  TypeAndLeave(*Child<QSpinBox>(box, "speFrames"), "20000");
  EXPECT_EQ(box.Frames().size(), 20000u);
  // The arrows step within the bounds.
  auto* gap = Child<QSpinBox>(box, "speGap");
  ChooseEffect(box, TEffectKind::Scroll);
  TypeAndLeave(*gap, "300");
  // A step from a value out of bounds lands on the bound, 255, and not on 299.
  gap->stepDown();
  EXPECT_EQ(gap->value(), 255);
  gap->stepUp();
  EXPECT_EQ(gap->value(), 255);
  EXPECT_TRUE(ok->isEnabled());
}

TEST(EffectDialog, SaysSoWhenEveryFrameLooksTheSame) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Sweep));
  box.SetSource("Glimmer");
  const QLabel* warning = Child<QLabel>(box, "lblWarning");
  auto* color = Child<QComboBox>(box, "cmbColor");
  // The default highlight differs from a white name.
  EXPECT_EQ(color->itemText(0), "default (3)");
  EXPECT_FALSE(warning->isVisibleTo(&box));
  // One letter at a time is lit in colour 3, and the code 7 after it returns to white for the rest
  // of the name.
  EXPECT_EQ(box.Frames()[0].Name, "^3G^7limmer");

  // Colour 7, the white the name already has, so the highlight cannot be seen.
  color->setCurrentIndex(1 + 7);
  EXPECT_TRUE(warning->isVisibleTo(&box));
  EXPECT_EQ(warning->text(), "every frame looks the same: the name will not change");
  // A warning, unlike an error, leaves OK on, and the seven frames, one a letter, are still made.
  EXPECT_TRUE(Child<QPushButton>(box, "btnOK")->isEnabled());
  EXPECT_EQ(box.Frames().size(), 7u);
}

TEST(EffectDialog, BehavesAsADialogOfFixedSizeWithTabsTopToBottom) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Cycle));
  box.SetSource("ab");
  box.show();
  EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(box.windowFlags() & Qt::CustomizeWindowHint);
  // Equal least and greatest sizes are what keeps the user from resizing the box.
  EXPECT_EQ(box.minimumSize(), box.maximumSize());

  box.activateWindow();
  // Keyboard focus moves between widgets in an active window, so without this the walk below could
  // not start.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  Child<QComboBox>(box, "cmbEffect")->setFocus(Qt::TabFocusReason);
  QStringList order;
  int top = 0;
  // A bound for the walk: if Tab went round without reaching btnOK, the loop would still end and
  // the last check would fail.
  for (int i = 0; i < 20; ++i) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    // Some widgets hand their focus to another one; the walk records the widget that stands for
    // the stop.
    QWidget* control = focused->focusProxy() ? focused->focusProxy() : focused;
    // A spin box is typed into through a line edit inside it. Where that one holds the focus, the
    // spin box is recorded, as it has the name the test expects.
    if (qobject_cast<QLineEdit*>(control) && qobject_cast<QSpinBox*>(control->parentWidget()))
      control = control->parentWidget();
    order << control->objectName();
    const int y = control->mapTo(&box, QPoint(0, 0)).y();
    // Equal heights pass, since controls side by side share a row; a step back up fails and prints
    // the stops so far.
    EXPECT_GE(y, top) << order.join(' ').toStdString();
    top = y;
    if (control->objectName() == "btnOK") break;
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  // The palette row gives a single swatch, swatch0, and then its buttons.
  EXPECT_EQ(order.mid(0, 8), QStringList({"cmbEffect", "swatch0", "btnRight", "btnRemove",
                                          "chkReverse", "speRounds", "speHoldEach", "speDelay"}));
  EXPECT_EQ(order.last(), "btnOK");
}

namespace {

QStringList ItemTexts(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

// The box's frames as "name/delay " each.
std::string FrameNames(const TfmEffect& box) {
  std::string s;
  for (const TCfg& c : box.Frames()) s += c.Name + "/" + std::to_string(c.Delay) + " ";
  return s;
}

}  // namespace

TEST(EffectDialog, StepsPlayOneAfterAnotherAndAreOrderedInTheirList) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Fade, {4, 5}));
  box.SetSource("ab");
  box.show();
  auto* steps = Child<QListWidget>(box, "lstSteps");
  auto* remove = Child<QPushButton>(box, "btnRemoveStep");
  auto* up = Child<QPushButton>(box, "btnStepUp");
  auto* down = Child<QPushButton>(box, "btnStepDown");
  EXPECT_EQ(ItemTexts(*steps), QStringList({"1. fade"}));
  EXPECT_FALSE(remove->isEnabled());
  EXPECT_EQ(Child<QPushButton>(box, "btnThen")->text(), "Then...");

  // The next step starts as a copy of the chosen one, to be made another effect.
  Child<QPushButton>(box, "btnThen")->click();
  // The new step is chosen at once, so the effect and the delay set next belong to it and leave
  // step 1 alone.
  EXPECT_EQ(steps->currentRow(), 1);
  ChooseEffect(box, TEffectKind::Flash);
  Child<QSpinBox>(box, "speDelay")->setValue(70);
  EXPECT_EQ(ItemTexts(*steps), QStringList({"1. fade", "2. flash"}));
  EXPECT_EQ(FrameNames(box), "^4ab/100 ^5ab/100 ab/70 ^0ab/70 ");
  EXPECT_EQ(Child<QLabel>(box, "lblFrames")->text(), "4 frames,");
  // Both steps count: 2 x 100 + 2 x 70 = 340.
  EXPECT_EQ(Child<QLabel>(box, "lblDuration")->text(), "340 ms");
  EXPECT_EQ(box.InsertName(), "fade, then flash");
  EXPECT_TRUE(Child<TPreviewStrip>(box, "pnlAnim")->Playing());

  // Chosen in the list, a step shows its own effect and options.
  steps->setCurrentRow(0);
  EXPECT_EQ(Child<QComboBox>(box, "cmbEffect")->currentText(),
            "fade: the whole name takes each palette colour in turn");
  EXPECT_EQ(PaletteOf(*Child<TPaletteEditor>(box, "Palette")), (std::vector<int>{4, 5}));
  EXPECT_FALSE(up->isEnabled());
  down->click();
  EXPECT_EQ(ItemTexts(*steps), QStringList({"1. flash", "2. fade"}));
  // The choice follows the step that was moved, so the click on up below brings the same one back.
  EXPECT_EQ(steps->currentRow(), 1);
  EXPECT_EQ(FrameNames(box), "ab/70 ^0ab/70 ^4ab/100 ^5ab/100 ");
  EXPECT_FALSE(down->isEnabled());
  up->click();
  EXPECT_EQ(ItemTexts(*steps), QStringList({"1. fade", "2. flash"}));

  // A step's refusal names it, and nothing can be inserted.
  steps->setCurrentRow(1);
  ChooseEffect(box, TEffectKind::Type);
  // Neither the name x^ nor the cursor 5 is wrong by itself. Together the last typed frame would
  // be x^5, whose end looks like a colour code.
  Child<QLineEdit>(box, "edCursor")->setText("5");
  box.SetSource("x^");
  EXPECT_EQ(Child<QLabel>(box, "lblError")->text(),
            "step 2: a frame would show \"^5\" in one colour, which the game reads as a colour "
            "code");
  EXPECT_FALSE(Child<QPushButton>(box, "btnOK")->isEnabled());

  // Removes the chosen step 2. The fade that stays can show x^ as it is, so frames are made again.
  remove->click();
  EXPECT_EQ(ItemTexts(*steps), QStringList({"1. fade"}));
  EXPECT_EQ(FrameNames(box), "^4x^/100 ^5x^/100 ");
  EXPECT_FALSE(remove->isEnabled());

  // At most 20 steps.
  for (int i = 0; i < 25; ++i) Child<QPushButton>(box, "btnThen")->click();
  EXPECT_EQ(steps->count(), MaxEffectSteps);
  EXPECT_FALSE(Child<QPushButton>(box, "btnThen")->isEnabled());
}

TEST_F(EffectWindowTest, OkInsertsEveryStepAsOneUndoStepAndTheStepsAreRemembered) {
  ui.pnlEdit->Editor().SetState({"xy"});
  Prompts.OnDialog = [](QDialog& dialog) {
    auto& box = dynamic_cast<TfmEffect&>(dialog);
    TEffectChoice choice = Choice(TEffectKind::Fade, {4, 5});
    // Options of an effect not in use yet. The step made by btnThen starts as a copy, so it finds
    // this palette when it is turned into a gradient.
    choice.Of(TEffectKind::Gradient).Palette = {1, 2};
    box.SetChoice(choice);
    Child<QPushButton>(box, "btnThen")->click();
    ChooseEffect(box, TEffectKind::Gradient);
    return IDOK;
  };
  ui.mniEffect->trigger();
  // Two frames of the fade, then two of the gradient, one for each character of xy.
  EXPECT_EQ(Names(), "^4xy/100 ^5xy/100 ^1x^2y/100 ^2x^1y/100 ");
  EXPECT_EQ(ui.mniUndoFrames->text(), "Undo Insert effect fade, then gradient (4 frames)");
  // One undo has to take out the frames of both steps, not those of the last step alone.
  ui.mniUndoFrames->trigger();
  EXPECT_EQ(Names(), "");

  std::vector<TEffectStep> seen;
  // A value no step has, so a handler that did not run could not pass for one that found step 0.
  int current = -1;
  Prompts.OnDialog = [&](QDialog& dialog) {
    auto& box = dynamic_cast<TfmEffect&>(dialog);
    seen = box.Steps();
    current = box.CurrentStep();
    return IDCANCEL;
  };
  ui.mniEffect->trigger();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Kind, TEffectKind::Fade);
  EXPECT_EQ(seen[1].Kind, TEffectKind::Gradient);
  EXPECT_EQ(seen[1].Options.Palette, (std::vector<int>{1, 2}));
  // Counted from 0: the step chosen when OK was pressed is remembered along with the steps.
  EXPECT_EQ(current, 1);
}

TEST(EffectDialog, PresetsComeFirstAndAreSavedAndDeletedInTheirFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("presets.ini");
  TFakePrompts prompts;
  TfmEffect box(20);
  box.SetPrompts(&prompts);
  // Nothing has been saved at this path yet, so the list starts with the built-in presets.
  box.SetPresetsPath(path);
  box.SetChoice(Choice(TEffectKind::Cycle));
  box.SetSource("Bob");
  auto* effect = Child<QComboBox>(box, "cmbEffect");
  auto* steps = Child<QListWidget>(box, "lstSteps");
  auto* remove = Child<QPushButton>(box, "btnDeletePreset");
  EXPECT_EQ(effect->itemText(0), "Rainbow cycle");
  // Six built-in presets fill rows 0 to 5 and the separator row 6, which puts the first effect at
  // row 7.
  EXPECT_EQ(effect->itemText(5), "Grand entrance");
  // After a separator, the effects, each saying how it moves.
  EXPECT_EQ(effect->itemText(7), "cycle: the palette's colours run along the name");
  EXPECT_EQ(effect->itemText(14),
            "gradient: the palette is spread over the name in even runs that move along it");
  EXPECT_EQ(effect->currentData(), static_cast<int>(TEffectKind::Cycle));

  // A preset replaces the steps and stays shown while they are its own.
  effect->setCurrentIndex(effect->findText("Grand entrance"));
  EXPECT_EQ(ItemTexts(*steps), QStringList({"1. type", "2. sweep", "3. flash"}));
  EXPECT_EQ(FrameNames(box), "B/80 Bo/80 Bob/300 ^3Bo^7b/50 B^3ob/50 Bo^3b/50 Bob/150 ^3Bob/150 ");
  EXPECT_EQ(box.InsertName(), "Grand entrance");
  EXPECT_FALSE(remove->isEnabled());  // a built-in preset stays
  // Looking at another step changes nothing in it, so the steps are still the preset's.
  steps->setCurrentRow(1);
  EXPECT_EQ(effect->currentText(), "Grand entrance");
  // A change to one step ends the match. The list goes back to the effect of the chosen step,
  // sweep, and the frames are named after their effects.
  Child<QSpinBox>(box, "speDelay")->setValue(70);
  EXPECT_EQ(effect->currentData(), static_cast<int>(TEffectKind::Sweep));
  EXPECT_EQ(box.InsertName(), "type, then sweep, then flash");

  // Save as preset asks for a name and keeps the steps under it.
  QString typed = "My entrance";
  // The answer follows the box's own OK button, so a refused name ends as a cancel. The name is
  // read through the reference at each opening, so setting typed again is enough for the next
  // save.
  prompts.OnDialog = [&](QDialog& dialog) {
    auto& name = dynamic_cast<TfmPresetName&>(dialog);
    Child<QLineEdit>(name, "edName")->setText(typed);
    return Child<QPushButton>(name, "btnOK")->isEnabled() ? IDOK : IDCANCEL;
  };
  Child<QPushButton>(box, "btnSavePreset")->click();
  const QByteArray file = Slurp(path);
  EXPECT_TRUE(
      file.startsWith(NewFileLines(QByteArray("[My entrance]\nSteps=3\nStep1Effect=type\n"))))
      << file.data();
  EXPECT_TRUE(file.contains(NewFileLines(QByteArray("\nStep2Effect=sweep\n")))) << file.data();
  EXPECT_TRUE(file.contains(NewFileLines(QByteArray("\nStep2Delay=70\n")))) << file.data();
  // Row 6 follows the six built-in ones: a saved preset goes in before the separator.
  EXPECT_EQ(effect->itemText(6), "My entrance");
  EXPECT_EQ(effect->currentText(), "My entrance");
  EXPECT_TRUE(remove->isEnabled());

  // The same name again, in other letters, asks before replacing it; No keeps it.
  typed = "my ENTRANCE";
  prompts.Answers.push_back(IDNO);
  Child<QPushButton>(box, "btnSavePreset")->click();
  // The question gives the name as it was saved, not as it was typed just now.
  EXPECT_EQ(prompts.Messages.back().Text, "Replace the preset \"My entrance\"?");
  EXPECT_EQ(Slurp(path), file);
  // A name the box refuses leaves OK off.
  typed = "sweep";
  Child<QPushButton>(box, "btnSavePreset")->click();
  EXPECT_EQ(Slurp(path), file);

  // Delete asks; the preset goes from the file and the list, the steps stay.
  prompts.Answers.push_back(IDYES);
  remove->click();
  EXPECT_EQ(prompts.Messages.back().Text, "Delete the preset \"My entrance\"?");
  // It was the one preset in the file, so its removal leaves no text behind.
  EXPECT_EQ(Slurp(path), "");
  EXPECT_EQ(effect->findText("My entrance"), -1);
  EXPECT_EQ(steps->count(), 3);
  // With the preset gone from the list, the box shows the chosen step's effect again; step 2 has
  // been chosen since before the save.
  EXPECT_EQ(effect->currentData(), static_cast<int>(TEffectKind::Sweep));
  EXPECT_FALSE(remove->isEnabled());
}

TEST(EffectDialog, ThePresetNameBoxSaysWhyANameIsRefused) {
  TfmPresetName box;
  auto* name = Child<QLineEdit>(box, "edName");
  const QPushButton* ok = Child<QPushButton>(box, "btnOK");
  const QLabel* error = Child<QLabel>(box, "lblError");
  EXPECT_FALSE(ok->isEnabled());
  // An empty name turns OK off but is not complained about before anything is typed.
  EXPECT_FALSE(error->isVisibleTo(&box));
  // Compared without regard to case: Fade is refused for the effect fade.
  name->setText("Fade");
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_EQ(error->text(), "\"Fade\" is the name of an effect");
  name->setText("Slow glow");
  EXPECT_EQ(error->text(), "\"Slow glow\" is a built-in preset");
  // The whole name is compared, so one that merely begins with an effect's name is accepted.
  name->setText("Fade out");
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ(box.Name(), "Fade out");
}

TEST_F(EffectWindowTest, ColourAsGradientColoursTheNameWithTheLastGradientPalette) {
  // The palette is looked up in the file when the item is used, which is why this file, and the
  // other one written below, work in a window already open.
  Spill(Dir.filePath("gq.ini"), "[Effects]\nGradientPalette=1,2\n");
  auto* gradient = Child<QAction>(*fm, "mniColorGradient");
  EXPECT_EQ(gradient->text(), "Colour as gradient");
  EXPECT_TRUE(ui.mnuFrames->actions().contains(gradient));
  EXPECT_TRUE(ui.pnlEdit->popEdit()->actions().contains(gradient));
  EXPECT_FALSE(gradient->isEnabled());  // no name yet

  ui.pnlEdit->Editor().SetState({"abcd", 5});
  // Sent by hand, so that the window looks at the new name and turns the item on.
  emit ui.pnlEdit->EnableAddRequested();
  ASSERT_TRUE(gradient->isEnabled());
  gradient->trigger();
  // Two colours over four characters make even runs of two. The literal is cut after each colour
  // byte because a and b are hex digits and would be taken into the escape.
  EXPECT_EQ(ui.pnlEdit->Editor().EditText(),
            "\x01"
            "ab\x02"
            "cd");
  // No frame is made: the frames' undo has nothing to take back.
  EXPECT_EQ(Names(), "");
  EXPECT_FALSE(fm->Document().Modified());
  EXPECT_FALSE(ui.mniUndoFrames->isEnabled());
  // The editor's own undo takes it back.
  QTest::keyClick(ui.pnlEdit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ui.pnlEdit->Editor().EditText(), "abcd");

  // Only the selection, with the default palette when none was kept.
  Spill(Dir.filePath("gq.ini"), "[Main]\nLoop=1\n");
  ui.pnlEdit->Editor().SetState({"abcdef", 7, 1, 2, 7});
  gradient->trigger();
  // The a lies outside the selection and stays as it was. The five selected characters take the
  // first five default colours, one each.
  EXPECT_EQ(ui.pnlEdit->Editor().EditText(),
            "a\x01"
            "b\x03"
            "c\x02"
            "d\x05"
            "e\x04"
            "f");
}

TEST(EffectDialog, KeepsOneSizeWhateverTheEffectSoOkStaysInPlace) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Cycle));
  box.SetSource("Glimmer");
  box.show();
  const QSize size = box.size();
  const QPushButton* ok = Child<QPushButton>(box, "btnOK");
  // Measured from the box, not the screen, so moving the window would not matter.
  const QPoint place = ok->mapTo(&box, QPoint(0, 0));
  // Goes by the table of effects, so one added to it is covered here without a change.
  for (const TEffectInfo& info : EffectTable()) {
    ChooseEffect(box, info.Kind);
    // Showing and hiding fields asks for a new layout that is done by the event loop; measured
    // before that, the old size would pass.
    QApplication::processEvents();
    EXPECT_EQ(box.size(), size) << info.Name;
    EXPECT_EQ(ok->mapTo(&box, QPoint(0, 0)), place) << info.Name;
  }
  // Nor do a palette of two rows and a message of two lines move it.
  box.SetChoice(Choice(TEffectKind::Fade, std::vector<int>(MaxPaletteColors, 4)));
  box.SetSource(std::string(255, 'x'));
  ChooseEffect(box, TEffectKind::Type);
  Child<QLineEdit>(box, "edCursor")->setText("_");
  QApplication::processEvents();
  // Makes sure the long message is really on view, or the two checks after it would prove nothing.
  EXPECT_TRUE(Child<QLabel>(box, "lblError")->isVisibleTo(&box));
  EXPECT_EQ(box.size(), size);
  EXPECT_EQ(ok->mapTo(&box, QPoint(0, 0)), place);
}

TEST(EffectDialog, AGradientGoesOnceRoundTheNameUnlessToldOtherwise) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Gradient, {1, 2}));
  box.SetSource(
      std::string("\x03"
                  "abcd"));
  box.show();
  auto* frames = Child<QSpinBox>(box, "speFrames");
  // With no number set, the count follows the name: four characters, the colour byte in front not
  // among them.
  EXPECT_EQ(frames->text(), "one a character (4)");
  // The runs move on by one character a frame, so after four frames the pattern is where it began.
  EXPECT_EQ(FrameNames(box), "^1ab^2cd/100 ^2a^1bc^2d/100 ^2ab^1cd/100 ^1a^2bc^1d/100 ");
  TypeAndLeave(*frames, "1");
  EXPECT_EQ(FrameNames(box), "^1ab^2cd/100 ");
  EXPECT_EQ(box.Choice().Of(TEffectKind::Gradient).Frames, std::optional<int>(1));
  // Emptied, the field is the default again, and the arrows step on from it.
  frames->selectAll();
  // Clears the selected text. The call after it has nothing to type and serves to leave the field.
  QTest::keyClick(frames, Qt::Key_Backspace);
  TypeAndLeave(*frames, "");
  EXPECT_EQ(frames->text(), "one a character (4)");
  EXPECT_EQ(box.Frames().size(), 4u);
  // The choice goes back to holding no number, not to a 4, so it would follow a name of another
  // length.
  EXPECT_EQ(box.Choice().Of(TEffectKind::Gradient).Frames, std::nullopt);
  frames->stepUp();
  // One step up from the default of 4.
  EXPECT_EQ(box.Frames().size(), 5u);
  // A 0 typed is refused, as the command line refuses it.
  TypeAndLeave(*frames, "0");
  EXPECT_EQ(Child<QLabel>(box, "lblError")->text(),
            "frames must be a whole number from 1 to 100000, not \"0\"");
}

TEST(EffectDialog, TellsWhatTheFramesAddToTheScript) {
  TfmEffect box(20);
  box.SetChoice(Choice(TEffectKind::Fade, {4, 5}));
  box.SetSource("ab");
  const QLabel* script = Child<QLabel>(box, "lblScript");
  EXPECT_EQ(script->text(), "");  // no script told of
  // 19 + 13 + 8 + 13 + 20 bytes: the rates, ^4ab and its wait, ^5ab.
  TFrameList none;
  box.SetTarget({&none, 0, DefaultGameFPS, ClassicConsoleBuffer, "a.cfg"});
  EXPECT_EQ(script->text(), "adds 73 bytes to the script (73 bytes in all)");
  // After a frame x of 40 ms, which gains its wait line (8 bytes) and the rates: 10 become 91.
  TFrameList one;
  one.Append({40, "x"});
  box.SetTarget({&one, 1, DefaultGameFPS, ClassicConsoleBuffer, "a.cfg"});
  // What is added includes the wait line the old frame gains, so it is the difference of the two
  // scripts: 91 - 10 = 81.
  EXPECT_EQ(script->text(), "adds 81 bytes to the script (91 bytes in all)");
}

TEST_F(EffectWindowTest, PastTheConsolesBufferTheBoxSaysInHowManyPartsSaveWillOfferIt) {
  // 700 frames of 17 + 8 bytes: 17,500 bytes, more than the classic console runs.
  Doc().ReplaceFrames(TFrameEdit::Paste, 0, 0, std::vector<TCfg>(700, TCfg{40, "abcdefgh"}));
  // The empty row after the 700 frames, so the effect is appended.
  ui.Grid->SelectRows(701, 701);
  ui.pnlEdit->Editor().SetState({"xy"});
  QString said;
  Prompts.OnDialog = [&said](QDialog& dialog) {
    auto& box = dynamic_cast<TfmEffect&>(dialog);
    box.SetChoice(Choice(TEffectKind::Fade, {4, 5}));
    // Copied while the box is open, since the handler's reference to it is good for no longer than
    // that.
    said = Child<QLabel>(box, "lblScript")->text();
    return IDOK;
  };
  ui.mniEffect->trigger();
  // Takes the number of parts out of the text instead of naming one, so that it can be compared
  // with what Save says.
  const QRegularExpressionMatch parts =
      QRegularExpression(
          QStringLiteral("more than the console's 16,384, so Save offers (\\d+) parts\\)$"))
          .match(said);
  ASSERT_TRUE(parts.hasMatch()) << said.toStdString();
  Prompts.SaveAnswers = {Dir.filePath("long.cfg")};
  Prompts.Answers = {IDCANCEL};
  fm->mniSaveAsClick();
  ASSERT_FALSE(Prompts.Messages.empty());
  // The box foretells and Save counts; the test holds the two to the same number, whatever it is.
  EXPECT_TRUE(Prompts.Messages.back().Text.contains("Save it as " + parts.captured(1) + " scripts"))
      << Prompts.Messages.back().Text.toStdString();
}

// A presets file that cannot be read is told of; the built-in presets are there all the same
// and the file is never written over.
TEST(EffectDialog, APresetsFileThatCannotBeReadIsToldOfAndLeftAsItIs) {
  QTemporaryDir dir;
  const QString path = dir.filePath("presets.ini");
  // 2 << 20 is 2,097,152, exactly 2 MiB, and the lines before the filling push the file over the
  // limit. They hold a proper preset, which must not be offered either.
  const QByteArray text = "[Mine]\nSteps=1\nStep1Effect=flash\n;" + QByteArray(2 << 20, 'x');
  Spill(path, text);
  const QString why = "Cannot read \"" + path +
                      "\": the file is larger than 2 MiB, the most a settings file may take.";
  TFakePrompts prompts;
  TfmEffect box(20);
  box.SetPrompts(&prompts);
  box.SetPresetsPath(path);
  EXPECT_EQ(prompts.Texts(), QStringList{why});
  auto* effect = Child<QComboBox>(box, "cmbEffect");
  EXPECT_EQ(effect->itemText(5), "Grand entrance");
  // The first effect is still at row 7, so nothing from the file has been put among the presets.
  EXPECT_TRUE(effect->itemText(7).startsWith("cycle")) << effect->itemText(7).toStdString();

  // Gives a good name and presses OK, so that the save gets as far as the file.
  prompts.OnDialog = [&](QDialog& dialog) {
    Child<QLineEdit>(dynamic_cast<TfmPresetName&>(dialog), "edName")->setText("Other");
    return IDOK;
  };
  Child<QPushButton>(box, "btnSavePreset")->click();
  // Saving meets the same trouble and says so again; writing without having read the file would
  // have lost the presets in it.
  EXPECT_EQ(prompts.Texts(), QStringList({why, why}));
  EXPECT_EQ(Slurp(path), text);
}
