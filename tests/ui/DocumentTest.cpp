#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/SystemText.h"
#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/TestFiles.h"

using namespace gq;

// The document's edits, file commands and announcements, with no window: the views of the real
// program are the signal spies here.
namespace {

const QString ModifiedQuestion = QStringLiteral("File was modified. Do you want save changes?");
// Two frames at 30 frames a second in the game: 100 ms is 6 waits; the last frame has no wait.
const QByteArray TwoFramesScript =
    "set com_maxfps 30\r\nname \"^1Hi\"\r\nwait 6\r\nname \"^2Hi\"\r\nset com_maxfps 125\r\n";

struct DocumentTest : ::testing::Test {
  QTemporaryDir Dir;
  TFakePrompts Prompts;
  TDocument Doc{Prompts};
  QSignalSpy Reset{&Doc, &TDocument::Reset};
  QSignalSpy ModifiedChanged{&Doc, &TDocument::ModifiedChanged};
  QSignalSpy FileNameChanged{&Doc, &TDocument::FileNameChanged};

  QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
  void AddTwoFrames() { Doc.ReplaceFrames(TFrameEdit::Paste, 0, 0, {{100, "^1Hi"}, {20, "^2Hi"}}); }
};

TEST_F(DocumentTest, EditsAnnounceTheirRangeAndMarkTheDocumentModifiedOnce) {
  QSignalSpy inserted(&Doc, &TDocument::FramesInserted);
  QSignalSpy removed(&Doc, &TDocument::FramesRemoved);
  QSignalSpy changed(&Doc, &TDocument::FramesChanged);

  AddTwoFrames();
  Doc.InsertFrame(1, {50, "mid"});
  ASSERT_EQ(inserted.size(), 2);
  EXPECT_EQ(inserted[0], (QList<QVariant>{0, 2}));
  EXPECT_EQ(inserted[1], (QList<QVariant>{1, 1}));
  EXPECT_EQ(ModifiedChanged.size(), 1);
  EXPECT_TRUE(Doc.Modified());

  Doc.RemoveFrames(0, 1);
  EXPECT_EQ(removed[0], (QList<QVariant>{0, 1}));
  ASSERT_EQ(Doc.Frames().CfgCount(), 2);
  EXPECT_EQ(Doc.Frames().Name(0), "mid");

  // An edit that changed nothing neither announces nor marks.
  Doc.SetModified(false);
  Doc.EditDelays(TDelayEdit::ModifyDelay, 0, 2, [](TFrameList&) { return false; });
  EXPECT_EQ(changed.size(), 0);
  EXPECT_FALSE(Doc.Modified());
  Doc.EditDelays(TDelayEdit::ModifyDelay, 1, 1, [](TFrameList& cfgs) {
    cfgs.SetDelay(1, 70);
    return true;
  });
  EXPECT_EQ(changed[0], (QList<QVariant>{1, 1}));
  EXPECT_EQ(Doc.Frames().Delay(1), 70);
  EXPECT_TRUE(Doc.Modified());

  // Empty edits are no edits.
  Doc.SetModified(false);
  Doc.ReplaceFrames(TFrameEdit::Paste, 0, 0, {});
  Doc.RemoveFrames(0, 0);
  EXPECT_FALSE(Doc.Modified());
}

TEST_F(DocumentTest, NewAsksAboutUnsavedChangesAndCancelKeepsEverything) {
  EXPECT_TRUE(Doc.New());  // nothing to ask about
  EXPECT_TRUE(Prompts.Messages.empty());
  EXPECT_EQ(Reset.size(), 1);

  AddTwoFrames();
  Prompts.Answers = {IDCANCEL};
  EXPECT_FALSE(Doc.New());
  EXPECT_EQ(Prompts.Messages.back().Text, ModifiedQuestion);
  EXPECT_EQ(Doc.Frames().CfgCount(), 2);
  EXPECT_TRUE(Doc.Modified());
  EXPECT_EQ(Reset.size(), 1);

  Prompts.Answers = {IDNO};
  EXPECT_TRUE(Doc.New());
  EXPECT_TRUE(Doc.Frames().Empty());
  EXPECT_FALSE(Doc.Modified());
  EXPECT_EQ(Reset.size(), 2);
}

TEST_F(DocumentTest, YesWhoseSaveDidNotHappenCountsAsCancel) {
  AddTwoFrames();
  Prompts.Answers = {IDYES};
  Prompts.SaveAnswers = {std::nullopt};
  EXPECT_EQ(Doc.FileModified(), TUnsavedAnswer::Cancelled);
  ASSERT_EQ(Prompts.SaveDialogs.size(), 1u);
  EXPECT_EQ(Prompts.SaveDialogs[0].FileName, "noname");
  EXPECT_EQ(Prompts.SaveDialogs[0].DefaultSuffix, "cfg");
  EXPECT_TRUE(Doc.Modified());
}

TEST_F(DocumentTest, SaveAsWritesTheScriptNamesTheCaptionAndRemembersTheFolder) {
  AddTwoFrames();
  const QString path = Path("anim.cfg");
  Prompts.SaveAnswers = {path};
  EXPECT_TRUE(Doc.SaveAs());
  EXPECT_EQ(Slurp(path), TwoFramesScript);
  EXPECT_FALSE(Doc.Modified());
  EXPECT_EQ(Doc.FileName(), path);
  ASSERT_EQ(FileNameChanged.size(), 1);
  EXPECT_EQ(FileNameChanged[0][0].toString(), path);
  EXPECT_EQ(Doc.SaveDialogDir(), KeptFolder(Dir.path()));

  // Save goes to the same file without a dialog.
  Doc.RemoveFrames(1, 1);
  EXPECT_TRUE(Doc.Save());
  EXPECT_TRUE(Prompts.SaveAnswers.empty());
  // One frame is a plain name: nothing to wait for, so no frame rate is set.
  EXPECT_EQ(Slurp(path), "name \"^1Hi\"\r\n");
}

TEST_F(DocumentTest, LoadReplacesTheFramesAnnouncesOnceAndIsUnmodified) {
  const QString path = Path("anim.cfg");
  Spill(path, TwoFramesScript);
  Doc.SetMinDelay(33);
  AddTwoFrames();
  Prompts.Answers = {IDNO};
  Prompts.OpenAnswers = {path};
  EXPECT_TRUE(Doc.Load());

  ASSERT_EQ(Doc.Frames().CfgCount(), 2);
  EXPECT_EQ(Doc.Frames().Cfg(0), (TCfg{100, "^1Hi"}));
  EXPECT_EQ(Doc.Frames().Delay(1), 33);  // the last frame is raised to the least delay
  EXPECT_EQ(Reset.size(), 1);
  EXPECT_FALSE(Doc.Modified());
  EXPECT_EQ(Doc.FileName(), path);
  EXPECT_EQ(Doc.ShownFileName(), path);
  EXPECT_EQ(Doc.OpenDialogDir(), KeptFolder(Dir.path()));
}

TEST_F(DocumentTest, LoadCancelledInTheDialogLeavesTheDocumentAlone) {
  AddTwoFrames();
  Prompts.Answers = {IDNO};
  Prompts.OpenAnswers = {std::nullopt};
  EXPECT_FALSE(Doc.Load());
  EXPECT_EQ(Doc.Frames().CfgCount(), 2);
  EXPECT_TRUE(Doc.Modified());
  EXPECT_EQ(Reset.size(), 0);
}

TEST(DocumentLoadTest, AFileReadInPartKeepsItsFramesAsAnUnnamedModifiedDocument) {
  TFakePrompts prompts;
  TDocument doc(prompts, [](const std::string&, const TReadOptions&) -> TReadResult {
    TFrameList read;
    read.Append({100, "^1a"});
    throw TScriptReadError("Cannot read \"x.cfg\": Input/output error", read);
  });
  QSignalSpy fileNameChanged(&doc, &TDocument::FileNameChanged);
  doc.LoadFromPath(QStringLiteral("/nowhere/x.cfg"));

  ASSERT_EQ(prompts.Messages.size(), 1u);
  EXPECT_EQ(prompts.Messages[0].Text, "Cannot read \"x.cfg\": Input/output error.");
  EXPECT_EQ(doc.Frames().CfgCount(), 1);
  EXPECT_TRUE(doc.FileName().isEmpty());
  EXPECT_TRUE(doc.ShownFileName().isEmpty());
  EXPECT_EQ(fileNameChanged.size(), 0);
  EXPECT_TRUE(doc.Modified());
}

}  // namespace

