#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Constants.h"
#include "model/FrameList.h"
#include "script/ConsoleLimit.h"
#include "script/ScriptReader.h"
#include "ui/frames/FrameStore.h"
#include "ui/settings/GameFolders.h"
#include "ui/settings/Prompts.h"

class QUndoStack;

namespace gq {

class TDelaysCommand;
class TReplaceFramesCommand;

// The answer to the question about unsaved changes, as the command that asked goes on: with
// nothing to ask, after a save, with the changes given up, or not at all.
enum class TUnsavedAnswer { NothingUnsaved, Saved, Discarded, Cancelled };

// The two dialogs that change the delays of the selected frames.
enum class TDelayEdit { ModifyDelay, NewDuration };

using TLoadScript = std::function<TReadResult(const std::string& path, const TReadOptions&)>;

// The script being edited: its frames, the file it came from and whether it changed. Every change
// of the frames goes through it as one step of its undo stack and is announced, so the views
// (grid, total, Save items, caption) follow without being told by the command that made it, and
// Undo and Redo alike. It is modified whenever the stack stands elsewhere than at the state last
// saved or loaded. The file commands ask their questions through the prompts and need no window.
class TDocument : public QObject, public IFrameStore {
  Q_OBJECT

 public:
  // loadScript empty: LoadScript, the script reader on a real file.
  explicit TDocument(IPrompts& prompts, TLoadScript loadScript = {}, QObject* parent = nullptr);

  const TFrameList& Frames() const override { return FCfgs; }
  // Full path of the script; empty for a new document.
  QString FileName() const;
  // The same path as the system names the file: bytes that need not be valid in any encoding.
  const std::string& NativePath() const { return FPath; }
  // The file the caption names. A load that read no frame keeps the plain caption, though a later
  // Save goes to the file.
  const QString& ShownFileName() const { return FShownFileName; }
  bool Modified() const;
  // False makes this state the one Undo comes back to unmodified; true marks the document
  // modified whatever is undone.
  void SetModified(bool modified);
  // At most UndoLimit steps; New and Load start it afresh.
  static constexpr int UndoLimit = 100;
  QUndoStack& UndoStack() const { return *FUndoStack; }
  // The script loaded last held commands that were skipped: the next save warns.
  bool IgnoreUnknown() const { return FIgnoreUnknown; }

  // Used when a script is read (the last frame's least delay) and written (the game frame rate).
  void SetMinDelay(int minDelay) { FMinDelay = minDelay; }
  void SetGameFPS(int gameFps) { FGameFPS = gameFps; }
  int GameFPS() const { return FGameFPS; }
  // The game console's buffer in bytes (NoConsoleLimit for none): a save of a script the console
  // would not run offers to save it in parts that it runs one after the other.
  void SetConsoleLimit(std::uint64_t buffer) { FConsoleLimit = buffer; }
  std::uint64_t ConsoleLimit() const { return FConsoleLimit; }
  // The initial folders of the Load and Save as dialogs, kept in the settings file.
  const QString& OpenDialogDir() const { return FOpenDialogDir; }
  const QString& SaveDialogDir() const { return FSaveDialogDir; }
  void SetDialogDirs(const QString& openDir, const QString& saveDir) {
    FOpenDialogDir = openDir;
    FSaveDialogDir = saveDir;
  }

  // Where the game runs the scripts of each folder from, as the player told it: the parts of a
  // save name each other by their path from there, and Load warns of a chain that the game
  // would stop in.
  TGameFolders& GameFolders() { return FGameFolders; }
  // Asks where the game runs the scripts of the folder of the document's file from, and keeps
  // the answer. False when there is no file yet or the box is cancelled.
  bool AskGameFolder();

