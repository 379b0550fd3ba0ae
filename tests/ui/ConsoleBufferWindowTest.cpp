#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLocale>
#include <QUndoStack>
#include <random>

#include "ui/MainWindowFixture.h"
#include "ui/TestFiles.h"
#include "ui/dialogs/uFPS.h"

using namespace gq;

// The size of the script beside the total, and Options > "Console buffer", in the window.

namespace {

struct ConsoleBufferWindowTest : TMainWindowTest {
  QLabel* Size() const { return Child<QLabel>(*fm, "lblScriptSize"); }
  QAction* Buffer(const char* name) const { return Child<QAction>(*fm, name); }
  bool Red() const { return Size()->palette().color(QPalette::WindowText) == QColor(Qt::red); }
  // The exact size, which the tool tip gives whether the label has room for it or not.
  QString ExactSize() const { return Size()->toolTip().section(QLatin1Char(':'), 0, 0).mid(3); }
  TDocument& Doc() { return fm->Document(); }
};

// "12,418 bytes", grouped by the locale that groups by threes with commas.
QString BytesText(qint64 size) {
  return QLocale(QLocale::English).toString(size) + QStringLiteral(" bytes");
}

TCfg RandomFrame(std::mt19937& random) {
  static const char* const pieces[] = {"a", "^1", "^2^3", "^^4", "\"", "~", "Zz", "^"};
  std::string name = "n";
  const int length = random() % 15 == 0 ? 300 : static_cast<int>(random() % 10);
  for (int i = 0; i < length; ++i) name += pieces[random() % std::size(pieces)];
  static const int delays[] = {8, 20, 25, 100, 250, 1000, 60000};
  return {delays[random() % std::size(delays)], name};
}

}  // namespace

// Whatever the edits, undone or not, the size shown is that of the file Save writes, and of the
// file loaded back.
TEST_F(ConsoleBufferWindowTest, TheSizeIsThatOfTheFileSaved) {
  EXPECT_EQ(Size()->text(), "0 bytes");
  Buffer("mniBufferNone")->trigger();
  std::mt19937 random(1922);
  for (int round = 0; round < 25; ++round) {
    for (int step = 0; step < 6; ++step) {
      const int count = Doc().Frames().CfgCount();
      const int at = static_cast<int>(random() % (count + 1));
      switch (random() % 5) {
        case 0:
        case 1: {
          std::vector<TCfg> frames(1 + random() % 30);
          for (TCfg& frame : frames) frame = RandomFrame(random);
          Doc().ReplaceFrames(TFrameEdit::Paste, at, 0, frames);
          break;
        }
        case 2:
          Doc().RemoveFrames(at, std::min<int>(count - at, 1 + random() % 5));
          break;
        case 3:
          Doc().EditDelays(TDelayEdit::ModifyDelay, 0, count, [&](TFrameList& frames) {
            for (int i = 0; i < count; ++i) frames.SetDelay(i, RandomFrame(random).Delay);
            return count > 0;
          });
          break;
        default:
          if (random() % 2)
            Doc().UndoStack().undo();
          else
            Doc().UndoStack().redo();
          break;
      }
    }
    if (Doc().Frames().Empty()) continue;
    const QString path = Dir.filePath(QStringLiteral("r%1.cfg").arg(round));
    Prompts.SaveAnswers = {path};
    ASSERT_TRUE(fm->mniSaveAsClick());
    const QString shown = ExactSize();
    EXPECT_EQ(shown, BytesText(QFileInfo(path).size())) << "round " << round;
    fm->Document().LoadFromPath(path);
    EXPECT_EQ(ExactSize(), shown) << "round " << round << ", loaded back";
  }
}

TEST_F(ConsoleBufferWindowTest, AboveTheBufferChosenTheSizeIsRedAndSaysWhy) {
  EXPECT_TRUE(Buffer("mniBufferClassic")->isChecked());
  EXPECT_EQ(Size()->toolTip(),
            "<p>0 bytes: the size of the script when saved; the game's console runs at most 16,384 "
            "bytes at a time</p>");
  // Frames of no delay are their name lines alone: 63 of 250 characters and one of 18 take
  // 19 + 63 * 259 + 27 + 20 = 16,383 bytes, which fit with the line end the console adds.
  std::vector<TCfg> frames(63, TCfg{0, std::string(250, 'x')});
  frames.push_back({0, std::string(18, 'y')});
  Doc().ReplaceFrames(TFrameEdit::Paste, 0, 0, frames);
  EXPECT_EQ(Size()->text(), "16,383 bytes");
  EXPECT_FALSE(Red());
  // A character more does not.
  Doc().RemoveFrames(63, 1);
  Doc().InsertFrame(63, {0, std::string(19, 'y')});
  EXPECT_EQ(Size()->text(), "16,384 bytes");
  EXPECT_TRUE(Red());
  // As rich text, which a tool tip wraps to a width that reads.
  EXPECT_EQ(Size()->toolTip(),
            "<p>16,384 bytes: the game's console runs a script only when all of it, and a byte "
            "more, fits in its buffer of 16,384 bytes (Options &gt; Console buffer): this one "
            "would do nothing there. Save offers to save it as scripts that run one after the "
            "other.</p>");
  // Left of the total's text.
  const QLabel* total = ui.lblDuration;
  EXPECT_LT(Size()->geometry().right(),
            total->geometry().right() - total->fontMetrics().horizontalAdvance(total->text()));

  Buffer("mniBufferModern")->trigger();
  EXPECT_FALSE(Red());
  EXPECT_EQ(Doc().ConsoleLimit(), 131072u);
  EXPECT_EQ(Size()->toolTip(),
            "<p>16,384 bytes: the size of the script when saved; the game's console runs at most "
            "131,072 bytes at a time</p>");

  // The choice is kept in the settings file at once, and the next start takes it.
  EXPECT_TRUE(Slurp(Dir.filePath("Glimmerquill.ini")).contains("ConsoleBuffer=131072"));
  Close();
  Open();
  EXPECT_TRUE(Buffer("mniBufferModern")->isChecked());
  EXPECT_EQ(fm->Document().ConsoleLimit(), 131072u);
  Buffer("mniBufferNone")->trigger();
  EXPECT_EQ(fm->Document().ConsoleLimit(), 0u);
  EXPECT_EQ(Size()->toolTip(), "<p>0 bytes: the size of the script when saved</p>");
}

TEST_F(ConsoleBufferWindowTest, TheSizeFollowsTheGameFrameRate) {
  Doc().ReplaceFrames(TFrameEdit::Paste, 0, 0, {{100, "^1Hi"}, {20, "Yo"}});
  const std::string at125 =
      "set com_maxfps 30\r\nname \"^1Hi\"\r\nwait 6\r\nname \"Yo\"\r\nset com_maxfps 125\r\n";
  EXPECT_EQ(Size()->text(), BytesText(static_cast<qint64>(at125.size())));
  Prompts.OnDialog = [](QDialog& dialog) {
    static_cast<TfmFPS&>(dialog).SetGameFPS(1000);
    return IDOK;
  };
  fm->mniGameFPSClick();
  EXPECT_EQ(Size()->text(), BytesText(static_cast<qint64>(at125.size() + 1)));
}
