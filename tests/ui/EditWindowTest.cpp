#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QUndoStack>

#include "support/Child.h"
#include "ui/Document.h"
#include "ui/MainWindowFixture.h"
#include "ui/TestFiles.h"
#include "ui/dialogs/uDelay.h"
#include "ui/effects/uEffect.h"
#include "ui/widgets/SpinEdit.h"

using namespace gq;

// The Edit menu, where the focus goes after a change of the frames, the title's mark of unsaved
// changes, the recent files, the frames as script text on the clipboard and the band above the
// grid, in the window.
namespace {

struct EditWindowTest : TMainWindowTest {
  void SetUp() override { Open(Dir.filePath("gq.ini")); }

  static QWidget* Focused() { return QApplication::focusWidget(); }
  // A key pressed where the focus is, as the keyboard would send it.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  std::pair<int, int> Selected() const {
    return {ui.Grid->Commands().Top(), ui.Grid->Commands().Bottom()};
  }
  // The name editor has the focus and a name typed.
  void TypeName(const char* text) {
    ui.pnlEdit->Editor().SetState({std::string()});
    ui.pnlEdit->setFocus();
    QTest::keyClicks(ui.pnlEdit, text);
    ASSERT_EQ(fm->EditText(), text);
  }
  QAction* Item(const char* name) const { return Child<QAction>(*fm, name); }
  QString Clipboard() const { return QApplication::clipboard()->text(); }
};

}  // namespace

TEST_F(EditWindowTest, AfterAnEffectTheGridHasTheFocusAndCtrlZTakesTheInsertBack) {
  Add("A", 40);
  Add("B", 40);
  ui.Grid->SelectRows(2, 2);
  TypeName("xy");
  Prompts.OnDialog = [](QDialog& dialog) {
    TEffectChoice choice;
    choice.Kind = TEffectKind::Fade;
    choice.Options().Palette = {4, 5};
    dynamic_cast<TfmEffect&>(dialog).SetChoice(choice);
    return IDOK;
  };
  ui.mniEffect->trigger();
  EXPECT_EQ(Names(), "A/40 ^4xy/100 ^5xy/100 B/40 ");
  EXPECT_EQ(Focused(), ui.Grid);
  EXPECT_EQ(Selected(), std::pair(2, 3));

  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Names(), "A/40 B/40 ");
  EXPECT_EQ(fm->EditText(), "xy");  // the typed name is left as it was
}

TEST_F(EditWindowTest, PasteDeleteAndTheDelayBoxesLeaveTheChangedFramesSelectedInTheGrid) {
  Add("a", 40);
  Add("b", 40);
  Add("c", 40);
  ui.Grid->SelectRows(1, 2);
  ui.Grid->GridCopy();

  // Chosen in the Edit menu while the name editor has the focus, they act on the frames.
  ui.Grid->SelectRows(3, 3);
  TypeName("n");
  Item("mniPaste")->trigger();
  EXPECT_EQ(Names(), "a/40 b/40 a/40 b/40 c/40 ");
  EXPECT_EQ(Focused(), ui.Grid);
  EXPECT_EQ(Selected(), std::pair(3, 4));
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Names(), "a/40 b/40 c/40 ");

  ui.Grid->SelectRows(2, 3);
  TypeName("m");
  Item("mniDelete")->trigger();
  EXPECT_EQ(Names(), "a/40 ");
  EXPECT_EQ(Focused(), ui.Grid);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Names(), "a/40 b/40 c/40 ");

  ui.Grid->SelectRows(1, 2);
  ui.pnlEdit->setFocus();
  Prompts.OnDialog = [](QDialog& d) {
    Child<TSpinEdit>(d, "spePlus")->SetValue(20);
    return int(DelayPlus);
  };
  fm->mniDelayClick();
  EXPECT_EQ(Names(), "a/60 b/60 c/40 ");
  EXPECT_EQ(Focused(), ui.Grid);
  EXPECT_EQ(Selected(), std::pair(1, 2));

  ui.pnlEdit->setFocus();
  Prompts.OnDialog = [](QDialog& d) {
    Child<TSpinEdit>(d, "speDuration")->SetValue(200);
    return IDOK;
  };
  fm->mniDurationClick();
  EXPECT_EQ(Names(), "a/100 b/100 c/40 ");
  EXPECT_EQ(Focused(), ui.Grid);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Names(), "a/60 b/60 c/40 ");
}

