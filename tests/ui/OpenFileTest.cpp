/*
 * Checks how a script file gets into the main window when it is named by path or dropped on it.
 * Each test starts from a fresh window and a temporary folder holding a small script, and queues
 * answers in the fake prompts before the action that will ask for them. Afterwards it reads back
 * the recorded questions, the document and the title. Drops are sent as real drag and drop events,
 * so the window's own acceptance is tested along with the loading.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "support/SystemText.h"
#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/MainParts.h"
#include "ui/ScriptDrop.h"
#include "ui/TestFiles.h"
#include "ui/uMain.h"

using namespace gq;

namespace {

const QString Modified = QStringLiteral("File was modified. Do you want save changes?");
// Two frames with an unknown command between them. The first frame loads with a delay of 100 from
// "wait 6"; the second has no wait after it and loads with 20.
const QByteArray WithUnknown = "name \"^1Hi\"\r\nbind x quit\r\nwait 6\r\nname ^2Yo\r\n";

std::unique_ptr<QMimeData> Urls(const QList<QUrl>& urls) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls(urls);
  return data;
}

struct OpenFileTest : ::testing::Test {
  QTemporaryDir Dir;
  TFakePrompts Prompts;
  // Declared after Dir and Prompts, so it is destroyed before them; the window is given a pointer
  // to Prompts and the path of Dir.
  std::unique_ptr<TfmMain> fm;
  QString Anim = Dir.filePath(QStringLiteral("anim.cfg"));

  void SetUp() override {
    Spill(Anim, WithUnknown);
    fm = std::make_unique<TfmMain>(TMainOptions{Dir.path(), {}, &Prompts});
    fm->show();
  }
  // Inserting at index CfgCount() appends. The edit leaves the document modified, which is what
  // brings up the question about saving.
  void MakeChange() { fm->Document().InsertFrame(fm->Document().Frames().CfgCount(), {40, "old"}); }
  void ExpectAnimLoaded() {
    ASSERT_EQ(fm->Document().Frames().CfgCount(), 2);
    EXPECT_EQ(fm->Document().Frames().Cfg(0), (TCfg{100, "^1Hi"}));
    EXPECT_EQ(fm->Document().Frames().Cfg(1), (TCfg{20, "^2Yo"}));
    EXPECT_EQ(fm->Document().FileName(), Anim);
    EXPECT_EQ(ShownTitle(*fm), "Glimmerquill - anim.cfg");
    EXPECT_TRUE(fm->Document().IgnoreUnknown());
    EXPECT_FALSE(fm->Document().Modified());
  }
  // Drags `data` over the middle of the window and drops it; returns whether the window took it.
  bool Drop(const QMimeData& data) {
    // Acceptance is cleared on both events before sending, so a true result can only come from
    // their handling. A refused enter ends the attempt, as in a real drag, where no drop follows.
    const QPoint at = fm->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QCoreApplication::sendEvent(fm.get(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QCoreApplication::sendEvent(fm.get(), &drop);
    // Runs whatever the drop may have queued, so callers can check prompts and frames as soon as
    // this returns.
    QCoreApplication::processEvents();
    return drop.isAccepted();
  }
};

TEST_F(OpenFileTest, AFileNamedRelativeToTheWorkingFolderLoadsAsLoadWouldWithItsFullPath) {
  const QString previous = QDir::currentPath();
  QDir::setCurrent(Dir.path());
  Prompts.Answers = {IDYES};
  fm->OpenFile(QStringLiteral("anim.cfg"));
  // The working folder belongs to the whole process, so it is put back before the first ASSERT,
  // which could leave the test early.
  QDir::setCurrent(previous);

  ASSERT_EQ(Prompts.Texts(),
            QStringList{"Unknown command: bind\n\nDo you want ignore all unknown commands?"});
  ExpectAnimLoaded();
  EXPECT_EQ(fm->Document().OpenDialogDir(), KeptFolder(Dir.path()));
  EXPECT_TRUE(Prompts.OpenDialogs.empty());
}

TEST_F(OpenFileTest, AMissingFileShowsTheErrorBoxAndLeavesAnEmptyDocument) {
  fm->OpenFile(Dir.filePath("missing.cfg"));
  ASSERT_EQ(Prompts.Messages.size(), 1u);
  EXPECT_EQ(Prompts.Messages[0].Caption, "Glimmerquill");
  EXPECT_EQ(Prompts.Messages[0].Icon, TMsgIcon::Error);
  EXPECT_TRUE(Prompts.Messages[0].Text.contains("missing.cfg"));
  EXPECT_TRUE(fm->Document().Frames().Empty());
  EXPECT_TRUE(fm->Document().FileName().isEmpty());
  EXPECT_EQ(ShownTitle(*fm), "Glimmerquill");
}

TEST_F(OpenFileTest, ADroppedScriptLoadsAfterTheQuestionAboutUnsavedChanges) {
  MakeChange();
  const auto data = Urls({QUrl::fromLocalFile(Anim)});

  Prompts.Answers = {IDCANCEL};
  // The window takes the drop even though the user then cancels; the one frame and the modified
  // state stay.
  EXPECT_TRUE(Drop(*data));
  EXPECT_EQ(Prompts.Texts(), QStringList{Modified});
  ASSERT_EQ(fm->Document().Frames().CfgCount(), 1);
  EXPECT_TRUE(fm->Document().Modified());

  // Cleared so that the count below covers the second drop alone. IDNO discards the change, then
  // IDYES accepts ignoring the unknown "bind".
  Prompts.Messages.clear();
  Prompts.Answers = {IDNO, IDYES};
  EXPECT_TRUE(Drop(*data));
  EXPECT_EQ(Prompts.Texts().size(), 2);
  EXPECT_EQ(Prompts.Texts().value(0), Modified);
  ExpectAnimLoaded();
}

TEST_F(OpenFileTest, OnlyOneLocalScriptIsTakenAndNotWhilePlaying) {
  const QString txt = Dir.filePath("notes.txt");
  const QString upper = Dir.filePath("LOUD.CFG");
  const QString folder = Dir.filePath("folder.cfg");
  Spill(txt, "name x\r\n");
  Spill(upper, "name x\r\n");
  QDir().mkpath(folder);
  // The suffix matches in capitals too, but a folder with a .cfg name, a second file, a web
  // address or an empty list gives no script.
  const struct {
    QList<QUrl> Urls;
    bool Taken;
  } cases[] = {
      {{QUrl::fromLocalFile(upper)}, true},
      {{QUrl::fromLocalFile(txt)}, false},
      {{QUrl::fromLocalFile(folder)}, false},
      {{QUrl::fromLocalFile(Anim), QUrl::fromLocalFile(upper)}, false},
      {{QUrl(QStringLiteral("https://example.org/anim.cfg"))}, false},
      {{}, false},
  };
  for (const auto& c : cases) {
    const auto data = Urls(c.Urls);
    EXPECT_EQ(DroppedScript(data.get()).has_value(), c.Taken) << c.Urls.size();
  }
  const auto text = std::make_unique<QMimeData>();
  // The path of a loadable script, but carried as plain text and not as a URL, so the window must
  // refuse it.
  text->setText(Anim);
  EXPECT_FALSE(Drop(*text));

  // Stands in for playback by disabling the controls. The same file is accepted in the drop test
  // above, so the refusal comes from this state.
  fm->EnableControls(false);
  EXPECT_FALSE(Drop(*Urls({QUrl::fromLocalFile(Anim)})));
  EXPECT_TRUE(fm->Document().Frames().Empty());
  fm->EnableControls(true);
}

}  // namespace