  // --- Edits; each is one undo step and marks the document modified. ---
  void ReplaceFrames(TFrameEdit edit, int index, int count,
                     const std::vector<TCfg>& frames) override;
  void InsertFrame(int index, TCfg frame) { ReplaceFrames(TFrameEdit::Add, index, 0, {frame}); }
  void RemoveFrames(int index, int count) { ReplaceFrames(TFrameEdit::Delete, index, count, {}); }
  // Frames made by an effect, the step named after it: "Insert effect cycle (9 frames)".
  void InsertEffect(int index, const std::vector<TCfg>& frames, const std::string& effectName);
  // Reads script text (a clipboard's) as Load reads a file, with the same questions, and puts its
  // frames in at `index` as one step. Returns how many went in: none when the text held no name
  // (which is told) or the user gave up at an unknown command.
  int PasteScript(int index, std::string_view text);
  // Runs an edit of the delays of frames first .. first + count - 1 in place; the edit returns
  // false when it changed nothing. It must change no name: the step keeps only the old delays.
  void EditDelays(TDelayEdit kind, int first, int count,
                  const std::function<bool(TFrameList&)>& edit);

  // --- File commands. ---
  // Asks about unsaved changes, when there are some. A Yes whose save did not happen (dialog
  // cancelled, warning declined, error) is Cancelled, so the caller stops and nothing is lost.
  TUnsavedAnswer FileModified();
  // New after the question; false when it was cancelled.
  bool New();
  // The question, the open dialog, then LoadFromPath; false when either was cancelled.
  bool Load();
  // The question, then LoadFromPath of the absolute path; false when cancelled.
  bool Open(const QString& path);
  // Open for a path given as the system's bytes (a command-line argument), which a QString
  // could not carry unchanged when they are not valid in the system's encoding.
  bool OpenNativePath(const std::string& path);
  // The part of Load after the file is chosen: nothing is asked about unsaved changes.
  void LoadFromPath(const QString& path);
  void LoadFromNativePath(const std::string& path);
  // Save and Save as report whether the script was written.
  bool Save();
  bool SaveAs();

 signals:
  // The frame list was replaced as a whole (New, Load).
  void Reset();
  void FramesInserted(int index, int count);
  void FramesRemoved(int index, int count);
  void FramesChanged(int first, int count);
  // After Undo or Redo: the frames first .. first + count - 1 are those that came back or changed;
  // a count of 0 names the place `first` where frames went. The views select and show them.
  void FramesShown(int first, int count);
  void ModifiedChanged(bool modified);
  void FileNameChanged(const QString& shownFileName);

 private:
  // Declined: the warning about skipped commands answered No; Cancelled: the question about
  // parts, or about files of the player's that parts would replace; NeedsName: the parts' names
  // are more than the console takes.
  enum class TSaveOutcome { Saved, Declined, Cancelled, Failed, NeedsName };
  // How a script the console would not run is saved: asked, whole, or in parts.
  enum class TSaveForm { Ask, Whole, Parts };
  friend class TDelaysCommand;
  friend class TReplaceFramesCommand;

  // The undo steps' own edits, announced as any edit is.
  TFrameList SpliceFrames(int index, int count, TFrameList&& frames, bool asOne);
  void SwapDelays(int first, std::vector<std::int32_t>& delays);
  void PushReplace(const QString& text, TFrameEdit edit, int index, int count,
                   const std::vector<TCfg>& frames);

  void Clear(bool announce);
  // How Load and Paste script read: the least delay, the questions they ask.
  TReadOptions ReadOptions();
  void SetShownFileName(const QString& fileName);
  TSaveOutcome WriteScriptFile(TSaveForm& form);
  // The box of AskGameFolder for `folder`; nothing when it is cancelled.
  std::optional<std::string> AskGameFolderOf(const std::string& folder);
  bool SaveAsIn(TSaveForm form, const QString& proposed);
  TFileDialogOptions ScriptDialog(const QString& title, const QString& initialDir) const;

  IPrompts& Prompts;
  TLoadScript FLoadScript;
  TFrameList FCfgs;
  std::string FPath;
  QString FShownFileName;
  QString FOpenDialogDir;
  QString FSaveDialogDir;
  QUndoStack* FUndoStack;
  bool FIgnoreUnknown = false;
  TGameFolders FGameFolders;
  // The subfolder the chain loaded last named its parts from, which a first save offers.
  std::string FLoadedExecFolder;
  int FMinDelay = 0;
  int FGameFPS = DefaultGameFPS;
  std::uint64_t FConsoleLimit = ClassicConsoleBuffer;
};

}  // namespace gq