TEST_F(EditWindowTest, CtrlShiftZInTheNameEditorNeverUndoesAgain) {
  Add("f", 40);
  TypeName("xy");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(fm->EditText(), "x");
  Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(fm->EditText(), "x");
  EXPECT_EQ(Names(), "f/40 ");
}

TEST_F(EditWindowTest, TheEditMenuHoldsTheGridsCommandsWithTheirKeysAndStates) {
  const QList<QAction*> items = ui.mnuEdit->actions();
  QStringList shown;
  for (QAction* action : items)
    shown << (action->isSeparator()
                  ? QStringLiteral("-")
                  : action->text() + QLatin1Char('|') + action->shortcut().toString());
  EXPECT_EQ(shown, QStringList({"Undo|Ctrl+Z", "Redo|Ctrl+Y", "-", "Cut|Ctrl+X", "Copy|Ctrl+C",
                                "Paste|Ctrl+V", "Delete|Del", "Select all|Ctrl+A", "-",
                                "Copy as script|", "Paste script|"}));
  // The grid's own items: their states are the popup's.
  EXPECT_EQ(items[3], ui.mniCut);
  EXPECT_EQ(items[5], ui.mniPaste);
  EXPECT_FALSE(ui.mniCut->isEnabled());
  EXPECT_FALSE(ui.mniPaste->isEnabled());
  EXPECT_FALSE(Item("mniCopyScript")->isEnabled());
  EXPECT_TRUE(Item("mniPasteScript")->isEnabled());

  Add("a", 40);
  Add("b", 40);
  ui.Grid->SelectRows(1, 1);
  EXPECT_TRUE(ui.mniCut->isEnabled());
  EXPECT_TRUE(Item("mniCopyScript")->isEnabled());
  ui.Grid->SelectRows(3, 3);  // the empty row
  EXPECT_FALSE(ui.mniCopy->isEnabled());

  TypeName("n");
  items[7]->trigger();  // Select all
  EXPECT_EQ(Selected(), std::pair(1, 3));
  EXPECT_EQ(Focused(), ui.Grid);
  items[3]->trigger();  // Cut
  EXPECT_EQ(Names(), "");
  EXPECT_TRUE(ui.mniPaste->isEnabled());
}

TEST_F(EditWindowTest, TheTitleMarksUnsavedChanges) {
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill");
  Add("a", 40);
  EXPECT_TRUE(fm->isWindowModified());
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill*");

  Prompts.SaveAnswers = {Dir.filePath("anim.cfg")};
  ASSERT_TRUE(fm->mniSaveAsClick());
  EXPECT_FALSE(fm->isWindowModified());
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill - anim.cfg");

  Add("b", 40);
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill - anim.cfg*");
  ui.mniUndoFrames->trigger();  // back to the frames saved
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill - anim.cfg");
  ui.mniRedoFrames->trigger();
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill - anim.cfg*");

  Prompts.Answers = {IDNO};
  fm->mniNewClick();
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill");
}

TEST_F(EditWindowTest, RecentFilesAreTheLastEightKeptInTheSettings) {
  QMenu* recent = Child<QMenu>(*fm, "mnuRecent");
  EXPECT_TRUE(ui.mnuFile->actions().contains(recent->menuAction()));
  EXPECT_FALSE(recent->menuAction()->isEnabled());

  // Nine scripts saved, the first loaded again: it comes first, and the second is gone.
  QStringList paths;
  for (int i = 1; i <= 9; ++i) {
    paths << QDir(Dir.path()).filePath(QStringLiteral("s%1.cfg").arg(i));
    Spill(paths.last(), QStringLiteral("name s%1\r\n").arg(i).toLatin1());
  }
  for (int i = 1; i < 9; ++i) {
    Prompts.OpenAnswers = {paths[i]};
    fm->mniLoadClick();
  }
  Prompts.OpenAnswers = {paths[0]};
  fm->mniLoadClick();
  ASSERT_TRUE(recent->menuAction()->isEnabled());
  QStringList shown;
  for (QAction* action : recent->actions()) shown << action->text();
  ASSERT_EQ(shown.size(), 8);
  EXPECT_EQ(shown[0], "&1 " + QDir::toNativeSeparators(paths[0]));
  EXPECT_EQ(shown[1], "&2 " + QDir::toNativeSeparators(paths[8]));
  EXPECT_EQ(shown[7], "&8 " + QDir::toNativeSeparators(paths[2]));

  // A script of the list opens as Load opens it.
  recent->actions()[4]->trigger();
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill - s6.cfg");
  EXPECT_EQ(Names(), "s6/20 ");

  // Kept in the settings file, for the next window.
  Close();
  Open(Dir.filePath("gq.ini"));
  recent = Child<QMenu>(*fm, "mnuRecent");
  ASSERT_EQ(recent->actions().size(), 8);
  EXPECT_EQ(recent->actions()[0]->text(), "&1 " + QDir::toNativeSeparators(paths[5]));

  // One that is gone is taken off, with a word.
  QFile::remove(paths[8]);
  recent->actions()[2]->trigger();  // s9
  ASSERT_EQ(Prompts.Messages.size(), 1u);
  EXPECT_EQ(Prompts.Messages[0].Text,
            "\"" + QDir::toNativeSeparators(paths[8]) +
                "\" is no longer there; it is taken off the recent files.");
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill");
  ASSERT_EQ(recent->actions().size(), 7);
  EXPECT_EQ(recent->actions()[2]->text(), "&3 " + QDir::toNativeSeparators(paths[7]));
  EXPECT_FALSE(Slurp(Dir.filePath("gq.ini")).contains("s9.cfg"));
}

