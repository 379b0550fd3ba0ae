/*
 * Runs the main window's New, Load, Save, Save as and Close and checks what they leave on disk, in
 * the document, in the caption and in the message boxes. Answers are queued in TFakePrompts before
 * a command is called, because the command asks its questions and finishes inside that call.
 * Scripts and the settings file live in a temporary folder, so the written bytes can be compared
 * exactly. A missing or leftover answer fails a test as well, so the order of the questions is
 * checked along with the results.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include "support/SystemText.h"
#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/MainParts.h"
#include "ui/TestFiles.h"
#include "ui/uMain.h"

using namespace gq;

namespace {

const QString Modified = QStringLiteral("File was modified. Do you want save changes?");
const QString Unsupported = QStringLiteral(
    "Your config file containts non-supported commands.\nAll of them will be deleted.\n"
    "Do you really wish rewrite this config?");

// The comment and cg_fov have no place among the frames, so a save cannot bring them back; that is
// what the warning and the backup are for. NAME in capitals and a name without quotes still count
// as names.
const QByteArray HandWritten =
    "// my animation\r\nseta cg_fov 90; name \"^1Hi\"\r\nwait 6; NAME ^2Hi\r\n";
// The 100 ms of the first frame come out as wait 6, which is 60 waits to a second. The last
// frame's delay is not written.
const QByteArray HandWrittenSaved =
    "set com_maxfps 30\r\nname \"^1Hi\"\r\nwait 6\r\nname \"^2Hi\"\r\nset com_maxfps 125\r\n";

// Members are destroyed in reverse order, so the window goes before Prompts, to which it holds a
// pointer, and before Dir, where its files are. Scripts is initialised from Dir and must be
// declared after it.
struct FileCommandsTest : ::testing::Test {
  QTemporaryDir Dir;
  TFakePrompts Prompts;
  std::unique_ptr<TfmMain> fm;
  TMainParts ui;
  QString Scripts = Dir.filePath(QStringLiteral("scripts"));

  void SetUp() override {
    QDir().mkpath(Scripts);
    fm = std::make_unique<TfmMain>(TMainOptions{Dir.path(), {}, &Prompts});
    ui = TMainParts(*fm);
    fm->show();
  }
  QString Script(const char* name) const { return QDir(Scripts).filePath(name); }

  // Appends straight to the document, past the editor and the delay field. The frame itself takes
  // the delay first and the name second, the reverse of these parameters.
  void AddFrame(const char* name, int delay) {
    fm->Document().InsertFrame(fm->Document().Frames().CfgCount(), {delay, name});
  }
  void Load(const QString& path) {
    Prompts.OpenAnswers.push_back(path);
    fm->mniLoadClick();
  }
};

TEST_F(FileCommandsTest, LoadAsksOnceAboutUnknownCommandsAndTheFirstSaveWarnsAndKeepsABackup) {
  const QString path = Script("anim.cfg");
  Spill(path, HandWritten);
  Prompts.Answers = {IDYES};
  Load(path);

  ASSERT_EQ(Prompts.Messages.size(), 1u);
  EXPECT_EQ(Prompts.Messages[0].Text,
            "Unknown command: cg_fov\n\nDo you want ignore all unknown commands?");
  EXPECT_EQ(Prompts.Messages[0].Caption, "Warning");
  EXPECT_EQ(Prompts.Messages[0].Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(Prompts.Messages[0].Icon, TMsgIcon::Warning);
  ASSERT_EQ(fm->Document().Frames().CfgCount(), 2);
  // Wait 6 reads back as 100 ms. No wait follows the second name, so that frame gets 20 ms, and
  // the total shown below is 120.
  EXPECT_EQ(fm->Document().Frames().Cfg(0), (TCfg{100, "^1Hi"}));
  EXPECT_EQ(fm->Document().Frames().Cfg(1), (TCfg{20, "^2Hi"}));
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill - anim.cfg");
  EXPECT_EQ(fm->Document().FileName(), path);
  EXPECT_TRUE(fm->Document().IgnoreUnknown());
  EXPECT_FALSE(fm->Document().Modified());
  EXPECT_FALSE(ui.mniSave->isEnabled());
  EXPECT_TRUE(ui.mniSaveAs->isEnabled());
  EXPECT_EQ(ui.lblDuration->text(), "120 ms ");
  EXPECT_EQ(fm->Document().OpenDialogDir(), KeptFolder(Scripts));

  // No leaves the script, and the document, as they were.
  AddFrame("x", 40);
  Prompts.Answers = {IDNO};
  EXPECT_FALSE(fm->mniSaveClick());
  EXPECT_EQ(Prompts.Messages.back().Text, Unsupported);
  EXPECT_EQ(Slurp(path), HandWritten);
  EXPECT_FALSE(QFileInfo::exists(path + ".bak"));
  EXPECT_TRUE(fm->Document().Modified());

  // Takes the added "x" out again, so that the save below writes just the two loaded frames and
  // can be compared with HandWrittenSaved.
  fm->Document().RemoveFrames(2, 1);
  Prompts.Answers = {IDYES};
  EXPECT_TRUE(fm->mniSaveClick());
  EXPECT_EQ(Slurp(path + ".bak"), HandWritten);
  EXPECT_EQ(Slurp(path), HandWrittenSaved);
  EXPECT_FALSE(fm->Document().Modified());
  EXPECT_FALSE(ui.mniSave->isEnabled());
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill - anim.cfg");

  // The warning was answered: the next Save asks nothing.
  const std::size_t asked = Prompts.Messages.size();
  AddFrame("x", 40);
  EXPECT_TRUE(fm->mniSaveClick());
  EXPECT_EQ(Prompts.Messages.size(), asked);
}

TEST_F(FileCommandsTest, NoToTheUnknownCommandGivesAnEmptyUnnamedDocument) {
  const QString path = Script("anim.cfg");
  Spill(path, HandWritten);
  Prompts.Answers = {IDNO};
  Load(path);
  EXPECT_TRUE(fm->Document().Frames().Empty());
  EXPECT_TRUE(fm->Document().FileName().isEmpty());
  EXPECT_FALSE(fm->Document().IgnoreUnknown());
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill");
  EXPECT_FALSE(ui.mniSave->isEnabled());
  EXPECT_FALSE(ui.mniSaveAs->isEnabled());
  // The folder is remembered even though the load was given up.
  EXPECT_EQ(fm->Document().OpenDialogDir(), KeptFolder(Scripts));
}

TEST_F(FileCommandsTest, ALoadThatFailsLeavesAConsistentUnnamedDocument) {
  AddFrame("old", 100);
  // With the change mark cleared, Load does not first ask about saving. The frame "old" is there
  // to show that a failed load empties the document.
  fm->Document().SetModified(false);
  for (const QString& path : {Script("missing.cfg"), Scripts}) {
    Load(path);
    ASSERT_FALSE(Prompts.Messages.empty());
    // Refers into the Messages vector, so it is good only until the next Load adds a box.
    const TFakePrompts::TMessage& error = Prompts.Messages.back();
    EXPECT_EQ(error.Caption, "Glimmerquill");
    EXPECT_EQ(error.Icon, TMsgIcon::Error);
    EXPECT_TRUE(error.Text.contains(QFileInfo(path).fileName())) << error.Text.toStdString();
    EXPECT_TRUE(fm->Document().Frames().Empty());
    EXPECT_TRUE(fm->Document().FileName().isEmpty());
    EXPECT_EQ(ShownTitle(*fm), "Glimmerquill");
    EXPECT_EQ(ui.lblDuration->text(), "0 ms ");
    EXPECT_FALSE(ui.mniSave->isEnabled());
    EXPECT_FALSE(ui.mniSaveAs->isEnabled());
    EXPECT_FALSE(fm->Document().Modified());
  }
}

TEST(FileCommands, AReadErrorPartWayShowsWhatWasReadAsAnUnnamedChangedDocument) {
  QTemporaryDir dir;
  TFakePrompts prompts;
  TMainOptions options{dir.path(), {}, &prompts};
  // Fails after two frames have been read; the exception carries them to the window. The loader
  // has to be set before the window is built from the options.
  options.LoadScript = [](const std::string& path, const TReadOptions&) -> TReadResult {
    TFrameList read;
    read.Append({100, "^1a"});
    read.Append({0, "b"});
    throw TScriptReadError("Cannot read \"" + path + "\": Input/output error", read);
  };
  TfmMain fm(options);
  fm.show();
  const TMainParts ui(fm);
  const QString path = dir.filePath("broken.cfg");
  prompts.OpenAnswers = {path};
  fm.mniLoadClick();

  ASSERT_EQ(prompts.Messages.size(), 1u);
  EXPECT_EQ(prompts.Messages[0].Text, "Cannot read \"" + path + "\": Input/output error.");
  EXPECT_EQ(fm.Document().Frames().CfgCount(), 2);
  // The reader gave this frame a delay of 0 and the document holds 20, hence the total of 120 ms.
  EXPECT_EQ(fm.Document().Frames().Delay(1), 20);
  EXPECT_EQ(ui.lblDuration->text(), "120 ms ");
  // If the document kept the name, a plain Save would write the partly read frames over the
  // script.
  EXPECT_TRUE(fm.Document().FileName().isEmpty());
  EXPECT_EQ(ShownTitle(fm), "Glimmerquill*");
  // Not saved anywhere: Save is offered, and it asks where to write.
  EXPECT_TRUE(fm.Document().Modified());
  EXPECT_TRUE(ui.mniSave->isEnabled());
  EXPECT_TRUE(ui.mniSaveAs->isEnabled());
  prompts.SaveAnswers = {std::nullopt};
  EXPECT_FALSE(fm.mniSaveClick());
  ASSERT_EQ(prompts.SaveDialogs.size(), 1u);
  EXPECT_EQ(prompts.SaveDialogs[0].FileName, "noname");
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(FileCommandsTest, SaveAsProposesNonameAndNamesTheWindowAfterTheFile) {
  // Sets just the open folder and passes the save folder back unchanged. The first save dialog is
  // then expected to start in the open folder.
  fm->Document().SetDialogDirs(Scripts + "/", fm->Document().SaveDialogDir());
  AddFrame("^1Abc", 100);
  AddFrame("^2Abc", 250);
  AddFrame("Abc", 40);
  const QString path = Script("new.cfg");
  Prompts.SaveAnswers = {path};
  EXPECT_TRUE(fm->mniSaveClick());

  ASSERT_EQ(Prompts.SaveDialogs.size(), 1u);
  EXPECT_EQ(Prompts.SaveDialogs[0].FileName, "noname");
  EXPECT_EQ(Prompts.SaveDialogs[0].InitialDir, Scripts + "/");
  // 100 ms gives wait 6 and 250 ms gives wait 15; the last frame's 40 ms leave no trace.
  EXPECT_EQ(Slurp(path),
            "set com_maxfps 30\r\nname \"^1Abc\"\r\nwait 6\r\nname \"^2Abc\"\r\nwait 15\r\n"
            "name \"Abc\"\r\nset com_maxfps 125\r\n");
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill - new.cfg");
  EXPECT_EQ(fm->Document().SaveDialogDir(), KeptFolder(Scripts));
  EXPECT_FALSE(fm->Document().Modified());

  // Now Save writes without a dialog, and Save as proposes the file's own name.
  fm->Document().SetGameFPS(250);
  AddFrame("Abc", 20);
  EXPECT_TRUE(fm->mniSaveClick());
  EXPECT_EQ(Prompts.SaveDialogs.size(), 1u);
  EXPECT_TRUE(Slurp(path).endsWith("set com_maxfps 250\r\n"));
  Prompts.SaveAnswers = {std::nullopt};
  EXPECT_FALSE(fm->mniSaveAsClick());
  EXPECT_EQ(Prompts.SaveDialogs.back().FileName, path);
}

TEST_F(FileCommandsTest, AFailedSaveIsReportedAndChangesNothing) {
  AddFrame("a", 100);
  const QString path = Script("kept.cfg");
  // The file already exists, yet no answer is queued: the window itself asks nothing before
  // replacing a file picked in the save dialog.
  Spill(path, "old");
  Prompts.SaveAnswers = {path};
  EXPECT_TRUE(fm->mniSaveAsClick());

  AddFrame("b", 100);
  // The folder "gone" is never made, so the file cannot be created.
  const QString gone = Dir.filePath("gone/x.cfg");
  Prompts.SaveAnswers = {gone};
  EXPECT_FALSE(fm->mniSaveAsClick());
  EXPECT_EQ(Prompts.Messages.back().Icon, TMsgIcon::Error);
  EXPECT_TRUE(Prompts.Messages.back().Text.contains("x.cfg"));
  EXPECT_TRUE(fm->Document().Modified());
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill - kept.cfg*");
  EXPECT_EQ(fm->Document().SaveDialogDir(), KeptFolder(Scripts));
  // The next Save goes to the file the caption names.
  EXPECT_EQ(fm->Document().FileName(), path);
}

TEST_F(FileCommandsTest, ASaveTellsWhereAnEarlierSaveThatDidNotFinishKeptTheOldScript) {
  AddFrame("a", 20);
  const QString path = Script("anim.cfg");
  Spill(path, "name \"half");
  Spill(path + ".recovery", "name \"old\"\r\n");
  Prompts.SaveAnswers = {path};
  EXPECT_TRUE(fm->mniSaveAsClick());
  // A single frame needs no wait, and the com_maxfps lines are left out as well.
  EXPECT_EQ(Slurp(path), "name \"a\"\r\n");
  // No answer was queued, so this has to be a plain OK box; the fake would fail the test for one
  // with a choice.
  ASSERT_EQ(Prompts.Messages.size(), 1u);
  EXPECT_EQ(Prompts.Messages[0].Text, "An earlier save of \"" + path +
                                          "\" did not finish: the file as it was before that "
                                          "save is kept in \"" +
                                          path + ".recovery\"");
  EXPECT_EQ(Prompts.Messages[0].Icon, TMsgIcon::Warning);
  // The recovery file may be the last whole copy of the old script, so the save must neither
  // replace nor remove it.
  EXPECT_EQ(Slurp(path + ".recovery"), "name \"old\"\r\n");
  EXPECT_FALSE(fm->Document().Modified());
}

TEST_F(FileCommandsTest, YesSavesBeforeGoingOnAndStopsWhenTheSaveDidNotHappen) {
  const QString path = Script("anim.cfg");
  Spill(path, HandWritten);
  Prompts.Answers = {IDYES};
  Load(path);
  AddFrame("x", 40);

  // The warning about skipped commands answered No: nothing written, nothing lost.
  Prompts.Answers = {IDYES, IDNO};
  // Yes to saving, then No to losing the unknown commands: the save returns without writing, and
  // New must stop there instead of emptying the document.
  fm->mniNewClick();
  // The first text is the question asked by the load, so mid(1) skips it.
  EXPECT_EQ(Prompts.Texts().mid(1), QStringList({Modified, Unsupported}));
  EXPECT_EQ(fm->Document().Frames().CfgCount(), 3);
  EXPECT_EQ(Slurp(path), HandWritten);

  // Answered Yes: saved, then the new document.
  Prompts.Answers = {IDYES, IDYES};
  fm->mniNewClick();
  EXPECT_TRUE(fm->Document().Frames().Empty());
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill");
  EXPECT_TRUE(Slurp(path).contains("name \"x\""));
  EXPECT_FALSE(fm->Document().IgnoreUnknown());
}

TEST_F(FileCommandsTest, CloseWritesTheFoldersLastUsed) {
  const QString path = Script("anim.cfg");
  Spill(path, "name a\r\n");
  Load(path);
  Prompts.SaveAnswers = {Dir.filePath("b.cfg")};
  EXPECT_TRUE(fm->mniSaveAsClick());
  EXPECT_TRUE(fm->close());
  // The recent files were written at the load and the save, the rest at the close.
  EXPECT_EQ(Slurp(Dir.filePath("Glimmerquill.ini")),
            NewFileLines("[RecentFiles]\nFile1=" + Dir.filePath("b.cfg").toUtf8() +
                         "\nFile2=" + path.toUtf8() +
                         "\n[Main]\nGameFPS=125\nLoop=1\nLoadPath=" + KeptFolder(Scripts).toUtf8() +
                         "\nSavePath=" + KeptFolder(Dir.path()).toUtf8() +
                         "\nExportPath=\nExportScale=2\nExportWidth=fit\nExportBackground=grey\n"
                         "ExportLastFrame=1000\n"));
}

}  // namespace
