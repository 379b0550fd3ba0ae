/*
 * Checks that text from outside reaches the user as plain, bounded text, and that a failed load
 * leaves the open document alone. The first test uses the real message box and inspects it from a
 * timer while it is open. The others run the main window on fake prompts, where file names and
 * answers must be queued before the load that uses them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/MainParts.h"
#include "ui/TestFiles.h"
#include "ui/settings/Prompts.h"
#include "ui/uMain.h"

using namespace gq;

// What the window shows of outside text (file names, script tokens) and what a failed Load keeps.

TEST(ShellText, MessageBoxesShowMarkupAsTyped) {
  QWidget owner;
  TQtPrompts prompts(&owner);
  for (const QString& text :
       {QStringLiteral("Unknown command: <b>x</b>"), QStringLiteral("<html><body>"),
        QStringLiteral("Cannot open \"/tmp/<i>a</i>.cfg\": No such file")}) {
    // Starts as a value the test does not expect, so the check below fails if the timer's function
    // never reads the box.
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    // Must be set before MessageBox is called, because that call blocks until the box closes. The
    // timer fires inside the box's own event loop, and done() there lets the call return.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      format = box->textFormat();
      shown = box->text();
      box->done(QMessageBox::No);
    });
    prompts.MessageBox(text, QStringLiteral("Warning"), TMsgButtons::YesNo, TMsgIcon::Warning);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, text);
  }
}

namespace {

// The window is made by Open and not by SetUp, so that a test can first put its own loader into
// the options.
struct LoadTest : ::testing::Test {
  QTemporaryDir Dir;
  TFakePrompts Prompts;
  std::unique_ptr<TfmMain> fm;
  TMainParts ui;

  void Open(TMainOptions options) {
    options.AppDir = Dir.path();
    options.Prompts = &Prompts;
    fm = std::make_unique<TfmMain>(options);
    ui = TMainParts(*fm);
    fm->show();
  }
  void Load(const QString& path) {
    // The file dialog's answer has to be waiting before the click, which asks for it at once.
    Prompts.OpenAnswers.push_back(path);
    fm->mniLoadClick();
  }
};

}  // namespace

TEST_F(LoadTest, TheUnknownCommandQuestionShowsTheFirst100Characters) {
  Open({});
  const QString path = Dir.filePath("long.cfg");
  // "x" and 99 letters "a" make exactly 100 characters, so the "b" is the first one that must be
  // cut. The long tail makes the whole token far too big for a box.
  const std::string token = "x" + std::string(99, 'a') + "b" + std::string(10'000'000, 'c');
  Spill(path, QByteArray::fromStdString("name a\n" + token + " 1\nname c\n"));
  // Here the command is just "echo". Its 100-character argument is not part of the question, and
  // no dots are added.
  Spill(Dir.filePath("short.cfg"), QByteArray("echo ") + QByteArray(99, 'a') + "b\n");
  Prompts.Answers = {IDYES, IDYES};
  Load(path);
  Load(Dir.filePath("short.cfg"));
  ASSERT_EQ(Prompts.Messages.size(), 2u);
  EXPECT_EQ(Prompts.Messages[0].Text, "Unknown command: x" + QString(99, 'a') +
                                          "...\n\nDo you want ignore all unknown commands?");
  EXPECT_EQ(Prompts.Messages[1].Text,
            "Unknown command: echo\n\nDo you want ignore all unknown commands?");
}

TEST_F(LoadTest, AFileThatDoesNotFitInMemoryLeavesTheDocumentAsItWas) {
  TMainOptions options;
  // Throws in place of reading, so the failure needs no huge file; huge.cfg is never created.
  options.LoadScript = [](const std::string& path, const TReadOptions&) -> TReadResult {
    throw TScriptMemoryError("Cannot read \"" + path + "\": Cannot allocate memory");
  };
  Open(options);
  const QString kept = Dir.filePath("kept.cfg");
  // A document with a name and unsaved frames.
  fm->Document().InsertFrame(0, {100, "^1a"});
  // Saving gives the document its name, and the frame inserted afterwards makes it modified again,
  // so both can be checked after the failure.
  Prompts.SaveAnswers = {kept};
  ASSERT_TRUE(fm->mniSaveAsClick());
  fm->Document().InsertFrame(1, {20, "b"});
  Prompts.Answers = {IDNO};  // do not save first
  Load(Dir.filePath("huge.cfg"));

  // The first message is the question about saving, answered with IDNO; the second is the loader's
  // error, shown with a full stop added.
  ASSERT_EQ(Prompts.Messages.size(), 2u);
  EXPECT_EQ(Prompts.Messages[1].Text,
            "Cannot read \"" + Dir.filePath("huge.cfg") + "\": Cannot allocate memory.");
  EXPECT_EQ(fm->Document().Frames().ToVector(), (std::vector<TCfg>{{100, "^1a"}, {20, "b"}}));
  EXPECT_EQ(fm->Document().FileName(), kept);
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill - kept.cfg*");
  // The sum of the kept delays, 100 + 20.
  EXPECT_EQ(ui.lblDuration->text(), "120 ms ");
  EXPECT_TRUE(fm->Document().Modified());
  EXPECT_TRUE(ui.mniSave->isEnabled());
}