namespace {

// A file name that is no valid UTF-8 (from another system, say) reaches the reader and the
// writer as the bytes the command line gave, never through a QString that would change it.
// File names that are no text exist only where names are bytes.
#ifndef _WIN32
TEST_F(DocumentTest, AFileNamedInBytesThatAreNoTextIsReadAndSavedUnderThatName) {
  const std::string dir = QFile::encodeName(Dir.path()).toStdString();
  const std::string path = dir + "/bad\xff\xfe.cfg";
  {
    std::ofstream out(path, std::ios::binary);
    out << TwoFramesScript.toStdString();
  }
  const std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  EXPECT_TRUE(Doc.OpenNativePath("./bad\xff\xfe.cfg"));
  std::filesystem::current_path(previous);

  EXPECT_TRUE(Prompts.Messages.empty());
  ASSERT_EQ(Doc.Frames().CfgCount(), 2);
  EXPECT_EQ(Doc.Frames().Cfg(0), (TCfg{100, "^1Hi"}));
  EXPECT_EQ(Doc.NativePath(), path);
  EXPECT_EQ(Doc.OpenDialogDir(), KeptFolder(Dir.path()));

  Doc.RemoveFrames(1, 1);
  EXPECT_TRUE(Doc.Save());
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "name \"^1Hi\"\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}
#endif

}  // namespace
