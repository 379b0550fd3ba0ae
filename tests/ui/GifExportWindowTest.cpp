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
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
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
  TDecodedGif Export(const QString& path) {
    Prompts.SaveAnswers.push_back(path);
    ui.mniExportGif->trigger();
    return DecodeGif(path.toStdString());
  }
};

TEST_F(GifExportWindowTest, WritesTheFramesPlayWouldPlayAtTheChosenScale) {
  AddFrames();
  Child<QAction>(*fm, "mniGifWidthStrip")->trigger();
  ui.Grid->SelectRows(2, 3);
  ui.mnuGifScale->actions().at(1)->trigger();
  TDecodedGif gif = Export(Out("range.gif"));
  ASSERT_TRUE(gif.Ok) << Prompts.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_THAT(gif.Delays(), ElementsAre(20, 30));
  EXPECT_EQ(gif.Width, 682);
  EXPECT_EQ(gif.Height, 40);

  // To the end: the last frame holds for the pause Play with Loop makes there.
  ui.Grid->SelectRows(2, 2);
  ui.mnuGifScale->actions().at(0)->trigger();
  gif = Export(Out("to-end.gif"));
  EXPECT_THAT(gif.Delays(), ElementsAre(20, 30, 100));
  EXPECT_EQ(gif.Width, 341);

  ui.Grid->SelectRows(5, 5);
  EXPECT_THAT(Export(Out("empty-row.gif")).Delays(), ElementsAre(100));
  ui.Grid->SelectRows(3, 5);
  EXPECT_THAT(Export(Out("range-to-empty-row.gif")).Delays(), ElementsAre(30, 40));

  ASSERT_EQ(Prompts.SaveDialogs.size(), 4u);
  EXPECT_EQ(Prompts.SaveDialogs[0].Filter, QStringLiteral("GIF images (*.gif)"));
  EXPECT_EQ(Prompts.SaveDialogs[0].DefaultSuffix, QStringLiteral("gif"));
  EXPECT_EQ(Prompts.SaveDialogs[0].InitialDir, QString());
  EXPECT_EQ(Prompts.SaveDialogs[1].InitialDir, QDir::toNativeSeparators(Dir.path()));
  EXPECT_TRUE(Prompts.Messages.empty());
}

// Measured here a character at a time with the font's own metrics, the strip's 2-pixel margin
// on either side.
int FitWidth(const std::string& text) {
  const QFontMetrics metrics(NameFont());
  int width = 2 + 2;
  for (const char c : text) width += metrics.horizontalAdvance(QChar(QLatin1Char(c)));
  return width;
}

TEST_F(GifExportWindowTest, TheWidthFitsTheNamesUnlessThePreviewStripIsChosen) {
  QMenu& menu = *Child<QMenu>(*fm, "mnuGifWidth");
  EXPECT_EQ(menu.title(), "GIF width");
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_EQ(menu.actions()[0]->text(), "Fit the names");
  EXPECT_EQ(menu.actions()[1]->text(), "Preview strip");
  EXPECT_TRUE(menu.actions()[0]->isChecked());
  EXPECT_FALSE(menu.actions()[1]->isChecked());
  EXPECT_TRUE(ui.mnuOptions->actions().contains(menu.menuAction()));

  std::string longName;
  for (int i = 0; i < 255; ++i) longName += static_cast<char>('a' + i % 26);
  Add("Glimmer", 100);
  Add(longName, 100);
  Add("short", 100);
  ui.Grid->SelectRows(1, 1);
  EXPECT_EQ(Export(Out("long.gif")).Width, FitWidth(longName));
  ui.Grid->SelectRows(3, 3);
  EXPECT_EQ(Export(Out("short.gif")).Width, FitWidth("short"));

  menu.actions()[1]->trigger();
  EXPECT_EQ(Export(Out("strip.gif")).Width, 341);
  EXPECT_TRUE(Prompts.Messages.empty());

  Close();
  EXPECT_TRUE(
      Slurp(Out("Glimmerquill.ini")).contains(NewFileLines(QByteArray("\nExportWidth=strip\n"))));
  Open();
  EXPECT_TRUE(Child<QAction>(*fm, "mniGifWidthStrip")->isChecked());
  EXPECT_FALSE(ui.GifExport->FitWidth());
}

TEST_F(GifExportWindowTest, ALongExportShowsItsProgressAndCancelKeepsTheOldFile) {
  const TProgressAtOnce atOnce;
  QByteArray script;
  for (int i = 0; i < 60; ++i)
    script += "name \"^" + QByteArray::number(i % 10) + QByteArray(100, 'W') +
              QByteArray::number(i) + "\"\nwait 3\n";
  Spill(Out("long.cfg"), script);
  Prompts.OpenAnswers.push_back(Out("long.cfg"));
  fm->mniLoadClick();
  ASSERT_EQ(fm->Document().Frames().CfgCount(), 60);
  ui.Grid->SelectRows(1, 1);
  ui.mnuGifScale->actions().at(1)->trigger();

  const QByteArray old = "an older picture";
  Spill(Out("a.gif"), old);
  {
    TProgressWatch watch(*fm, *ui.Grid->viewport(), true);
    Export(Out("a.gif"));
    EXPECT_EQ(watch.Seen.Looks, 1);
    EXPECT_EQ(watch.Seen.Label, "Writing the GIF...");
    EXPECT_TRUE(watch.Seen.WindowModal);
    EXPECT_TRUE(watch.Seen.OverWindow);
    EXPECT_TRUE(watch.Seen.Busy);
  }
  EXPECT_EQ(Slurp(Out("a.gif")), old);
  // No file left behind; the settings file keeps the recent files since the load.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({"a.gif", "Glimmerquill.ini", "long.cfg"}));
  EXPECT_TRUE(Prompts.Messages.empty());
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
  Prompts.Answers.push_back(IDNO);
  fm->mniNewClick();
  EXPECT_FALSE(ui.mniExportGif->isEnabled());
}

