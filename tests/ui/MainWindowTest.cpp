/*
 * Drives the real main window through its public calls, its widgets and simulated keys, and checks
 * layout, item states, the questions about unsaved changes, the settings file and playback. Each
 * test gets a window in a temporary folder from the fixture; TFakePrompts supplies queued answers
 * and records what was asked. Tests that concern a later start close the window, prepare or keep
 * the settings file, and call Start again in the same folder. Answers must be queued before the
 * action that asks for them. ErrorText is tested on its own at the end.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "support/SystemText.h"
#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/MainParts.h"
#include "ui/TestFiles.h"
#include "ui/editor/ColorPanel.h"
#include "ui/editor/EditPanel.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/uMain.h"
#include "ui/widgets/SpinEdit.h"

using namespace gq;

namespace {

// Compared word for word wherever New or closing is expected to ask.
const QString Modified = QStringLiteral("File was modified. Do you want save changes?");

// A main window started in a folder of its own, its questions answered by the test.
struct MainWindowTest : ::testing::Test {
  // Dir and Prompts stand before fm because members are destroyed in reverse: the window, which
  // was given the folder's path and a pointer to Prompts, goes first.
  QTemporaryDir Dir;
  TFakePrompts Prompts;
  std::unique_ptr<TfmMain> fm;
  TMainParts ui;

  QString InDir(const QString& name) const { return Dir.filePath(name); }
  // The settings file the window uses when the second option is left empty, as Start leaves it.
  QString IniPath() const { return InDir(QStringLiteral("Glimmerquill.ini")); }

  // Also called in mid-test for a second start. The new window is built before the assignment
  // destroys the old one, so a test closes the old window first; its settings are then written
  // before the new one reads them. The parts are looked up again at once, as the old pointers
  // would dangle.
  void Start() {
    fm = std::make_unique<TfmMain>(TMainOptions{Dir.path(), {}, &Prompts});
    ui = TMainParts(*fm);
    fm->show();
  }
  void SetUp() override { Start(); }

  // A frame more, through the document as Add makes it.
  void AddFrame(const char* name, int delay) {
    // Inserting at the current count appends. The braces give the delay first, the reverse of this
    // method's parameters.
    fm->Document().InsertFrame(fm->Document().Frames().CfgCount(), {delay, name});
  }
  // Looks at the latest message only. The assertion leaves just this helper, not the calling test,
  // but it keeps back() off an empty list.
  void ExpectAsked(const QString& text, const QString& caption) {
    ASSERT_FALSE(Prompts.Messages.empty());
    EXPECT_EQ(Prompts.Messages.back().Text, text);
    EXPECT_EQ(Prompts.Messages.back().Caption, caption);
  }
};

TEST_F(MainWindowTest, ComponentsSitAtTheirPlaces) {
  EXPECT_EQ(ui.Client->size(), QSize(412, 334));
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill");
  // Positions are relative to each widget's parent, so the preview and the three buttons are
  // measured inside the strip. The grid ends where the strip begins, 60 + 252 = 312, and the strip
  // ends at the client height, 312 + 22 = 334.
  const std::pair<QWidget*, QRect> places[] = {
      {ui.ColorPanels[0], {69, 8, 20, 20}}, {ui.ColorPanels[9], {258, 8, 20, 20}},
      {ui.pnlEdit, {6, 32, 275, 21}},       {ui.btnSymbol, {285, 32, 20, 20}},
      {ui.speDelay, {310, 30, 57, 22}},     {ui.btnAdd, {370, 32, 34, 20}},
      {ui.Grid, {0, 60, 412, 252}},         {ui.pnlAnim, {0, 312, 412, 22}},
      {ui.imgPreview, {3, 0, 341, 20}},     {ui.btnPlay, {348, 1, 20, 20}},
      {ui.btnStop, {369, 1, 20, 20}},       {ui.btnLoop, {390, 1, 20, 20}},
  };
  for (const auto& [widget, rect] : places)
    EXPECT_EQ(widget->geometry(), rect) << widget->objectName().toStdString();
  EXPECT_EQ(ui.Label1->pos(), QPoint(6, 16));
  EXPECT_EQ(ui.Label2->pos(), QPoint(310, 14));
  EXPECT_EQ(ui.lblDuration->text(), "0 ms ");
  EXPECT_EQ(ui.btnAdd->toolTip(), "Add name");
  EXPECT_EQ(ui.btnSymbol->toolTip(), "Add Symbol...");

  // QApplication reports a focus widget only while one of its windows is active.
  fm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fm.get()));
  QWidget* order[] = {ui.pnlEdit, ui.btnSymbol, ui.speDelay, ui.btnAdd, ui.Grid};
  // Enabled by hand: with no name typed Add is disabled, and Tab would pass over it.
  ui.btnAdd->setEnabled(true);
  ui.pnlEdit->setFocus(Qt::TabFocusReason);
  for (QWidget* expected : order) {
    QWidget* focused = QApplication::focusWidget();
    // The focus may rest on a child inside the expected widget, which counts as well.
    EXPECT_TRUE(focused == expected || expected->isAncestorOf(focused))
        << expected->objectName().toStdString() << " "
        << (focused ? focused->objectName().toStdString() : "none");
    // Sent after the check, so each pass looks at one widget and then moves on to the next.
    QTest::keyClick(focused, Qt::Key_Tab);
  }
}

TEST_F(MainWindowTest, MenusHaveTheirItemsShortcutsAndStartingStates) {
  QStringList menus;
  for (QAction* a : fm->menuBar()->actions()) menus << a->text();
  // Without "&" marks, unlike the texts LanguageWindowTest expects once the English translation is
  // loaded.
  EXPECT_EQ(menus, QStringList({"File", "Edit", "Options", "Frames", "Help"}));

  struct TItem {
    QAction* Action;
    const char* Caption;
    const char* Shortcut;
    bool Enabled;
  };
  const TItem items[] = {
      {ui.mniNew, "New", "Ctrl+N", true},
      {ui.mniLoad, "Load", "Ctrl+O", true},
      {ui.mniSave, "Save", "Ctrl+S", false},
      {ui.mniSaveAs, "Save as...", "Ctrl+Shift+S", false},
      {ui.mniExit, "Exit", "Alt+F4", true},
      {ui.mniGameFPS, "Game FPS", "", true},
      {ui.mniAbout, "About...", "", true},
      {ui.mniExportGif, "Export GIF...", "Ctrl+G", false},
      {ui.mniUndoFrames, "Undo", "Ctrl+Z", false},
      {ui.mniRedoFrames, "Redo", "Ctrl+Y", false},
  };
  for (const TItem& item : items) {
    EXPECT_EQ(item.Action->text(), item.Caption);
    // toString gives the portable form by default, so "Ctrl+N" is expected on every platform; an
    // action without a shortcut gives an empty string.
    EXPECT_EQ(item.Action->shortcut().toString(), item.Shortcut) << item.Caption;
    EXPECT_EQ(item.Action->isEnabled(), item.Enabled) << item.Caption;
  }
  const QList<QAction*> file = ui.mnuFile->actions();
  // The size is asserted first because fixed positions are read below.
  ASSERT_EQ(file.size(), 8);
  EXPECT_EQ(file[2]->menu(), Child<QMenu>(*fm, "mnuRecent"));
  EXPECT_EQ(file[5], ui.mniExportGif);
  EXPECT_TRUE(file[6]->isSeparator());
  // shortcut() tells only the first key, so the second is taken from the list; value(1) gives an
  // empty sequence if there is none, and the comparison fails without reading past the end.
  EXPECT_EQ(ui.mniRedoFrames->shortcuts().value(1), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
  EXPECT_FALSE(ui.btnPlay->isEnabled());
  EXPECT_FALSE(ui.btnStop->isEnabled());
  EXPECT_TRUE(ui.btnLoop->isChecked());
  EXPECT_EQ(ui.speDelay->Value(), 20);
  EXPECT_EQ(ui.speDelay->MinValue(), 20);
  EXPECT_EQ(ui.speDelay->MaxValue(), 60000);
}

TEST_F(MainWindowTest, SaveItemsFollowTheFrameListAndModified) {
  AddFrame("^1a", 100);
  EXPECT_TRUE(fm->Document().Modified());
  EXPECT_TRUE(ui.mniSave->isEnabled());
  EXPECT_TRUE(ui.mniSaveAs->isEnabled());
  EXPECT_TRUE(ui.btnPlay->isEnabled());
  EXPECT_EQ(ui.lblDuration->text(), "100 ms ");

  // Emptying the list is itself an unsaved change, so Save stays enabled, while Save as and Play
  // need at least one frame.
  fm->Document().RemoveFrames(0, fm->Document().Frames().CfgCount());
  EXPECT_TRUE(ui.mniSave->isEnabled());
  EXPECT_FALSE(ui.mniSaveAs->isEnabled());
  EXPECT_FALSE(ui.btnPlay->isEnabled());
}

// A script can give frames of any delay, so the total can be long: the label grows leftward from
// the window's right edge up to the colour panels, and a total too long for that room is shown
// to the minute, the exact milliseconds in its tool tip.
TEST_F(MainWindowTest, TheTotalDurationIsShownWhole) {
  // Taken while the text is short, to show later that only the left edge moves.
  const int right = ui.lblDuration->geometry().right();
  // 3000 times 2,147,483,647 ms is 6,442,450,941,000 ms, far beyond 32 bits. Divided by 60,000
  // that is 107,374,182 whole minutes, or 1,789,569 hours and 42 minutes; the remaining 21 seconds
  // are left out of the label.
  for (int i = 0; i < 3000; ++i) AddFrame("a", 2147483647);
  EXPECT_EQ(ui.lblDuration->text(), "1789569 h 42 min ");
  EXPECT_EQ(ui.lblDuration->toolTip(), "6,442,450,941,000 ms");
  const QFontMetrics metrics(ui.lblDuration->font());
  EXPECT_GE(ui.lblDuration->contentsRect().width(),
            metrics.horizontalAdvance(ui.lblDuration->text()));
  EXPECT_EQ(ui.lblDuration->geometry().right(), right);
  EXPECT_GT(ui.lblDuration->geometry().left(), ui.ColorPanels[9]->geometry().right());
  fm->Document().RemoveFrames(0, fm->Document().Frames().CfgCount());
  EXPECT_EQ(ui.lblDuration->text(), "0 ms ");
  EXPECT_EQ(ui.lblDuration->geometry().right(), right);
}

TEST_F(MainWindowTest, AddIsEnabledOnlyByACharacter) {
  // The control characters 1 and 7 do not count as text, but a line feed does. The "a" is a
  // literal of its own because "\x01a" would be read as the single hex escape 1A.
  const std::pair<std::string, bool> cases[] = {{"", false},
                                                {std::string("\x01\x07", 2), false},
                                                {"\x01"
                                                 "a",
                                                 true},
                                                {"\x0a", true}};
  for (const auto& [text, enabled] : cases) {
    ui.pnlEdit->Editor().SetState({text});
    // Emitted by hand so that the window looks at the text again, whether or not SetState
    // announces the change.
    emit ui.pnlEdit->EnableAddRequested();
    // The length is printed because control characters would not be readable in the output.
    EXPECT_EQ(ui.btnAdd->isEnabled(), enabled) << text.size();
  }
}

TEST_F(MainWindowTest, EnableControlsLeavesThePreviewStripAlone) {
  AddFrame("a", 100);
  fm->EnableControls(false);
  for (QAction* menu : fm->menuBar()->actions()) EXPECT_FALSE(menu->isEnabled());
  // The casts give the list one element type, which the loop needs to deduce it.
  for (QWidget* w : {static_cast<QWidget*>(ui.pnlEdit), static_cast<QWidget*>(ui.speDelay),
                     static_cast<QWidget*>(ui.Grid), static_cast<QWidget*>(ui.ColorPanels[3]),
                     static_cast<QWidget*>(ui.Label1)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(ui.pnlAnim->isEnabled());
  EXPECT_TRUE(ui.btnLoop->isEnabled());
  // The items keep their own states, but their shortcuts do nothing while the menu is off.
  EXPECT_TRUE(ui.mniNew->isEnabled());
  fm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fm.get()));
  // The document has unsaved changes, so a New that got through would ask; no message means that
  // the shortcut did nothing.
  QTest::keyClick(fm.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(Prompts.Messages.empty());
  EXPECT_EQ(fm->Document().Frames().CfgCount(), 1);

  fm->EnableControls(true);
  for (QAction* menu : fm->menuBar()->actions()) EXPECT_TRUE(menu->isEnabled());
  EXPECT_TRUE(ui.Grid->isEnabled());
  Prompts.Answers = {IDCANCEL};
  // The same key now brings the question, which shows that the silence above came from the
  // disabled menu and not from a key that failed to arrive.
  QTest::keyClick(fm.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Prompts.Texts(), QStringList{Modified});
}

TEST_F(MainWindowTest, NewWithNothingChangedAsksNothing) {
  // Text in the name editor is not part of the document: New clears it without a question.
  ui.pnlEdit->Editor().SetState({"abc"});
  fm->mniNewClick();
  EXPECT_TRUE(Prompts.Messages.empty());
  EXPECT_TRUE(fm->EditText().empty());
  EXPECT_FALSE(ui.btnAdd->isEnabled());
}

TEST_F(MainWindowTest, NewWithUnsavedChangesCancelKeepsEverythingAndNoDiscards) {
  AddFrame("a", 100);
  ui.pnlEdit->Editor().SetState({"x"});
  Prompts.Answers = {IDCANCEL};
  fm->mniNewClick();
  ExpectAsked(Modified, "Confirmation");
  EXPECT_EQ(Prompts.Messages.back().Buttons, TMsgButtons::YesNoCancel);
  EXPECT_EQ(Prompts.Messages.back().Icon, TMsgIcon::Question);
  EXPECT_EQ(fm->Document().Frames().CfgCount(), 1);
  EXPECT_EQ(fm->EditText(), "x");
  EXPECT_TRUE(fm->Document().Modified());

  Prompts.Answers = {IDNO};
  fm->mniNewClick();
  // Messages keeps the one from the cancelled round, so the second question makes two.
  EXPECT_EQ(Prompts.Messages.size(), 2u);
  EXPECT_TRUE(fm->Document().Frames().Empty());
  EXPECT_TRUE(fm->EditText().empty());
  EXPECT_FALSE(fm->Document().Modified());
  EXPECT_FALSE(ui.mniSave->isEnabled());
  EXPECT_EQ(ui.lblDuration->text(), "0 ms ");
}

TEST_F(MainWindowTest, YesWithoutASaveStopsLikeCancel) {
  AddFrame("a", 100);
  // The save dialog cancelled: the document stays.
  Prompts.Answers = {IDYES};
  Prompts.SaveAnswers = {std::nullopt};
  fm->mniNewClick();
  EXPECT_EQ(fm->Document().Frames().CfgCount(), 1);
  EXPECT_TRUE(fm->Document().Modified());
  ASSERT_EQ(Prompts.SaveDialogs.size(), 1u);
  EXPECT_EQ(Prompts.SaveDialogs[0].FileName, "noname");
  EXPECT_EQ(Prompts.SaveDialogs[0].DefaultSuffix, "cfg");
  EXPECT_EQ(Prompts.SaveDialogs[0].Filter, "Config files (*.cfg);;All files (*)");

  // The close is refused as well.
  Prompts.Answers = {IDYES};
  Prompts.SaveAnswers = {std::nullopt};
  // close() returns false when the window refuses its close event.
  EXPECT_FALSE(fm->close());
  EXPECT_TRUE(fm->isVisible());
  EXPECT_EQ(fm->Document().Frames().CfgCount(), 1);
}

TEST_F(MainWindowTest, ExitWithNothingChangedAsksNothingAndWritesTheSettingsInOrder) {
  // The frame rate and the loop button are settings, not document changes, so closing asks nothing
  // and simply stores them.
  fm->Document().SetGameFPS(64);
  ui.btnLoop->setChecked(false);
  EXPECT_TRUE(fm->close());
  EXPECT_TRUE(Prompts.Messages.empty());
  // The whole file is compared, so the order of the keys counts and a further key fails the test.
  // No WindowPlace is expected from a window that was not resized.
  EXPECT_EQ(Slurp(IniPath()), NewFileLines(QByteArray(
                                  "[Main]\nGameFPS=64\nLoop=0\nLoadPath=\nSavePath=\nExportPath=\n"
                                  "ExportScale=2\nExportWidth=fit\nExportBackground=grey\n"
                                  "ExportLastFrame=1000\n")));
}

TEST_F(MainWindowTest, ExitWithUnsavedChangesAsksOnceAndNoClosesWithoutSaving) {
  AddFrame("a", 100);
  Prompts.Answers = {IDNO};
  fm->mniExitClick();
  EXPECT_FALSE(fm->isVisible());
  // A list of exactly one text: the question must not come a second time when Exit closes the
  // window. The settings are written although the frames are not saved.
  EXPECT_EQ(Prompts.Texts(), QStringList{Modified});
  EXPECT_TRUE(QFileInfo::exists(IniPath()));
}

TEST_F(MainWindowTest, SettingsAreReadAtStartUp) {
  // Closed before the file is written, so that the first window's own settings do not replace the
  // test's.
  fm->close();
  // Hexadecimal is accepted on reading: 0x40 is 64.
  Spill(IniPath(), "[Main]\nGameFPS=0x40\nLoop=0\nLoadPath=/l/\nSavePath=/s/\n");
  Start();
  EXPECT_EQ(fm->Document().GameFPS(), 64);
  EXPECT_FALSE(ui.btnLoop->isChecked());
  EXPECT_EQ(fm->Document().OpenDialogDir(), "/l/");
  EXPECT_EQ(fm->Document().SaveDialogDir(), "/s/");
}

TEST_F(MainWindowTest, AnUnwritableSettingsFileIsReportedOnceAndTheWindowStillCloses) {
  fm->close();
  QFile::remove(IniPath());
  // A folder with the file's name blocks writing whatever rights the user has. The file written by
  // the first close has to be removed to make room for it.
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("Glimmerquill.ini")));
  Start();
  EXPECT_TRUE(fm->close());
  ASSERT_EQ(Prompts.Messages.size(), 1u);
  EXPECT_EQ(Prompts.Messages[0].Text, "Unable to write to " + IniPath() + ".");
  EXPECT_EQ(Prompts.Messages[0].Caption, "Glimmerquill");
  EXPECT_EQ(Prompts.Messages[0].Icon, TMsgIcon::Error);
}

// Larger, the grid and the name editor take the room and the rest keeps to its edge; the size is
// kept, and the next start opens at it.
TEST_F(MainWindowTest, TheWindowGrowsAndOpensAgainAtItsSize) {
  fm->resize(700, 600);
  // Lets the resize reach the layout before any geometry is read.
  QApplication::processEvents();
  const int width = ui.Client->width();
  // The margins are those of the starting layout: 412 - 275 = 137 for the editor and 334 - 252 =
  // 82 for the grid. QRect::right() is the last pixel inside, so Add, at 370 and 34 wide, ends at
  // 403, which is 412 - 9.
  EXPECT_EQ(ui.pnlEdit->width(), width - 137);
  EXPECT_EQ(ui.btnAdd->geometry().right(), width - 9);
  EXPECT_EQ(ui.Grid->width(), width);
  EXPECT_EQ(ui.Grid->height(), ui.Client->height() - 82);
  EXPECT_EQ(ui.pnlAnim->geometry().bottom(), ui.Client->height() - 1);
  EXPECT_EQ(ui.lblDuration->geometry().right(), width - 5);
  EXPECT_TRUE(fm->close());
  EXPECT_TRUE(Slurp(IniPath()).contains("\nWindowPlace="));
  Start();
  EXPECT_EQ(fm->size(), QSize(700, 600));
}

// Space on the grid plays and, on Stop where it leaves the focus, stops; Tab goes on from the
// grid to Play, Stop and Loop.
TEST_F(MainWindowTest, TheKeyboardPlaysAndStops) {
  AddFrame("a", 1000);
  AddFrame("b", 1000);
  fm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fm.get()));
  ui.Grid->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ui.Grid, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), ui.btnPlay);
  QTest::keyClick(ui.btnPlay, Qt::Key_Tab);  // Stop rests while nothing plays
  EXPECT_EQ(QApplication::focusWidget(), ui.btnLoop);
  EXPECT_TRUE(
      ui.btnPlay->toolTip().contains(QKeySequence(Qt::Key_F5).toString(QKeySequence::NativeText)));

  ui.Grid->setFocus(Qt::TabFocusReason);
  // Playing disables neither key: Space starts from the grid and moves the focus to Stop, where
  // the next Space presses that button and the focus returns to the grid.
  QTest::keyClick(ui.Grid, Qt::Key_Space);
  EXPECT_TRUE(ui.pnlAnim->Playing());
  EXPECT_EQ(QApplication::focusWidget(), ui.btnStop);
  QTest::keyClick(ui.btnStop, Qt::Key_Space);
  EXPECT_FALSE(ui.pnlAnim->Playing());
  EXPECT_EQ(QApplication::focusWidget(), ui.Grid);
  // Sent to the window rather than to a button, so these two go through the shortcuts.
  QTest::keyClick(fm.get(), Qt::Key_F5);
  EXPECT_TRUE(ui.pnlAnim->Playing());
  QTest::keyClick(fm.get(), Qt::Key_F5, Qt::ShiftModifier);
  EXPECT_FALSE(ui.pnlAnim->Playing());
}

TEST(ErrorText, AppendsAFullStopOnlyAfterCharactersThatSortAfterIt) {
  // The last character decides by its ASCII code, the full stop being 46. "l" (108) and "5" (53)
  // lie above it and get one; a space (32), a quote (34), ")" (41), "," (44) and the stop itself
  // do not. An empty message stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"Disk full", "Disk full."},
      {"I/O error 5", "I/O error 5."},
      {"Done.", "Done."},
      {"x ", "x "},
      {"a, b,", "a, b,"},
      {"(x)", "(x)"},
      {"Cannot open \"f\"", "Cannot open \"f\""},
      {"", ""},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorText(message), shown) << message;
}

}  // namespace
