#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "script/ScriptWriter.h"
#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/TestFiles.h"

using namespace gq;

// Save and Save as of a script the game's console would not run whole: the question, the parts
// written, the names the console cannot take, and Load reading the parts back as one animation.

namespace {

// 1,300 frames of 100 ms: 36,361 bytes written whole, three parts of a classic buffer.
std::vector<TCfg> LongAnimation() {
  std::vector<TCfg> frames;
  for (int i = 0; i < 1300; ++i)
    frames.push_back(
        {100, (i % 10 == 7 ? "" : "^" + std::to_string(i % 10)) + "frame " + std::to_string(i)});
  return frames;
}

const QString Question = QStringLiteral(
    "This script is 36,361 bytes; the game's console runs at most 16,384 bytes at a time. Save it "
    "as 3 scripts that run one after the other?");

struct DocumentPartsTest : ::testing::Test {
  QTemporaryDir Dir;
  TFakePrompts Prompts;
  TDocument Doc{Prompts};

  // The player told once that the game runs this folder's scripts from its script folder.
  DocumentPartsTest() { Doc.GameFolders().Remember(Folder(), ""); }
  std::string Folder() const { return Dir.path().toStdString() + "/"; }

  QString Path(const QString& name) const { return Dir.filePath(name); }
  void AddLongAnimation() { Doc.ReplaceFrames(TFrameEdit::Paste, 0, 0, LongAnimation()); }
  QStringList Files() const { return QDir(Dir.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(DocumentPartsTest, YesSavesThePartsAndLoadGivesBackTheFramesSaved) {
  AddLongAnimation();
  // A part left over from an earlier, longer save stays as it was.
  Spill(Path("anim_4.cfg"), "name old\r\n");
  Prompts.SaveAnswers = {Path("anim.cfg")};
  Prompts.Answers = {IDYES};
  EXPECT_TRUE(Doc.SaveAs());

  ASSERT_EQ(Prompts.Messages.size(), 2u);
  EXPECT_EQ(Prompts.Messages[0].Text, Question);
  EXPECT_EQ(Prompts.Messages[0].Buttons, TMsgButtons::YesNoCancel);
  EXPECT_EQ(Prompts.Messages[1].Text,
            "Saved as 3 scripts that run one after the other: anim.cfg, anim_2.cfg and "
            "anim_3.cfg. They run from the game's script folder itself: keep them there and run "
            "exec anim.cfg.");
  EXPECT_EQ(Files(), (QStringList{"anim.cfg", "anim_2.cfg", "anim_3.cfg", "anim_4.cfg"}));
  EXPECT_EQ(Slurp(Path("anim_4.cfg")), "name old\r\n");
  EXPECT_TRUE(Slurp(Path("anim.cfg")).startsWith("set com_maxfps 30\r\n"));
  EXPECT_TRUE(Slurp(Path("anim.cfg")).endsWith("exec anim_2.cfg\r\n"));
  EXPECT_TRUE(Slurp(Path("anim_3.cfg")).endsWith("set com_maxfps 125\r\n"));
  EXPECT_FALSE(Doc.Modified());
  EXPECT_EQ(Doc.ShownFileName(), Path("anim.cfg"));

  std::vector<TCfg> saved = Doc.Frames().ToVector();
  // The last frame's delay is not written: it comes back as the least delay.
  saved.back().Delay = 0;
  Doc.LoadFromPath(Path("anim.cfg"));
  EXPECT_EQ(Doc.Frames().ToVector(), saved);
  EXPECT_FALSE(Doc.Modified());
  EXPECT_EQ(Prompts.Messages.size(), 2u);
}

TEST_F(DocumentPartsTest, NoSavesItWholeAndCancelSavesNothing) {
  AddLongAnimation();
  Prompts.SaveAnswers = {Path("anim.cfg")};
  Prompts.Answers = {IDCANCEL};
  EXPECT_FALSE(Doc.SaveAs());
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_TRUE(Doc.Modified());
  EXPECT_TRUE(Doc.FileName().isEmpty());
  EXPECT_TRUE(Doc.ShownFileName().isEmpty());

  Prompts.SaveAnswers = {Path("anim.cfg")};
  Prompts.Answers = {IDNO};
  EXPECT_TRUE(Doc.SaveAs());
  EXPECT_EQ(Files(), QStringList{"anim.cfg"});
  EXPECT_EQ(Slurp(Path("anim.cfg")), QByteArray::fromStdString(WriteScript(Doc.Frames(), 125)));
  EXPECT_FALSE(Doc.Modified());

  // Every save asks again; a console with room for it asks nothing.
  Doc.RemoveFrames(0, 1);
  Prompts.Answers = {IDNO};
  EXPECT_TRUE(Doc.Save());
  Doc.RemoveFrames(0, 1);
  Doc.SetConsoleLimit(ModernConsoleBuffer);
  EXPECT_TRUE(Doc.Save());
  EXPECT_EQ(Prompts.Messages.size(), 3u);
  EXPECT_EQ(Files(), QStringList{"anim.cfg"});
}

TEST_F(DocumentPartsTest, ANameTheConsoleCannotTakeAfterExecIsAskedAgain) {
  AddLongAnimation();
  const QString stem(58, QLatin1Char('s'));
  // The dialog comes again, proposing the name refused; the answer to the question carries over.
  Prompts.SaveAnswers = {Path(stem + ".cfg"), Path("short.cfg")};
  Prompts.Answers = {IDYES};
  EXPECT_TRUE(Doc.SaveAs());

  ASSERT_EQ(Prompts.Messages.size(), 3u);
  EXPECT_EQ(Prompts.Messages[1].Text, "Cannot save \"" + stem +
                                          ".cfg\" in parts: the game's console takes at most 63 "
                                          "characters of a script's path after exec, and \"" +
                                          stem + "_3.cfg\" has 64.\n\nChoose a shorter name.");
  ASSERT_EQ(Prompts.SaveDialogs.size(), 2u);
  EXPECT_EQ(Prompts.SaveDialogs[1].FileName, Path(stem + ".cfg"));
  EXPECT_EQ(Files(), (QStringList{"short.cfg", "short_2.cfg", "short_3.cfg"}));
  EXPECT_EQ(Doc.ShownFileName(), Path("short.cfg"));
  EXPECT_FALSE(Doc.Modified());

  // Cancelled there, nothing is written and the document keeps its name.
  Doc.RemoveFrames(0, 1);
  Prompts.SaveAnswers = {Path(stem + ".cfg"), std::nullopt};
  Prompts.Answers = {IDYES};
  EXPECT_FALSE(Doc.SaveAs());
  EXPECT_EQ(Files().size(), 3);
  EXPECT_EQ(Doc.FileName(), Path("short.cfg"));
  EXPECT_TRUE(Doc.Modified());
}

TEST_F(DocumentPartsTest, ASaveOfSkippedCommandsKeepsACopyOfEachScriptItReplacesOrRemoves) {
  // A chain of the program's own parts, then skipped commands put into its first script.
  Doc.ReplaceFrames(TFrameEdit::Paste, 0, 0, LongAnimation());
  Prompts.SaveAnswers = {Path("anim.cfg")};
  Prompts.Answers = {IDYES};
  ASSERT_TRUE(Doc.SaveAs());
  ASSERT_EQ(Files(), (QStringList{"anim.cfg", "anim_2.cfg", "anim_3.cfg"}));
  const QByteArray oldPart2 = Slurp(Path("anim_2.cfg")), oldPart3 = Slurp(Path("anim_3.cfg"));
  Spill(Path("anim.cfg"), "bind x y\r\n" + Slurp(Path("anim.cfg")));
  Prompts.Messages.clear();
  Prompts.Answers = {IDYES};
  Doc.LoadFromPath(Path("anim.cfg"));
  ASSERT_TRUE(Doc.IgnoreUnknown());
  ASSERT_EQ(Prompts.Messages.size(), 1u);

  Doc.RemoveFrames(0, 1);
  Prompts.Answers = {IDYES, IDYES};
  EXPECT_TRUE(Doc.Save());
  EXPECT_EQ(Prompts.Messages[1].Text,
            "This script is 36,335 bytes; the game's console runs at "
            "most 16,384 bytes at a time. Save it as 3 scripts that "
            "run one after the other?");
  EXPECT_EQ(Prompts.Messages[2].Caption, "Warning");
  EXPECT_TRUE(Slurp(Path("anim.cfg.bak")).startsWith("bind x y\r\n"));
  EXPECT_EQ(Slurp(Path("anim_2.cfg.bak")), oldPart2);
  EXPECT_EQ(Slurp(Path("anim_3.cfg.bak")), oldPart3);
  // The new parts take names apart from the old chain's, which goes once anim.cfg runs them.
  EXPECT_EQ(Files(), (QStringList{"anim.cfg", "anim.cfg.bak", "anim_2.cfg.bak", "anim_2b.cfg",
                                  "anim_3.cfg.bak", "anim_3b.cfg"}));
  EXPECT_EQ(Prompts.Messages.back().Text,
            "Saved as 3 scripts that run one after the other: anim.cfg, anim_2b.cfg and "
            "anim_3b.cfg, and removed anim_2.cfg and anim_3.cfg, left from the earlier save. They "
            "run from the game's script folder itself: keep them there and run exec anim.cfg.");
}

// A chain written by hand runs scripts that are not the animation's own: Load names them, and a
// save keeps them as they are.
TEST_F(DocumentPartsTest, ScriptsAChainRunsThatAreNotItsOwnPartsAreKept) {
  Spill(Path("anim.cfg"), "name a\r\nwait 6\r\nexec anim_2.cfg\r\n");
  Spill(Path("anim_2.cfg"), "name b\r\nwait 6\r\nexec myconfig.cfg\r\n");
  Spill(Path("myconfig.cfg"), "name c\r\n");
  Doc.LoadFromPath(Path("anim.cfg"));
  EXPECT_EQ(Doc.Frames().CfgCount(), 3);
  ASSERT_EQ(Prompts.Messages.size(), 1u);
  EXPECT_EQ(Prompts.Messages[0].Text,
            "\"anim.cfg\" runs scripts that are not parts this program wrote:\n\n" +
                Path("anim_2.cfg") + "\n" + Path("myconfig.cfg") +
                "\n\nTheir frames are read as part of the animation. A save keeps these files as "
                "they are and no longer runs them.");
  EXPECT_EQ(Prompts.Messages[0].Icon, TMsgIcon::Information);

  Doc.ReplaceFrames(TFrameEdit::Paste, 3, 0, LongAnimation());
  Prompts.Answers = {IDYES};
  EXPECT_TRUE(Doc.Save());
  EXPECT_EQ(Slurp(Path("anim_2.cfg")), "name b\r\nwait 6\r\nexec myconfig.cfg\r\n");
  EXPECT_EQ(Slurp(Path("myconfig.cfg")), "name c\r\n");
  EXPECT_EQ(Files(),
            (QStringList{"anim.cfg", "anim_2.cfg", "anim_2b.cfg", "anim_3b.cfg", "myconfig.cfg"}));
}

TEST_F(DocumentPartsTest, AFileOfThePlayersByAPartsNameIsReplacedOnlyOnYes) {
  AddLongAnimation();
  Spill(Path("anim_2.cfg"), "name \"^1My other script\"\r\n");
  Prompts.SaveAnswers = {Path("anim.cfg"), Path("anim.cfg")};
  Prompts.Answers = {IDYES, IDNO};
  EXPECT_FALSE(Doc.SaveAs());
  ASSERT_EQ(Prompts.Messages.size(), 2u);
  EXPECT_EQ(Prompts.Messages[1].Text,
            "The parts of \"anim.cfg\" take the names of a file that is no part of the animation "
            "saved there:\n\nanim_2.cfg\n\nReplace it?");
  EXPECT_EQ(Prompts.Messages[1].Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(Files(), QStringList{"anim_2.cfg"});
  EXPECT_TRUE(Doc.Modified());

  Prompts.Answers = {IDYES, IDYES};
  EXPECT_TRUE(Doc.SaveAs());
  EXPECT_EQ(Files(), (QStringList{"anim.cfg", "anim_2.cfg", "anim_3.cfg"}));
  EXPECT_TRUE(Slurp(Path("anim_2.cfg")).endsWith("exec anim_3.cfg\r\n"));
}

TEST_F(DocumentPartsTest, LoadWarnsOfAChainThatComesBack) {
  Spill(Path("a.cfg"), "name a\r\nwait 6\r\nexec b.cfg\r\n");
  Spill(Path("b.cfg"), "name b\r\nexec a.cfg\r\n");
  Doc.LoadFromPath(Path("a.cfg"));
  // (And that b.cfg, written by hand, is no part of the program's.)
  ASSERT_EQ(Prompts.Messages.size(), 2u);
  EXPECT_EQ(Prompts.Messages[0].Text,
            "The script \"b.cfg\" runs \"a.cfg\" again, which was read "
            "already: the animation is read up to there.");
  EXPECT_EQ(Prompts.Messages[0].Icon, TMsgIcon::Warning);
  EXPECT_EQ(Doc.Frames().ToVector(), (std::vector<TCfg>{{100, "a"}, {0, "b"}}));
  EXPECT_EQ(Doc.FileName(), Path("a.cfg"));
  EXPECT_FALSE(Doc.Modified());
}

// The first save in parts in a folder asks where the game runs its scripts from, once; the parts
// then name each other from there. Load warns of a chain the game would stop in.
TEST_F(DocumentPartsTest, TheGameFolderIsAskedOnceAndTheExecLinesNameIt) {
  QDir(Dir.path()).mkdir("names");
  const QString first = Dir.filePath("names/anim.cfg");
  const std::string names = Folder() + "names/";
  AddLongAnimation();
  // Cancelled, nothing is written.
  int asked = 0;
  Prompts.OnDialog = [&](QDialog&) {
    ++asked;
    return IDCANCEL;
  };
  Prompts.SaveAnswers = {first};
  Prompts.Answers = {IDYES};
  EXPECT_FALSE(Doc.SaveAs());
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(QFile::exists(first));
  EXPECT_EQ(Doc.GameFolders().Find(names), std::nullopt);

  Prompts.OnDialog = [&](QDialog& box) {
    ++asked;
    // The folder's own name is offered, the script folder itself chosen until told otherwise.
    auto* edit = box.findChild<QLineEdit*>("edSubfolder");
    EXPECT_EQ(edit->text(), "names");
    EXPECT_TRUE(box.findChild<QRadioButton*>("rbRoot")->isChecked());
    edit->setText("names\\");
    EXPECT_TRUE(box.findChild<QRadioButton*>("rbSubfolder")->isChecked());
    EXPECT_TRUE(box.findChild<QPushButton*>("btnOK")->isEnabled());
    edit->setText("../names");
    EXPECT_FALSE(box.findChild<QPushButton*>("btnOK")->isEnabled());
    edit->setText("names");
    return IDOK;
  };
  Prompts.SaveAnswers = {first};
  Prompts.Answers = {IDYES};
  EXPECT_TRUE(Doc.SaveAs());
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Doc.GameFolders().Find(names), "names");
  EXPECT_TRUE(Slurp(first).endsWith("exec names/anim_2.cfg\r\n"));
  EXPECT_TRUE(Slurp(Dir.filePath("names/anim_2.cfg")).endsWith("exec names/anim_3.cfg\r\n"));
  EXPECT_EQ(Prompts.Messages.back().Text,
            "Saved as 3 scripts that run one after the other: anim.cfg, anim_2.cfg and "
            "anim_3.cfg. They run from the game's subfolder names/: keep them there and run exec "
            "names/anim.cfg.");

  // Saved again, the answer stands.
  Doc.RemoveFrames(0, 1);
  Prompts.Answers = {IDYES};
  EXPECT_TRUE(Doc.Save());
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(Slurp(first).endsWith("exec names/anim_2b.cfg\r\n"));
  std::vector<TCfg> saved = Doc.Frames().ToVector();
  saved.back().Delay = 0;
  Doc.LoadFromPath(first);
  EXPECT_EQ(Doc.Frames().ToVector(), saved);

  // A chain whose parts name each other bare stops in the game after its first part.
  Spill(Dir.filePath("names/old.cfg"), "name a\r\nwait 6\r\nexec old_2.cfg\r\n");
  Spill(Dir.filePath("names/old_2.cfg"), "name b\r\nexec old_3.cfg\r\n");
  Spill(Dir.filePath("names/old_3.cfg"), "name c\r\n");
  const std::size_t before = Prompts.Messages.size();
  Doc.LoadFromPath(Dir.filePath("names/old.cfg"));
  // (And that its parts, written by hand, are not the program's.)
  ASSERT_EQ(Prompts.Messages.size(), before + 2);
  EXPECT_EQ(Prompts.Messages[before].Text,
            "The script \"old.cfg\" runs old_2.cfg from the game's script folder, not from "
            "names/: the game stops there. Saved in parts again, the animation runs whole from "
            "names/.");
  EXPECT_EQ(Doc.Frames().CfgCount(), 3);
}

// A settings file keeps the answers for the next run, each folder's newest first, and passes
// over a place no console could open.
TEST(GameFolders, AreKeptInTheSettingsFile) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("Glimmerquill.ini");
  Spill(ini, "[Main]\r\nGameFPS=90\r\n[GameFolders]\r\nFolder1=/x/\r\nPlace1=../up\r\n");
  TGameFolders folders(ini);
  folders.Read();
  EXPECT_EQ(folders.Find("/x/"), std::nullopt);
  EXPECT_TRUE(folders.Remember("/g/names/", "names"));
  EXPECT_TRUE(folders.Remember("/g/", ""));
  TGameFolders again(ini);
  again.Read();
  EXPECT_EQ(again.Find("/g/names/"), "names");
  EXPECT_EQ(again.Find("/g/"), "");
  EXPECT_EQ(again.Find("/h/"), std::nullopt);
  EXPECT_TRUE(Slurp(ini).startsWith("[Main]\r\nGameFPS=90\r\n"));
}

}  // namespace