TEST_F(EditWindowTest, CopyAsScriptAndPasteScriptGoThroughTheSystemClipboard) {
  Add("\x01"
      "a",
      50);
  Add("b", 100);
  Add("c", 20);
  // Nothing selected but the empty row: all the frames, each with its wait.
  ui.Grid->SelectRows(4, 4);
  Item("mniCopyScript")->trigger();
  EXPECT_EQ(Clipboard(), "name \"^1a\"\nwait 3\nname \"b\"\nwait 6\nname \"c\"\nwait 1\n");
  ui.Grid->SelectRows(2, 2);
  Item("mniCopyScript")->trigger();
  EXPECT_EQ(Clipboard(), "name \"b\"\nwait 6\n");

  // Read back above the selected row as one step, and selected.
  QApplication::clipboard()->setText("name x\nwait 6\nname \"y\"\nwait 9\n");
  ui.Grid->SelectRows(2, 2);
  ui.pnlEdit->setFocus();
  Item("mniPasteScript")->trigger();
  EXPECT_EQ(Names(), "^1a/50 x/100 y/150 b/100 c/20 ");
  EXPECT_EQ(Selected(), std::pair(2, 3));
  EXPECT_EQ(Focused(), ui.Grid);
  EXPECT_EQ(ui.mniUndoFrames->text(), "Undo Paste script (2 frames)");
  ui.mniUndoFrames->trigger();
  EXPECT_EQ(Names(), "^1a/50 b/100 c/20 ");

  // The frames copied come back as they were; the frame clipboard is untouched.
  ui.Grid->SelectRows(1, 3);
  Item("mniCopyScript")->trigger();
  ui.Grid->SelectRows(4, 4);
  Item("mniPasteScript")->trigger();
  EXPECT_EQ(Names(), "^1a/50 b/100 c/20 ^1a/50 b/100 c/20 ");
  EXPECT_FALSE(ui.mniPaste->isEnabled());
}

TEST_F(EditWindowTest, PasteScriptAsksWhatLoadAsks) {
  Add("a", 40);
  QApplication::clipboard()->setText("name b\nbind x y\nname c\n");
  Prompts.Answers = {IDNO};  // not skipped: nothing goes in
  Item("mniPasteScript")->trigger();
  ASSERT_EQ(Prompts.Messages.size(), 1u);
  EXPECT_EQ(Prompts.Messages[0].Text,
            "Unknown command: bind\n\nDo you want ignore all unknown commands?");
  EXPECT_EQ(Names(), "a/40 ");

  Prompts.Answers = {IDYES};
  ui.Grid->SelectRows(1, 1);
  Item("mniPasteScript")->trigger();
  // A script's last frame takes the least delay, as Load gives it.
  EXPECT_EQ(Names(), "b/0 c/20 a/40 ");

  QApplication::clipboard()->setText("wait 3\n");
  Item("mniPasteScript")->trigger();
  EXPECT_EQ(Prompts.Messages.back().Text,
            "The clipboard holds no frames of a script: no name command to make one of.");
  EXPECT_EQ(fm->Document().UndoStack().count(), 2);
}

