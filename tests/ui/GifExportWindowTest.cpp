/*
 * Checks File > Export GIF from the menu item to the decoded picture, together with the helpers it
 * rests on: the range of frames, the size text and the saved settings. Most window tests go
 * through Export, which plays the options box, queues the path and the answer to the closing
 * message, triggers the action and decodes the file. Choices carry over from one export to the
 * next and, through the settings file, to the next window, while the range of frames starts from
 * the grid's selection each time. Order therefore matters within a test: a later export starts
 * from what an earlier one chose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "render/NameFont.h"
#include "support/Child.h"
#include "support/GifDecode.h"
#include "support/SystemText.h"
#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/MainWindowFixture.h"
#include "ui/ProgressWatch.h"
#include "ui/TestFiles.h"
#include "ui/editor/EditPanel.h"
#include "ui/export/GifExportCommand.h"
#include "ui/export/uExportGif.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/settings/Settings.h"
#include "ui/uMain.h"
#include "ui/widgets/SpinEdit.h"

using namespace gq;
using testing::ElementsAre;

namespace {

TEST(PlayedFrames, AreTheFramesOfOnePassOfPlay) {
  // ToEnd: the pass ends on the last frame, where Play with Loop pauses before it starts again.
  const struct {
    // Top and Bottom are grid rows from 1, where row CfgCount + 1 is the empty one; First is a
    // frame index from 0. With four frames, row 3 alone gives First 2 and Count 2, that is frames
    // 2 and 3.
    int Top, Bottom, CfgCount, First, Count;
    bool ToEnd;
  } cases[] = {
      {1, 1, 4, 0, 4, true},                          // one row: to the last frame
      {3, 3, 4, 2, 2, true},  {5, 5, 4, 3, 1, true},  // the empty row stands for the last frame
      {2, 3, 4, 1, 2, false},                         // a range: just the range
      {2, 5, 4, 1, 3, false},  // a range down to the empty row: its frames, each its own delay
      {1, 1, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    const TFrameRange range = PlayedFrames(c.Top, c.Bottom, c.CfgCount);
    EXPECT_EQ(range.First, c.First) << c.Top << ".." << c.Bottom;
    EXPECT_EQ(range.Count, c.Count) << c.Top << ".." << c.Bottom;
    EXPECT_EQ(range.ToEnd, c.ToEnd) << c.Top << ".." << c.Bottom;
  }
}

TEST(FileSizeText, SaysBytesKilobytesOrMegabytes) {
  // Kilobytes are rounded, not cut: one byte short of a megabyte is 1023.999 KB and reads "1024
  // KB", because the unit is chosen from the bytes before rounding. Megabytes keep one decimal.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0 bytes"},      {812, "812 bytes"},         {1023, "1023 bytes"},
      {1024, "1 KB"},      {31 * 1024 + 500, "31 KB"}, {1024 * 1024 - 1, "1024 KB"},
      {2516583, "2.4 MB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FileSizeText(bytes), text) << bytes;
}

struct GifExportWindowTest : TMainWindowTest {
  // Frames "a" to "d" of 100 to 400 ms.
  void AddFrames() {
    int delay = 100;
    for (const char* name : {"a", "b", "c", "d"}) {
      Add(name, delay);
      delay += 100;
    }
  }
  QString Out(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
  // File > Export GIF, the box answered OK after `choose` has set it, the file dialog `path`,
  // and, when `written`, the box that says what was written OK.
  TDecodedGif Export(const QString& path, const std::function<void(TfmExportGif&)>& choose = {},
                     bool written = true) {
    // The lambda holds references to this call's arguments, which is why OnDialog is cleared again
    // before Export returns.
    Prompts.OnDialog = [&](QDialog& dialog) {
      auto* box = dynamic_cast<TfmExportGif*>(&dialog);
      EXPECT_NE(box, nullptr);
      if (box && choose) choose(*box);
      return IDOK;
    };
    Prompts.SaveAnswers.push_back(path);
    // The closing message offers "Open folder" besides OK, so the fake wants a queued answer for
    // it. Where no file is written the message never comes, and a queued answer would be left over
    // and fail the test.
    if (written) Prompts.Answers.push_back(IDOK);
    ui.mniExportGif->trigger();
    Prompts.OnDialog = {};
    // The callers that expect no new file ignore this result.
    return DecodeGif(path.toStdString());
  }
  static void Click(TfmExportGif& box, const char* button) {
    Child<QRadioButton>(box, button)->click();
  }
};

TEST_F(GifExportWindowTest, TheBoxOpensWithTheRememberedChoicesAndTheSelection) {
  AddFrames();
  ui.Grid->SelectRows(2, 3);
  Prompts.OnDialog = [&](QDialog& dialog) {
    // The reference form of the cast throws if another box was opened, which ends the test instead
    // of reading the wrong type.
    auto& box = dynamic_cast<TfmExportGif&>(dialog);
    EXPECT_EQ(box.windowTitle(), "Export GIF");
    EXPECT_EQ(Child<QRadioButton>(box, "rbSelection")->text(), "The selection: frames 2 to 3");
    EXPECT_EQ(Child<QRadioButton>(box, "rbAllFrames")->text(), "All 4 frames");
    EXPECT_EQ(Child<QRadioButton>(box, "rbLastOwn")->text(), "as its own delay");
    // The selection, at 2x, fitted, on grey, the last frame held for the loop's pause.
    const TGifExportChoices choices = box.Choices();
    // No settings have been saved yet, so these are the defaults.
    EXPECT_FALSE(choices.AllFrames);
    EXPECT_EQ(choices.Scale, 2);
    EXPECT_TRUE(choices.FitWidth);
    EXPECT_EQ(choices.Background, TGifBackground::Grey);
    EXPECT_EQ(choices.LastFrame, std::optional<int>(1000));
    EXPECT_EQ(box.Frames().size(), 2u);
    // The checks have to run in here, while the box exists; Cancel then ends the command before
    // the file dialog.
    return IDCANCEL;
  };
  ui.mniExportGif->trigger();
  // Cancelled, nothing more is asked.
  EXPECT_TRUE(Prompts.SaveDialogs.empty());
  EXPECT_TRUE(Prompts.Messages.empty());
}

// The first frame at the chosen scale on the chosen background, and the size the GIF will have.
TEST_F(GifExportWindowTest, TheBoxShowsTheFirstFrameAndTheSizeAsChosen) {
  Add("^1Glim^2mer", 100);
  Add("^3x", 100);
  ui.Grid->SelectRows(1, 1);
  Prompts.OnDialog = [&](QDialog& dialog) {
    auto& box = dynamic_cast<TfmExportGif&>(dialog);
    auto* preview = Child<QWidget>(box, "imgPreview");
    auto* size = Child<QLabel>(box, "lblSize");
    // The box opens at 2x, so half the computed width is the width at 1x, from which the sizes at
    // the other scales follow. The height at 1x is 20.
    const int width = GifSize(box.Frames(), NameFont(), box.Options()).width() / 2;
    EXPECT_EQ(preview->size(), QSize(2 * width, 40));
    EXPECT_EQ(size->text(), QStringLiteral("%1 \u00D7 40 pixels, 2 frames").arg(2 * width));
    Click(box, "rbScale4");
    EXPECT_EQ(preview->size(), QSize(4 * width, 80));
    EXPECT_EQ(size->text(), QStringLiteral("%1 \u00D7 80 pixels, 2 frames").arg(4 * width));
    Click(box, "rbStripWidth");
    // The strip is 341 pixels wide at 1x, and 4 x 341 = 1364. The scale clicked before is still in
    // force.
    EXPECT_EQ(size->text(), QStringLiteral("1364 \u00D7 80 pixels, 2 frames"));
    Click(box, "rbScale1");
    Click(box, "rbBackTransparent");
    // What shows through is painted chequered; the name is drawn over it.
    const QImage shown = preview->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(341, 20));
    // The mask drops the alpha byte and leaves the colour. The squares alternate along the row:
    // white at x = 0, grey at x = 8.
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(shown.pixel(8, 0) & 0xFFFFFF, 0xCCCCCCu);
    Click(box, "rbBackDark");
    EXPECT_EQ(preview->grab().toImage().pixel(0, 0) & 0xFFFFFF, 0x181A20u);
    return IDCANCEL;
  };
  ui.mniExportGif->trigger();
}

TEST_F(GifExportWindowTest, WritesTheChosenFramesAtTheChosenScale) {
  AddFrames();
  ui.Grid->SelectRows(2, 3);
  TDecodedGif gif = Export(Out("range.gif"));
  ASSERT_TRUE(gif.Ok) << Prompts.Texts().join(QLatin1Char('|')).toStdString();
  // The last frame holds for the loop's pause unless told otherwise.
  EXPECT_THAT(gif.Delays(), ElementsAre(20, 100));
  EXPECT_EQ(gif.Height, 40);

  gif = Export(Out("own.gif"), [](TfmExportGif& box) {
    Click(box, "rbLastOwn");
    Click(box, "rbScale1");
    Click(box, "rbStripWidth");
  });
  // With its own delay, the last frame's 300 ms give 30.
  EXPECT_THAT(gif.Delays(), ElementsAre(20, 30));
  EXPECT_EQ(gif.Width, 341);
  EXPECT_EQ(gif.Height, 20);

  gif = Export(Out("all.gif"), [](TfmExportGif& box) {
    Click(box, "rbAllFrames");
    Click(box, "rbLastHeld");
    Child<TSpinEdit>(box, "speLast")->SetValue(250);
  });
  // The last frame's 400 ms are replaced by the 250 set in the box, hence 25.
  EXPECT_THAT(gif.Delays(), ElementsAre(10, 20, 30, 25));

  // One row selected: that row to the end; the empty row stands for the last frame.
  ui.Grid->SelectRows(3, 3);
  // The range is the selection again, though the export before took all frames, while the hold of
  // 250 ms was remembered. Row 3 alone runs to the end, so "c" keeps its 30 and "d" gets 25.
  EXPECT_THAT(Export(Out("to-end.gif")).Delays(), ElementsAre(30, 25));
  ui.Grid->SelectRows(5, 5);
  EXPECT_THAT(Export(Out("empty-row.gif")).Delays(), ElementsAre(25));

  ASSERT_EQ(Prompts.SaveDialogs.size(), 5u);
  EXPECT_EQ(Prompts.SaveDialogs[0].Filter, QStringLiteral("GIF images (*.gif)"));
  EXPECT_EQ(Prompts.SaveDialogs[0].DefaultSuffix, QStringLiteral("gif"));
  // The first dialog has no remembered folder to start in; the second starts where the first file
  // was written.
  EXPECT_EQ(Prompts.SaveDialogs[0].InitialDir, QString());
  EXPECT_EQ(Prompts.SaveDialogs[1].InitialDir, QDir::toNativeSeparators(Dir.path()));
}

// Once written, a box says what: the file's name, its size in pixels, the frames and the bytes;
// "Open folder" opens the folder it is in.
TEST_F(GifExportWindowTest, SaysWhatWasWrittenAndOpensItsFolder) {
  AddFrames();
  ui.Grid->SelectRows(1, 1);
  QStringList opened;
  // Records the folder instead of opening it on the desktop.
  ui.GifExport->SetOpenFolder([&](const QString& folder) { opened << folder; });
  const TDecodedGif gif = Export(Out("name.gif"));
  ASSERT_EQ(Prompts.Messages.size(), 1u);
  const TFakePrompts::TMessage& message = Prompts.Messages[0];
  // The width is taken from the decoded file and the size from the disk, so the message is checked
  // against what was really written. One selected row stands for the frames to the end, hence 4.
  EXPECT_EQ(message.Text, QStringLiteral("Saved name.gif: %1 \u00D7 40, 4 frames, %2")
                              .arg(gif.Width)
                              .arg(FileSizeText(QFileInfo(Out("name.gif")).size())));
  EXPECT_EQ(message.Caption, "Export GIF");
  EXPECT_EQ(message.Buttons, TMsgButtons::OkOpenFolder);
  EXPECT_EQ(message.Icon, TMsgIcon::Information);
  // Answered with OK, the message opens nothing.
  EXPECT_TRUE(opened.isEmpty());

  QDir(Dir.path()).mkdir(QStringLiteral("sub"));
  Prompts.OnDialog = [](QDialog&) { return IDOK; };
  Prompts.SaveAnswers.push_back(Out("sub/other.gif"));
  Prompts.Answers.push_back(IDOPENFOLDER);
  ui.mniExportGif->trigger();
  // The folder handed over is the one that holds the file, as an absolute path.
  EXPECT_EQ(opened, QStringList({QFileInfo(Out("sub")).absoluteFilePath()}));
  EXPECT_TRUE(Prompts.Messages.back().Text.startsWith("Saved other.gif: "));

  // Cancelled in the file dialog: nothing written, nothing said.
  Prompts.SaveAnswers.push_back(std::nullopt);
  ui.mniExportGif->trigger();
  EXPECT_EQ(Prompts.Messages.size(), 2u);
  Prompts.OnDialog = {};
}

// The Options menu has none of the GIF's choices: they are in the box.
TEST_F(GifExportWindowTest, TheOptionsMenuHoldsNoGifChoice) {
  for (const QAction* action : ui.mnuOptions->actions())
    EXPECT_FALSE(action->text().contains(QStringLiteral("GIF"))) << action->text().toStdString();
  // These lookups would find a submenu anywhere in the window, not just under Options.
  EXPECT_EQ(fm->findChild<QMenu*>(QStringLiteral("mnuGifScale")), nullptr);
  EXPECT_EQ(fm->findChild<QMenu*>(QStringLiteral("mnuGifWidth")), nullptr);
}

// Measured here a character at a time with the font's own metrics, the strip's 2-pixel margin
// on either side.
int FitWidth(const std::string& text) {
  // Adding up single advances leaves out kerning, so the sum can differ from the advance of the
  // whole string.
  const QFontMetrics metrics(NameFont());
  int width = 2 + 2;
  for (const char c : text) width += metrics.horizontalAdvance(QChar(QLatin1Char(c)));
  return width;
}

TEST_F(GifExportWindowTest, TheWidthFitsTheNamesUnlessThePreviewStripIsChosen) {
  std::string longName;
  // Runs through a to z again and again up to 255 characters.
  for (int i = 0; i < 255; ++i) longName += static_cast<char>('a' + i % 26);
  Add("Glimmer", 100);
  Add(longName, 100);
  Add("short", 100);
  const auto atOne = [](TfmExportGif& box) { Click(box, "rbScale1"); };
  ui.Grid->SelectRows(1, 1);
  // Row 1 runs to the last frame, so the long name in the middle sets the width for the whole GIF.
  EXPECT_EQ(Export(Out("long.gif"), atOne).Width, FitWidth(longName));
  ui.Grid->SelectRows(3, 3);
  // From row 3 on there is just "short"; names outside the exported frames do not widen the
  // picture.
  EXPECT_EQ(Export(Out("short.gif"), atOne).Width, FitWidth("short"));
  // The scale of 1 is still remembered from the exports before, so this and the next width need no
  // scaling.
  EXPECT_EQ(Export(Out("all.gif"), [](TfmExportGif& box) { Click(box, "rbAllFrames"); }).Width,
            FitWidth(longName));
  EXPECT_EQ(Export(Out("strip.gif"), [](TfmExportGif& box) { Click(box, "rbStripWidth"); }).Width,
            341);

  // The choices reach the settings file at the close, and the window opened next has to read them
  // back.
  Close();
  EXPECT_TRUE(
      Slurp(Out("Glimmerquill.ini")).contains(NewFileLines(QByteArray("\nExportWidth=strip\n"))));
  Open();
  EXPECT_FALSE(ui.GifExport->Choices().FitWidth);
}

TEST_F(GifExportWindowTest, ALongExportShowsItsProgressAndCancelKeepsTheOldFile) {
  const TProgressAtOnce atOnce;
  // Sixty frames with long names, each ending in its own number so that no two are alike. They
  // give the export enough work to be looked at and cancelled part way.
  QByteArray script;
  for (int i = 0; i < 60; ++i)
    script += "name \"^" + QByteArray::number(i % 10) + QByteArray(100, 'W') +
              QByteArray::number(i) + "\"\nwait 3\n";
  Spill(Out("long.cfg"), script);
  Prompts.OpenAnswers.push_back(Out("long.cfg"));
  fm->mniLoadClick();
  ASSERT_EQ(fm->Document().Frames().CfgCount(), 60);
  // One selected row at the top means the whole script is exported.
  ui.Grid->SelectRows(1, 1);

  const QByteArray old = "an older picture";
  Spill(Out("a.gif"), old);
  {
    // This watch cancels at its first look, so a single look is expected. Its scope ends before
    // the second export, which gets a watch of its own.
    TProgressWatch watch(*fm, *ui.Grid->viewport(), true);
    Export(Out("a.gif"), {}, false);
    EXPECT_EQ(watch.Seen.Looks, 1);
    EXPECT_EQ(watch.Seen.Label, "Writing the GIF...");
    EXPECT_TRUE(watch.Seen.WindowModal);
    EXPECT_TRUE(watch.Seen.OverWindow);
    EXPECT_TRUE(watch.Seen.Busy);
  }
  // The old picture must survive a cancelled export, so its bytes may not be touched before the
  // new GIF is complete.
  EXPECT_EQ(Slurp(Out("a.gif")), old);
  // No file left behind; the settings file keeps the recent files since the load.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({"a.gif", "Glimmerquill.ini", "long.cfg"}));
  EXPECT_TRUE(Prompts.Messages.empty());
  // The wait cursor and the progress box must be gone after a cancel just as after a finished
  // export.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(fm->findChild<QProgressDialog*>(), nullptr);

  // Left to run, the window keeps painting under the box until the GIF is written.
  {
    TProgressWatch watch(*fm, *ui.Grid->viewport(), false);
    const TDecodedGif gif = Export(Out("a.gif"));
    EXPECT_EQ(gif.Frames.size(), 60u);
    EXPECT_GE(watch.Seen.Looks, 2);
    EXPECT_GE(watch.Seen.WindowPaints, 1);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(fm->findChild<QProgressDialog*>(), nullptr);
}

TEST_F(GifExportWindowTest, DisabledWithNoFramesAndWhilePlaying) {
  EXPECT_FALSE(ui.mniExportGif->isEnabled());
  AddFrames();
  EXPECT_TRUE(ui.mniExportGif->isEnabled());
  ui.btnPlay->click();
  EXPECT_FALSE(ui.mniExportGif->isEnabled());
  ui.btnStop->click();
  EXPECT_TRUE(ui.mniExportGif->isEnabled());
  // New asks about the unsaved frames first; No lets it go on and empty the document.
  Prompts.Answers.push_back(IDNO);
  fm->mniNewClick();
  EXPECT_FALSE(ui.mniExportGif->isEnabled());
}

TEST_F(GifExportWindowTest, ABadPathShowsTheErrorBoxAndLeavesNothing) {
  AddFrames();
  // The parent folders do not exist, so the file cannot be created.
  const QString missing = Out("no/such/a.gif");
  Export(missing, {}, false);
  ASSERT_EQ(Prompts.Messages.size(), 1u);
  // The reason in the system's own words.
  const QString text = Prompts.Messages[0].Text;
  // The reason differs between systems, so just the fixed start and the final full stop are
  // checked here; the exact words follow where they are known.
  EXPECT_TRUE(text.startsWith("Cannot write \"" + missing + "\": ") && text.endsWith('.'))
      << text.toStdString();
#ifndef _WIN32
  EXPECT_EQ(text, "Cannot write \"" + missing + "\": No such file or directory.");
#endif
  EXPECT_EQ(Prompts.Messages[0].Icon, TMsgIcon::Error);

  Prompts.OnDialog = [](QDialog&) { return IDOK; };
  Prompts.SaveAnswers.push_back(std::nullopt);  // cancelled: nothing written, nothing said
  ui.mniExportGif->trigger();
  Prompts.OnDialog = {};
  EXPECT_EQ(Prompts.Messages.size(), 1u);

#ifndef _WIN32
  if (::geteuid() != 0) {  // root writes anywhere; the command-line test runs this as nobody
    QDir(Dir.path()).mkdir(QStringLiteral("locked"));
    // Without write permission the folder can be entered and listed, but nothing can be created in
    // it.
    QFile::setPermissions(Out("locked"), QFile::ReadOwner | QFile::ExeOwner);
    Export(Out("locked/a.gif"), {}, false);
    ASSERT_EQ(Prompts.Messages.size(), 2u);
    EXPECT_TRUE(Prompts.Messages[1].Text.endsWith("Permission denied."));
    // Hidden entries count as well: a temporary file would be a trace of the failed export.
    EXPECT_TRUE(
        QDir(Out("locked")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // Write permission is given back before the temporary folder is removed, since entries cannot
    // be deleted from a folder without it.
    QFile::setPermissions(Out("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
#endif
  EXPECT_EQ(QDir(Dir.path()).entryList({QStringLiteral("*.gif")}, QDir::Files | QDir::Hidden),
            QStringList());
}

TEST_F(GifExportWindowTest, NeverWritesOverTheOpenScriptByAnyName) {
  const QString script = Out("anim.cfg");
  const QByteArray bytes = "name \"a\"\r\nwait 6\r\nname \"b\"\r\n";
  Spill(script, bytes);
  Prompts.OpenAnswers.push_back(script);
  fm->mniLoadClick();
  // A hard link is the same file under a second name, with nothing in its path to tell. Comparing
  // paths would miss it and the export would destroy the script.
  std::filesystem::create_hard_link(script.toStdU16String(), Out("hard.gif").toStdU16String());
  // The last path names the script with a needless "/./" in it, so comparing the plain text of the
  // paths would not be enough either.
  QStringList outs = {script, Out("hard.gif"), Dir.path() + "/./anim.cfg"};
#ifndef _WIN32
  // On Windows QFile::link makes a shortcut: a file of its own, not another name of the script.
  QFile::link(script, Out("link.gif"));
  outs << Out("link.gif");
#endif
  for (const QString& out : outs) {
    Export(out, {}, false);
    ASSERT_FALSE(Prompts.Messages.empty());
    // The message names the path as it was picked, not the script's own path.
    EXPECT_EQ(Prompts.Messages.back().Text,
              "Cannot write \"" + out + "\": it is the script being exported.");
    EXPECT_EQ(Prompts.Messages.back().Icon, TMsgIcon::Error);
    EXPECT_EQ(Slurp(script), bytes);
  }
  // One error box for each name tried, and no other message in between.
  EXPECT_EQ(Prompts.Messages.size(), static_cast<std::size_t>(outs.size()));
  EXPECT_FALSE(fm->Document().Modified());
}

TEST_F(GifExportWindowTest, TheFolderAndTheChoicesAreRememberedAfterTheOtherSettings) {
  AddFrames();
  QDir(Dir.path()).mkdir(QStringLiteral("gifs"));
  Export(Out("gifs/a.gif"), [](TfmExportGif& box) {
    Click(box, "rbScale3");
    Click(box, "rbStripWidth");
    Click(box, "rbBackDark");
    Click(box, "rbLastOwn");
    Click(box, "rbAllFrames");
  });
  Close();
  const QByteArray ini = Slurp(Out("Glimmerquill.ini"));
  // The export keys close the file. SavePath is empty because no script was saved, and the export
  // folder is kept apart from it.
  EXPECT_TRUE(ini.endsWith(
      NewFileLines("SavePath=\nExportPath=" + QDir::toNativeSeparators(Out("gifs")).toUtf8() +
                   "\nExportScale=3\nExportWidth=strip\nExportBackground=dark\n"
                   "ExportLastFrame=own\n")))
      << ini.toStdString();

  Open();
  // The new window starts without frames, and the export is disabled until there are some.
  AddFrames();
  Prompts.OnDialog = [](QDialog& dialog) {
    const TGifExportChoices choices = dynamic_cast<TfmExportGif&>(dialog).Choices();
    EXPECT_EQ(choices.Scale, 3);
    EXPECT_FALSE(choices.FitWidth);
    EXPECT_EQ(choices.Background, TGifBackground::Dark);
    // An empty LastFrame means the last frame keeps its own delay; it is stored as "own".
    EXPECT_EQ(choices.LastFrame, std::nullopt);
    // The frames are the selection again.
    EXPECT_FALSE(choices.AllFrames);
    return IDOK;
  };
  // The box is accepted so that the file dialog opens and its starting folder can be seen;
  // cancelling there writes nothing.
  Prompts.SaveAnswers.push_back(std::nullopt);
  ui.mniExportGif->trigger();
  Prompts.OnDialog = {};
  EXPECT_EQ(Prompts.SaveDialogs.back().InitialDir, QDir::toNativeSeparators(Out("gifs")));
}

TEST(GifExportSettings, BadValuesReadAsTheDefaults) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("g.ini"));
  // Writes the file anew for each value, so no case sees a line left by the one before.
  const auto read = [&](const QByteArray& lines) {
    Spill(path, "[Main]\n" + lines);
    return TSettingsFile(path).Read();
  };
  // A scale outside 1 to 4 is not moved to the nearest bound: 5 gives the default 2, not 4.
  const std::pair<const char*, int> scales[] = {{"4", 4},  {"1", 1}, {"0", 2}, {"5", 2},
                                                {"-2", 2}, {"x", 2}, {"", 2}};
  for (const auto& [value, scale] : scales)
    EXPECT_EQ(read(QByteArray("ExportScale=") + value + "\n").ExportScale, scale) << value;
  // The words are compared with their case, so "Dark" counts as unknown and gives grey.
  const std::pair<const char*, TGifBackground> backgrounds[] = {
      {"grey", TGifBackground::Grey},
      {"dark", TGifBackground::Dark},
      {"transparent", TGifBackground::Transparent},
      {"Dark", TGifBackground::Grey},
      {"", TGifBackground::Grey}};
  for (const auto& [value, background] : backgrounds)
    EXPECT_EQ(read(QByteArray("ExportBackground=") + value + "\n").ExportBackground, background)
        << value;
  // 20 and 60000 are the accepted bounds; 19 and 60001 fall back to 1000 instead of being held at
  // the bound.
  const std::pair<const char*, std::optional<int>> lasts[] = {
      {"own", std::nullopt}, {"250", 250},    {"20", 20},  {"60000", 60000},
      {"19", 1000},          {"60001", 1000}, {"x", 1000}, {"", 1000}};
  for (const auto& [value, last] : lasts)
    EXPECT_EQ(read(QByteArray("ExportLastFrame=") + value + "\n").ExportLastFrame, last) << value;
  // Keys that are missing altogether give the same defaults as bad values.
  const TSettings none = read("GameFPS=60\n");
  EXPECT_EQ(none.ExportScale, 2);
  EXPECT_EQ(none.ExportBackground, TGifBackground::Grey);
  EXPECT_EQ(none.ExportLastFrame, std::optional<int>(1000));
}

TEST(GifExportSettings, OnlyStripChoosesThePreviewStripsWidth) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("g.ini"));
  // Even 341, the strip's width in pixels, is not read as the strip: a value other than "strip",
  // or no key, means fitted.
  const std::pair<const char*, bool> cases[] = {
      {"[Main]\nExportWidth=strip\n", false}, {"[Main]\nExportWidth=fit\n", true},
      {"[Main]\nExportWidth=341\n", true},    {"[Main]\nExportWidth=\n", true},
      {"[Main]\nGameFPS=60\n", true},
  };
  for (const auto& [text, fit] : cases) {
    Spill(path, text);
    EXPECT_EQ(TSettingsFile(path).Read().ExportFitWidth, fit) << text;
  }
}

}  // namespace