TEST_F(GifExportWindowTest, ABadPathShowsTheErrorBoxAndLeavesNothing) {
  AddFrames();
  const QString missing = Out("no/such/a.gif");
  Export(missing);
  ASSERT_EQ(Prompts.Messages.size(), 1u);
  // The reason in the system's own words.
  const QString text = Prompts.Messages[0].Text;
  EXPECT_TRUE(text.startsWith("Cannot write \"" + missing + "\": ") && text.endsWith('.'))
      << text.toStdString();
#ifndef _WIN32
  EXPECT_EQ(text, "Cannot write \"" + missing + "\": No such file or directory.");
#endif
  EXPECT_EQ(Prompts.Messages[0].Icon, TMsgIcon::Error);

  Prompts.SaveAnswers.push_back(std::nullopt);  // cancelled: nothing written, nothing said
  ui.mniExportGif->trigger();
  EXPECT_EQ(Prompts.Messages.size(), 1u);

#ifndef _WIN32
  if (::geteuid() != 0) {  // root writes anywhere; the command-line test runs this as nobody
    QDir(Dir.path()).mkdir(QStringLiteral("locked"));
    QFile::setPermissions(Out("locked"), QFile::ReadOwner | QFile::ExeOwner);
    Export(Out("locked/a.gif"));
    ASSERT_EQ(Prompts.Messages.size(), 2u);
    EXPECT_TRUE(Prompts.Messages[1].Text.endsWith("Permission denied."));
    EXPECT_TRUE(
        QDir(Out("locked")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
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
  std::filesystem::create_hard_link(script.toStdU16String(), Out("hard.gif").toStdU16String());
  QStringList outs = {script, Out("hard.gif"), Dir.path() + "/./anim.cfg"};
#ifndef _WIN32
  // On Windows QFile::link makes a shortcut: a file of its own, not another name of the script.
  QFile::link(script, Out("link.gif"));
  outs << Out("link.gif");
#endif
  for (const QString& out : outs) {
    Export(out);
    ASSERT_FALSE(Prompts.Messages.empty());
    EXPECT_EQ(Prompts.Messages.back().Text,
              "Cannot write \"" + out + "\": it is the script being exported.");
    EXPECT_EQ(Prompts.Messages.back().Icon, TMsgIcon::Error);
    EXPECT_EQ(Slurp(script), bytes);
  }
  EXPECT_EQ(Prompts.Messages.size(), static_cast<std::size_t>(outs.size()));
  EXPECT_FALSE(fm->Document().Modified());
}

TEST_F(GifExportWindowTest, TheFolderAndTheScaleAreRememberedAfterTheOtherSettings) {
  AddFrames();
  QDir(Dir.path()).mkdir(QStringLiteral("gifs"));
  ui.mnuGifScale->actions().at(2)->trigger();
  Export(Out("gifs/a.gif"));
  Close();
  const QByteArray ini = Slurp(Out("Glimmerquill.ini"));
  EXPECT_TRUE(ini.endsWith(
      NewFileLines("SavePath=\nExportPath=" + QDir::toNativeSeparators(Out("gifs")).toUtf8() +
                   "\nExportScale=3\nExportWidth=fit\n")))
      << ini.toStdString();

  Open();
  EXPECT_EQ(ui.GifExport->Scale(), 3);
  EXPECT_TRUE(ui.mnuGifScale->actions().at(2)->isChecked());
  AddFrames();
  Prompts.SaveAnswers.push_back(std::nullopt);
  ui.mniExportGif->trigger();
  EXPECT_EQ(Prompts.SaveDialogs.back().InitialDir, QDir::toNativeSeparators(Out("gifs")));
}

TEST(GifExportSettings, AScaleOutsideOneToFourReadsAsOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("g.ini"));
  const std::pair<const char*, int> cases[] = {{"4", 4},  {"0", 1}, {"5", 1},
                                               {"-2", 1}, {"x", 1}, {"", 1}};
  for (const auto& [value, scale] : cases) {
    Spill(path, QByteArray("[Main]\nExportScale=") + value + "\n");
    EXPECT_EQ(TSettingsFile(path).Read().ExportScale, scale) << value;
  }
}

TEST(GifExportSettings, OnlyStripChoosesThePreviewStripsWidth) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("g.ini"));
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