TEST_F(EditWindowTest, TheBandAboveTheGridReadsAsPlayersReadAndStaysRightOfThePanels) {
  Add("a", 1500);
  EXPECT_EQ(ui.lblDuration->text(), "1.5 s ");
  EXPECT_EQ(ui.lblDuration->toolTip(), "1,500 ms");
  Add("b", 60000);
  Add("c", 60000);
  Add("d", 2000);
  EXPECT_EQ(ui.lblDuration->text(), "2 min 03.5 s ");

  // A script of many long names: neither label covers a colour panel.
  std::vector<TCfg> frames(30000, TCfg{20, std::string(200, 'x') + "^1y"});
  fm->Document().ReplaceFrames(TFrameEdit::Paste, 0, 0, frames);
  const QLabel* size = Child<QLabel>(*fm, "lblScriptSize");
  const int panels = ui.ColorPanels[9]->geometry().right();
  EXPECT_GT(size->geometry().left(), panels);
  EXPECT_GT(ui.lblDuration->geometry().left(), panels);
  EXPECT_LT(size->geometry().right(), ui.lblDuration->geometry().right());
  // In a font too wide for the room (as the one Wine gives), cut short with an ellipsis.
  EXPECT_TRUE(size->text().endsWith(" MB") || size->text().endsWith(QChar(0x2026)))
      << size->text().toStdString();
  EXPECT_TRUE(size->toolTip().startsWith("<p>")) << size->toolTip().toStdString();
  EXPECT_TRUE(size->toolTip().contains(" bytes: ")) << size->toolTip().toStdString();
}

TEST_F(EditWindowTest, WhilePlayingTheBandTellsTheFrameShownAndWhereItBegins) {
  Add("a", 400);
  Add("b", 1100);
  Add("c", 40);
  ui.Grid->SelectRows(2, 2);
  ui.btnLoop->setChecked(false);
  ui.btnPlay->click();
  const QLabel* played = Child<QLabel>(*fm, "lblPlayed");
  EXPECT_TRUE(played->isVisibleTo(fm.get()));
  EXPECT_FALSE(ui.lblDuration->isVisibleTo(fm.get()));
  // The longest of the forms that fits the room, which depends on the window's font.
  const auto form = [](const QString& text, const char* number, const char* time) {
    const QStringList forms = {QStringLiteral("frame %1 of 3 at %2 ").arg(number, time),
                               QStringLiteral("%1 of 3 at %2 ").arg(number, time),
                               QStringLiteral("%1 at %2 ").arg(number, time)};
    return forms.contains(text);
  };
  EXPECT_TRUE(form(played->text(), "2", "400 ms")) << played->text().toStdString();
  EXPECT_TRUE(played->isEnabled());
  ui.pnlAnim->tmrAnimTimer();
  EXPECT_TRUE(form(played->text(), "3", "1.5 s")) << played->text().toStdString();
  EXPECT_GT(played->geometry().left(), ui.ColorPanels[9]->geometry().right());
  ui.btnStop->click();
  EXPECT_FALSE(played->isVisibleTo(fm.get()));
  EXPECT_TRUE(ui.lblDuration->isVisibleTo(fm.get()));
}

// Copy as script follows the frames, whatever put them there: a Load, a Save as.
TEST_F(EditWindowTest, CopyAsScriptCopiesTheFramesAfterLoadAndAfterSaveAs) {
  const QString path = Dir.filePath(QStringLiteral("anim.cfg"));
  Spill(path, "name a\r\nwait 6\r\nname b\r\n");
  fm->OpenNativeFile(path.toStdString());
  ASSERT_EQ(Names(), "a/100 b/20 ");
  ui.Grid->SelectRows(3, 3);  // the empty row: all the frames
  ASSERT_TRUE(Item("mniCopyScript")->isEnabled());
  Item("mniCopyScript")->trigger();
  EXPECT_EQ(Clipboard(), "name \"a\"\nwait 6\nname \"b\"\nwait 1\n");

  Prompts.SaveAnswers = {Dir.filePath(QStringLiteral("other.cfg"))};
  ASSERT_TRUE(fm->mniSaveAsClick());
  QApplication::clipboard()->clear();
  ui.Grid->SelectRows(3, 3);
  ASSERT_TRUE(Item("mniCopyScript")->isEnabled());
  Item("mniCopyScript")->trigger();
  EXPECT_EQ(Clipboard(), "name \"a\"\nwait 6\nname \"b\"\nwait 1\n");
}
