/*
 * Changes a document through the grid's commands and through its own edit calls, then checks the
 * undo stack: how many steps it holds, how they are named, which frames undo and redo bring back
 * and how the modified mark follows. Both ways of changing land on the one stack the fixture
 * refers to. A test that needs a known list calls Start first, whose frames then count as the
 * unmodified state. Selected rows are numbered from 1, with an empty row after the last frame,
 * while the document's own edits count frames from 0.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <functional>
#include <string>

#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/TestFiles.h"
#include "ui/frames/FrameCommands.h"

using namespace gq;

// Every change of the frames as one undo step of the document, with no window: the grid's
// commands drive the document as the window's grid does.
namespace {

// Members are built in the order written: Doc takes Prompts, Cmd takes Doc and Stack refers into
// Doc, so none may move above the one it uses.
struct DocumentUndoTest : ::testing::Test {
  QTemporaryDir Dir;
  TFakePrompts Prompts;
  TDocument Doc{Prompts};
  TFrameCommands Cmd{Doc};
  QUndoStack& Stack = Doc.UndoStack();

  // A new document of these frames, with nothing to undo.
  void Start(const std::vector<TCfg>& frames) {
    // New asks about unsaved changes; with the mark taken off it goes through without an answer
    // waiting in Prompts.
    Doc.SetModified(false);
    ASSERT_TRUE(Doc.New());
    // The commands keep their own selection, which an earlier case may have left on a row the
    // emptied list lacks.
    Cmd.SelectRow(1);
    Doc.ReplaceFrames(TFrameEdit::Paste, 0, 0, frames);
    // The paste above is a step itself. Clearing after it lets a count of 1 stand for the tested
    // command alone.
    Stack.clear();
  }
  // Frames written "name/delay", separated by blanks.
  std::string Frames() const {
    std::string s;
    for (const TCfg& c : Doc.Frames().ToVector())
      s += (s.empty() ? "" : " ") + c.Name + "/" + std::to_string(c.Delay);
    return s;
  }
  std::pair<int, int> Sel() const { return {Cmd.Top(), Cmd.Bottom()}; }
};

// Four different delays, so a frame that comes back in the wrong place or with another's delay
// shows in the text. Row 5 is the empty row.
const std::vector<TCfg> ABCD = {{40, "a"}, {50, "b"}, {60, "c"}, {70, "d"}};
const char* const ABCDText = "a/40 b/50 c/60 d/70";

}  // namespace

TEST_F(DocumentUndoTest, EachChangeIsOneNamedStepThatUndoesAndRedoes) {
  const struct {
    const char* Name;
    std::function<void(DocumentUndoTest&)> Do;
    const char* Text;
    const char* After;
  } cases[] = {
      {"add",
       [](auto& t) {
         t.Cmd.SelectRow(2);
         t.Cmd.Add({20, "x"});
       },
       "Add frame", "a/40 x/20 b/50 c/60 d/70"},
      {"delete",
       [](auto& t) {
         t.Cmd.Select(2, 3);
         t.Cmd.GridDelete();
       },
       "Delete 2 frames", "a/40 d/70"},
      {"delete one",
       [](auto& t) {
         t.Cmd.SelectRow(4);
         t.Cmd.GridDelete();
       },
       "Delete 1 frame", "a/40 b/50 c/60"},
      {"delete with the empty row",
       [](auto& t) {
         // Row 5 holds no frame, so c and d go and the step counts 2, not 3.
         t.Cmd.Select(3, 5);
         t.Cmd.GridDelete();
       },
       "Delete 2 frames", "a/40 b/50"},
      {"cut",
       [](auto& t) {
         t.Cmd.Select(1, 3);
         t.Cmd.GridCut();
       },
       "Cut 3 frames", "d/70"},
      {"paste into a row",
       [](auto& t) {
         t.Cmd.Select(1, 2);
         // Copying changes no frame and so adds no step; the paste stays the single one.
         t.Cmd.GridCopy();
         t.Cmd.SelectRow(5);
         t.Cmd.GridPaste();
       },
       "Paste 2 frames", "a/40 b/50 c/60 d/70 a/40 b/50"},
      {"paste over a range",
       [](auto& t) {
         t.Cmd.SelectRow(4);
         t.Cmd.GridCopy();
         t.Cmd.Select(1, 3);
         // Three frames go out and one comes in as a single step, named by the count pasted.
         t.Cmd.GridPaste();
       },
       "Paste 1 frame", "d/70 d/70"},
      {"take back",
       [](auto& t) {
         t.Cmd.SelectRow(2);
         t.Cmd.TakeBack();
       },
       "Take back frame", "a/40 c/60 d/70"},
      {"modify delay",
       [](auto& t) {
         // First frame 1 and a count of 3 are b, c and d. Returning true reports a change; false
         // would leave no step.
         t.Doc.EditDelays(TDelayEdit::ModifyDelay, 1, 3, [](TFrameList& cfgs) {
           for (int i = 1; i < 4; ++i) cfgs.SetDelay(i, cfgs.Delay(i) + 5);
           return true;
         });
       },
       "Modify delay of 3 frames", "a/40 b/55 c/65 d/75"},
      {"new duration",
       [](auto& t) {
         t.Doc.EditDelays(TDelayEdit::NewDuration, 0, 1, [](TFrameList& cfgs) {
           cfgs.SetDelay(0, 400);
           return true;
         });
       },
       "New duration of 1 frame", "a/400 b/50 c/60 d/70"},
      {"effect",
       [](auto& t) {
         t.Doc.InsertEffect(4, std::vector<TCfg>(9, {30, "e"}), "cycle");
       },
       "Insert effect cycle (9 frames)",
       "a/40 b/50 c/60 d/70 e/30 e/30 e/30 e/30 e/30 e/30 e/30 e/30 e/30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Start(ABCD);
    c.Do(*this);
    EXPECT_EQ(Frames(), c.After);
    ASSERT_EQ(Stack.count(), 1);
    EXPECT_EQ(Stack.undoText(), c.Text);
    EXPECT_TRUE(Doc.Modified());
    Stack.undo();
    EXPECT_EQ(Frames(), ABCDText);
    EXPECT_FALSE(Doc.Modified());
    EXPECT_EQ(Stack.redoText(), c.Text);
    Stack.redo();
    EXPECT_EQ(Frames(), c.After);
    EXPECT_TRUE(Doc.Modified());
  }
}

TEST_F(DocumentUndoTest, NothingDoneIsNoStep) {
  Start(ABCD);
  Cmd.SelectRow(5);
  Cmd.GridDelete();  // the empty row alone
  Cmd.GridPaste();   // nothing copied
  // An edit that reports no change and an effect without frames push nothing.
  Doc.EditDelays(TDelayEdit::NewDuration, 0, 4, [](TFrameList&) { return false; });
  Doc.InsertEffect(0, {}, "cycle");
  EXPECT_EQ(Stack.count(), 0);
  EXPECT_FALSE(Doc.Modified());
}

TEST_F(DocumentUndoTest, AFrameTakenBackAndAddedAgainIsOneAddStep) {
  Start(ABCD);
  Cmd.SelectRow(2);
  const std::optional<TCfg> frame = Cmd.TakeBack();
  ASSERT_TRUE(frame);
  // This Add joins the take-back before it, so a single undo removes b!/90 and restores b/50.
  Cmd.Add({90, frame->Name + "!"});
  EXPECT_EQ(Frames(), "a/40 b!/90 c/60 d/70");
  ASSERT_EQ(Stack.count(), 1);
  EXPECT_EQ(Stack.undoText(), "Add frame");
  Stack.undo();
  EXPECT_EQ(Frames(), ABCDText);
  Stack.redo();
  EXPECT_EQ(Frames(), "a/40 b!/90 c/60 d/70");

  // Another Add is a step of its own, and so is a take-back with no Add after it.
  Cmd.Add({20, "n"});
  Cmd.SelectRow(1);
  Cmd.TakeBack();
  Cmd.TakeBack();
  // The joined Add, the Add of n and two take-backs: 1 + 1 + 2 = 4.
  EXPECT_EQ(Stack.count(), 4);
  EXPECT_EQ(Stack.undoText(), "Take back frame");
}

TEST_F(DocumentUndoTest, UndoAndRedoSelectWhatChangedTheFirstDoLeavesTheSelectionToTheCommand) {
  Start(ABCD);
  QSignalSpy shown(&Doc, &TDocument::FramesShown);
  Cmd.Select(2, 3);
  Cmd.GridDelete();
  EXPECT_EQ(shown.size(), 0);
  EXPECT_EQ(Sel(), std::pair(2, 2));
  Stack.undo();  // the frames that came back
  Stack.redo();  // the place where they went
  Doc.EditDelays(TDelayEdit::ModifyDelay, 0, 2, [](TFrameList& cfgs) {
    cfgs.SetDelay(0, 99);
    return true;
  });
  Stack.undo();  // the rows whose delays changed
  ASSERT_EQ(shown.size(), 3);
  // Each signal carries the first frame, from 0, and a count: rows 2 and 3 are {1, 2}, and a count
  // of 0 marks a place without frames.
  EXPECT_EQ(shown[0], (QList<QVariant>{1, 2}));
  EXPECT_EQ(shown[1], (QList<QVariant>{1, 0}));
  EXPECT_EQ(shown[2], (QList<QVariant>{0, 2}));
  EXPECT_EQ(Frames(), "a/40 d/70");
}

TEST_F(DocumentUndoTest, ModifiedFollowsTheStepsFromTheStateLastSaved) {
  QSignalSpy modified(&Doc, &TDocument::ModifiedChanged);
  Cmd.Add({40, "a"});
  Cmd.Add({50, "b"});
  const QString path = Dir.filePath(QStringLiteral("x.cfg"));
  Prompts.SaveAnswers = {path};
  ASSERT_TRUE(Doc.SaveAs());
  EXPECT_FALSE(Doc.Modified());

  Cmd.SelectRow(1);
  Cmd.GridDelete();
  EXPECT_TRUE(Doc.Modified());
  Stack.undo();  // back to the saved frames
  EXPECT_FALSE(Doc.Modified());
  EXPECT_EQ(Doc.FileModified(), TUnsavedAnswer::NothingUnsaved);  // nothing to ask on close
  Stack.undo();                                                   // past them
  EXPECT_TRUE(Doc.Modified());
  Stack.redo();
  EXPECT_FALSE(Doc.Modified());
  EXPECT_EQ(modified.size(), 6);  // true, false (saved), true, false, true, false

  // A change made after undoing past the save leaves no way back to it.
  Stack.undo();
  // This Add discards the redo step that led to the saved a and b, so undoing it reaches a alone,
  // which was not what was saved.
  Cmd.Add({60, "c"});
  Stack.undo();
  EXPECT_TRUE(Doc.Modified());
  EXPECT_EQ(Frames(), "a/40");
}

TEST_F(DocumentUndoTest, NewAndLoadStartANewStack) {
  Cmd.Add({40, "a"});
  Prompts.Answers = {IDNO};
  ASSERT_TRUE(Doc.New());
  EXPECT_EQ(Stack.count(), 0);
  EXPECT_FALSE(Doc.Modified());
  // The grid brings its selection into the new list; this test has only the commands.
  Cmd.Revalidate();

  const QString path = Dir.filePath(QStringLiteral("x.cfg"));
  Spill(path, "name \"^1Hi\"\r\n");
  // An unsaved change again, so that Load has its question to ask and uses up the IDNO.
  Cmd.Add({40, "a"});
  Prompts.Answers = {IDNO};
  Prompts.OpenAnswers = {path};
  ASSERT_TRUE(Doc.Load());
  EXPECT_EQ(Stack.count(), 0);
  EXPECT_FALSE(Doc.Modified());
  EXPECT_EQ(Frames(), "^1Hi/0");
}

TEST_F(DocumentUndoTest, AFileReadInPartIsModifiedWhateverIsUndone) {
  // The reader given here fails after one frame and hands over what it had read inside the
  // exception.
  TDocument doc(Prompts, [](const std::string&, const TReadOptions&) -> TReadResult {
    TFrameList read;
    read.Append({100, "^1a"});
    throw TScriptReadError("Cannot read \"x.cfg\": Input/output error", read);
  });
  TFrameCommands cmd(doc);
  doc.LoadFromPath(QStringLiteral("/nowhere/x.cfg"));
  EXPECT_TRUE(doc.Modified());
  cmd.SelectRow(1);
  cmd.GridDelete();
  // Back to the frames as loaded, where a stack would by itself count as clean; the mark stays
  // because the file was not read whole.
  doc.UndoStack().undo();
  EXPECT_TRUE(doc.Modified());
}

TEST_F(DocumentUndoTest, TheStackKeepsTheLast100Steps) {
  for (int i = 0; i < 101; ++i) Cmd.Add({20, std::to_string(i)});
  // The 101st Add pushes out the oldest step, the Add of 0, and leaves those of 1 to 100.
  EXPECT_EQ(Stack.count(), 100);
  while (Stack.canUndo()) Stack.undo();
  // The first Add is beyond reach, and so is the unmodified state before it.
  EXPECT_EQ(Frames(), "0/20");
  EXPECT_TRUE(Doc.Modified());
}
