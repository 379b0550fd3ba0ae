/*
 * Holds the animation being edited, its path and its undo history, and carries it between memory
 * and script files. Edits of the frames are pushed as commands on FUndoStack, whose clean state
 * alone says whether there is unsaved work. Loads come together in LoadFromNativePath, which swaps
 * in the new frames or puts the old ones back. Saves come together in WriteScriptFile, which
 * writes to FPath and reports a TSaveOutcome, from which Save and SaveAsIn decide whether to ask
 * for a name or restore the old path. Questions and messages go through Prompts.
 */
#include "ui/Document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoStack>
#include <filesystem>
#include <optional>

#include "render/ByteMapping.h"
#include "render/PathText.h"
#include "script/ChainSave.h"
#include "script/FileAccess.h"
#include "script/GameFolder.h"
#include "script/ScriptSize.h"
#include "script/ScriptWriter.h"
#include "ui/DocumentCommands.h"
#include "ui/dialogs/uGameFolder.h"
#include "ui/widgets/TextLocale.h"

namespace gq {

namespace {

// The closing slash is added because absolutePath() gives the folder without one:
// "/game/mod/a.cfg" gives "/game/mod/". A relative path is resolved against the working directory.
QString FolderOf(const QString& path) {
  return QDir::toNativeSeparators(QFileInfo(path).absolutePath() + QLatin1Char('/'));
}

// Works on the path's bytes, where FolderOf goes through QString. AskGameFolderOf counts on the
// result either being empty or ending in the separator.
std::string FolderOfPath(const std::string& path) {
  return path.substr(0, platform::FileNameStart(path));
}

QString Grouped(std::uint64_t number) { return NumberText(number); }

QString FileNameText(const std::string& path) { return QFileInfo(PathText(path)).fileName(); }

// "a.cfg, a_2.cfg and a_3.cfg"; a long chain by its first two and its last.
QString PartList(const TPartNames& names, int count) {
  // Needs at least two names to read right, as the last one is taken off the list to stand after
  // "and".
  QStringList files;
  for (int part = 1; part <= count; ++part) {
    // Up to five names are listed in full. With a count of 7, parts 1 and 2 are followed by "...",
    // then `part` is set to 6 and the loop's increment makes it 7, so only the last name is still
    // added.
    if (count > 5 && part == 3) {
      files << QStringLiteral("...");
      part = count - 1;
      continue;
    }
    files << FileNameText(names.Path(part));
  }
  const QString last = files.takeLast();
  return TDocument::tr("%1 and %2").arg(files.join(QStringLiteral(", ")), last);
}

}  // namespace

// An empty `loadScript` falls back to gq::LoadScript, so FLoadScript can be called without a
// check. The undo stack is a child of this object, which deletes it.
TDocument::TDocument(IPrompts& prompts, TLoadScript loadScript, QObject* parent)
    : QObject(parent),
      Prompts(prompts),
      FLoadScript(loadScript ? std::move(loadScript) : TLoadScript(gq::LoadScript)),
      FUndoStack(new QUndoStack(this)) {
  // Qt accepts an undo limit only while the stack is empty, so it is set before anything can be
  // pushed.
  FUndoStack->setUndoLimit(UndoLimit);
  connect(FUndoStack, &QUndoStack::cleanChanged, this,
          [this](bool clean) { emit ModifiedChanged(!clean); });
}

// Being modified is a position in the undo history, not a flag: undoing back to the step that was
// saved makes the document unmodified again.
bool TDocument::Modified() const { return !FUndoStack->isClean(); }

QString TDocument::FileName() const { return PathText(FPath); }

// resetClean leaves no clean step at all, so no amount of undoing makes the document unmodified
// until the next setClean or clear.
void TDocument::SetModified(bool modified) {
  if (modified)
    FUndoStack->resetClean();
  else
    FUndoStack->setClean();
}

// The shown name is kept apart from FPath, because SaveAsIn changes FPath before it knows whether
// the save succeeds. Setting the same name again sends no signal.
void TDocument::SetShownFileName(const QString& fileName) {
  if (FShownFileName == fileName) return;
  FShownFileName = fileName;
  emit FileNameChanged(fileName);
}

void TDocument::ReplaceFrames(TFrameEdit edit, int index, int count,
                              const std::vector<TCfg>& frames) {
  // Used for the undo text only: a deletion or cut is named by the frames it takes out, other
  // edits by the frames they put in. Replacing 2 frames with 5 is named by 5.
  const int named = edit == TFrameEdit::Delete || edit == TFrameEdit::Cut
                        ? count
                        : static_cast<int>(frames.size());
  PushReplace(FrameEditText(edit, named), edit, index, count, frames);
}

void TDocument::InsertEffect(int index, const std::vector<TCfg>& frames,
                             const std::string& effectName) {
  PushReplace(
      tr("Insert effect %1 (%2)")
          .arg(QString::fromStdString(effectName), FramesText(static_cast<int>(frames.size()))),
      TFrameEdit::Paste, index, 0, frames);
}

void TDocument::PushReplace(const QString& text, TFrameEdit edit, int index, int count,
                            const std::vector<TCfg>& frames) {
  // An edit that takes nothing out and puts nothing in would leave an undo step that does nothing.
  if (count <= 0 && frames.empty()) return;
  TFrameList in;
  in.InsertFrames(0, frames);
  // The stack takes ownership of the command, and push runs its redo() at once, so the caller must
  // not apply the edit itself.
  FUndoStack->push(new TReplaceFramesCommand(*this, text, edit, index, count, std::move(in)));
}

// `edit` works on FCfgs directly, so the old delays are copied before it runs. Only frames `first`
// to `first + count - 1` are kept, so it must change no delay outside them, and nothing that is
// not a delay.
void TDocument::EditDelays(TDelayEdit kind, int first, int count,
                           const std::function<bool(TFrameList&)>& edit) {
  std::vector<std::int32_t> old(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) old[static_cast<std::size_t>(i)] = FCfgs.Delay(first + i);
  // False means that nothing changed, and no undo step is made; `edit` must not return it after
  // altering a frame.
  if (!edit(FCfgs)) return;
  const QString text = kind == TDelayEdit::ModifyDelay
                           ? tr("Modify delay of %1").arg(FramesText(count))
                           : tr("New duration of %1").arg(FramesText(count));
  FUndoStack->push(new TDelaysCommand(*this, text, first, std::move(old)));
}

// Replaces `count` frames at `index` and hands back those taken out, so that a second call with
// them reverses the first. With index 2, count 3 and five new frames, it emits FramesRemoved(2,
// 3), then FramesInserted(2, 5); the way back is a call with index 2 and count 5.
TFrameList TDocument::SpliceFrames(int index, int count, TFrameList&& frames, bool asOne) {
  TFrameList out = FCfgs.TakeFrames(index, count);
  // Sent between the two changes, so a view that looks at the list on this signal finds the frames
  // gone and the new ones not yet there.
  if (count > 0) emit FramesRemoved(index, count);
  // Counted here because the next line moves the frames away.
  const int in = frames.CfgCount();
  FCfgs.PutFrames(index, std::move(frames), asOne);
  if (in > 0) emit FramesInserted(index, in);
  return out;
}

// Exchanges the given delays with those of the frames, so the same call serves to undo and to
// redo. If a frame has delay 10 and `delays` holds 30, the frame ends with 30 and `delays` with
// 10.
void TDocument::SwapDelays(int first, std::vector<std::int32_t>& delays) {
  for (std::size_t i = 0; i < delays.size(); ++i) {
    const int row = first + static_cast<int>(i);
    const std::int32_t delay = FCfgs.Delay(row);
    FCfgs.SetDelay(row, delays[i]);
    delays[i] = delay;
  }
  emit FramesChanged(first, static_cast<int>(delays.size()));
}

void TDocument::Clear(bool announce) {
  FCfgs.Clear();
  FPath.clear();
  FIgnoreUnknown = false;
  SetShownFileName({});
  // The steps refer to rows of the frames just cleared and could not be applied any more. Clearing
  // the stack also makes the document unmodified.
  FUndoStack->clear();
  if (announce) emit Reset();
}

TFileDialogOptions TDocument::ScriptDialog(const QString& title, const QString& initialDir) const {
  TFileDialogOptions options;
  options.Title = title;
  options.InitialDir = initialDir;
  options.Filter = tr("Config files (*.cfg);;All files (*)");
  options.DefaultSuffix = QStringLiteral("cfg");
  return options;
}

// Asks about unsaved work before it is replaced. Callers go on unless the answer is Cancelled.
TUnsavedAnswer TDocument::FileModified() {
  if (!Modified()) return TUnsavedAnswer::NothingUnsaved;
  const int answer =
      Prompts.MessageBox(tr("File was modified. Do you want save changes?"), tr("Confirmation"),
                         TMsgButtons::YesNoCancel, TMsgIcon::Question);
  if (answer == IDNO) return TUnsavedAnswer::Discarded;
  // Anything but a plain yes or no, such as closing the box, counts as cancelling.
  if (answer != IDYES) return TUnsavedAnswer::Cancelled;
  const bool saved = FPath.empty() ? SaveAs() : Save();
  // A save that failed or was backed out of is reported as Cancelled, so the caller does not throw
  // away frames that are still unsaved.
  return saved ? TUnsavedAnswer::Saved : TUnsavedAnswer::Cancelled;
}

bool TDocument::New() {
  if (FileModified() == TUnsavedAnswer::Cancelled) return false;
  Clear(true);
  return true;
}

bool TDocument::Save() {
  if (FPath.empty()) return SaveAs();
  TSaveForm form = TSaveForm::Ask;
  const TSaveOutcome outcome = WriteScriptFile(form);
  // `form` comes back from WriteScriptFile with what was settled about saving whole or in parts,
  // so the user is not asked that again under the new name.
  if (outcome == TSaveOutcome::NeedsName) return SaveAsIn(form, FileName());
  return outcome == TSaveOutcome::Saved;
}

bool TDocument::AskGameFolder() {
  return !FPath.empty() && AskGameFolderOf(FolderOfPath(FPath)).has_value();
}

// Asks which place in the game the scripts of `folder` run from, and remembers the answer for that
// folder. Nothing when the dialog is not accepted.
std::optional<std::string> TDocument::AskGameFolderOf(const std::string& folder) {
  // The folder's own name is the likeliest subfolder; a chain loaded from it knows better.
  std::string inner = folder.substr(0, folder.size() - (folder.empty() ? 0 : 1));
  // For "/game/mod/", `inner` is "/game/mod" and the proposal is "mod", unless the last load found
  // an exec folder.
  const std::string proposal =
      FLoadedExecFolder.empty() ? inner.substr(platform::FileNameStart(inner)) : FLoadedExecFolder;
  const std::string place = FGameFolders.Find(folder).value_or(FLoadedExecFolder);
  TfmGameFolder box(PathText(inner.empty() ? folder : inner), place, proposal);
  if (Prompts.ExecDialog(box) != IDOK) return std::nullopt;
  FGameFolders.Remember(folder, box.Place());
  return box.Place();
}

// Writes the animation to FPath. The layout and the questions come first and the scripts are
// written by save->Save() near the end, so backing out earlier keeps the document modified. `form`
// is both input and output: it brings in an earlier decision and takes out the one made here.
TDocument::TSaveOutcome TDocument::WriteScriptFile(TSaveForm& form) {
  // An optional, so that it can be built inside the try block, where a TFileError is caught, and
  // still be used after it.
  std::optional<TAnimationSave> save;
  const std::string folder = FolderOfPath(FPath);
  std::optional<std::string> place = FGameFolders.Find(folder);
  try {
    save.emplace(FPath, FCfgs, FGameFPS);
    if (form != TSaveForm::Whole) {
      const std::uint64_t size = ScriptBytes(FCfgs, FGameFPS);
      // A script within the console's limit is saved whole without a question.
      if (!PassesConsoleLimit(size, FConsoleLimit)) {
        form = TSaveForm::Whole;
      } else {
        // The parts are laid out before the question because its text gives their number. Until
        // the game folder is known, the one from the last load stands in for it.
        save->InParts(PartBytes(FConsoleLimit), place.value_or(FLoadedExecFolder));
        if (form == TSaveForm::Ask) {
          const int answer = Prompts.MessageBox(
              tr("This script is %1 bytes; the game's console runs at most %2 bytes at a time. "
                 "Save it as %3 scripts that run one after the other?")
                  .arg(Grouped(size), Grouped(FConsoleLimit), QString::number(save->Count())),
              tr("Warning"), TMsgButtons::YesNoCancel, TMsgIcon::Warning);
          if (answer != IDYES && answer != IDNO) return TSaveOutcome::Cancelled;
          form = answer == IDYES ? TSaveForm::Parts : TSaveForm::Whole;
        }
        if (form == TSaveForm::Whole) {
          save->Whole();
        } else if (!place) {
          place = AskGameFolderOf(folder);
          if (!place) return TSaveOutcome::Cancelled;
          save->InParts(PartBytes(FConsoleLimit), *place);
        }
      }
    }
  } catch (const TFileError& error) {
    ShowErrorBox(Prompts, PathText(error.what()));
    return TSaveOutcome::Failed;
  }
  const TPartNames& names = save->Names();
  // Read after the last InParts or Whole call, as each of them may change the count.
  const int count = save->Count();
  if (const std::string problem = save->ChainProblem(); !problem.empty()) {
    // A chain whose exec the console cuts short would stop part way in the game.
    const bool tooLong = names.ExecPath(count).size() > MaxExecPath;
    Prompts.MessageBox((tooLong ? tr("Cannot save \"%1\" in parts: %2.\n\nChoose a shorter name.")
                                : tr("Cannot save \"%1\" in parts: %2.\n\nChoose another name."))
                           .arg(FileNameText(FPath), PathText(problem)),
                       tr("Warning"), TMsgButtons::Ok, TMsgIcon::Warning);
    // Nothing has been written yet; the caller asks for another name and tries again.
    return TSaveOutcome::NeedsName;
  }
  if (const std::vector<std::string> found = save->Others(); !found.empty()) {
    // The part names are the program's choice: a file that has one is the player's own.
    QStringList others;
    for (const std::string& other : found) others << FileNameText(other);
    const int answer = Prompts.MessageBox(
        (others.size() == 1 ? tr("The parts of \"%1\" take the names of a file that is no part of "
                                 "the animation saved there:\n\n%2\n\nReplace it?")
                            : tr("The parts of \"%1\" take the names of files that are no part of "
                                 "the animation saved there:\n\n%2\n\nReplace them?",
                                 nullptr, static_cast<int>(others.size())))
            .arg(FileNameText(FPath), others.join(QLatin1Char('\n'))),
        tr("Confirmation"), TMsgButtons::YesNo, TMsgIcon::Warning);
    if (answer != IDYES) return TSaveOutcome::Cancelled;
  }

  // The load skipped commands that the frames do not hold, so writing the script anew would lose
  // them.
  if (FIgnoreUnknown) {
    const int answer = Prompts.MessageBox(tr("Your config file containts non-supported commands.\n"
                                             "All of them will be deleted.\n"
                                             "Do you really wish rewrite this config?"),
                                          tr("Warning"), TMsgButtons::YesNo, TMsgIcon::Warning);
    if (answer != IDYES) return TSaveOutcome::Declined;
    // Every script the save replaces or removes keeps a copy.
    BackupScript(FPath);
    for (const std::string& stale : save->Stale()) BackupScript(stale);
    for (const std::string& other : save->Others()) BackupScript(other);
    FIgnoreUnknown = false;
  }
  TAnimationSave::TResult result;
  try {
    result = save->Save();
  } catch (const TFileError& error) {
    ShowErrorBox(Prompts, PathText(error.what()));
    return TSaveOutcome::Failed;
  }
  // The save itself has succeeded by now; these are messages about it, and none of them changes
  // the outcome.
  for (const std::string& notice : result.Notices) {
    if (notice.empty()) continue;
    Prompts.MessageBox(ErrorText(PathText(notice)), QString::fromLatin1(ProductName),
                       TMsgButtons::Ok, TMsgIcon::Warning);
  }
  // Joins file names for a sentence: "a.cfg" alone, or "a.cfg, b.cfg and c.cfg". The list must not
  // be empty, as the last name is taken from it; both calls below check that first.
  const auto listed = [](const std::vector<std::string>& paths) {
    QStringList files;
    for (const std::string& path : paths) files << FileNameText(path);
    return files.size() == 1
               ? files.front()
               : tr("%1 and %2").arg(files.mid(0, files.size() - 1).join(", "), files.back());
  };
  // Built from pieces that each begin with ", and", so that either, both or neither can follow the
  // file names in the messages below.
  QString removed;
  if (!result.Removed.empty())
    removed = tr(", and removed %1, left from the earlier save").arg(listed(result.Removed));
  if (!result.Kept.empty())
    removed += tr(", and kept %1, parts of an earlier save that changed since this save began")
                   .arg(listed(result.Kept));
  if (form == TSaveForm::Parts) {
    Prompts.MessageBox(
        tr("Saved as %1 scripts that run one after the other: %2%3. They run from %4: keep them "
           "there and run exec %5.")
            .arg(QString::number(count), PartList(names, count), removed,
                 PathText(names.GamePlace()), PathText(names.ExecArgument(1))),
        QString::fromLatin1(ProductName), TMsgButtons::Ok, TMsgIcon::Information);
  } else if (!removed.isEmpty()) {
    Prompts.MessageBox(tr("Saved %1 as one script%2.").arg(FileNameText(FPath), removed),
                       QString::fromLatin1(ProductName), TMsgButtons::Ok, TMsgIcon::Information);
  }
  // Reached only after a successful write, which makes the current undo step the clean one.
  SetModified(false);
  return TSaveOutcome::Saved;
}

bool TDocument::SaveAs() {
  return SaveAsIn(TSaveForm::Ask, FPath.empty() ? tr("noname") : FileName());
}

// Asks for a name until one is usable, the user cancels or the save ends some other way. `form` is
// a local copy that WriteScriptFile updates, so a decision on parts holds through the repeated
// rounds.
bool TDocument::SaveAsIn(TSaveForm form, const QString& proposed) {
  TFileDialogOptions options = ScriptDialog(tr("Save as"), FSaveDialogDir);
  options.FileName = proposed;
  // Until a first save sets its own folder, the dialog starts where scripts were last opened.
  if (FSaveDialogDir.isEmpty()) options.InitialDir = FSaveDialogDir = FOpenDialogDir;
  for (;;) {
    const std::optional<QString> chosen = Prompts.SaveFileName(options);
    if (!chosen) return false;

    std::string previous = PathToBytes(*chosen);
    // WriteScriptFile writes to FPath, so the chosen path goes in before the call, and `previous`
    // now holds the old one for the branches that put it back.
    FPath.swap(previous);
    const TSaveOutcome outcome = WriteScriptFile(form);
    if (outcome == TSaveOutcome::NeedsName) {
      // The name the console cannot take is proposed again, for the user to shorten.
      options.FileName = FileName();
      FPath = std::move(previous);
      continue;
    }
    if (outcome == TSaveOutcome::Failed || outcome == TSaveOutcome::Cancelled) {
      // The caption still names the old file, so the next Save must not go to the new one.
      FPath = std::move(previous);
      return false;
    }
    // The folder and caption follow the new name only here, past the branches that restore the old
    // path.
    FSaveDialogDir = FolderOf(FileName());
    SetShownFileName(FileName());
    return outcome == TSaveOutcome::Saved;
  }
}

bool TDocument::Load() {
  if (FileModified() == TUnsavedAnswer::Cancelled) return false;
  const std::optional<QString> chosen =
      Prompts.OpenFileName(ScriptDialog(tr("Load"), FOpenDialogDir));
  if (!chosen) return false;
  // Gives no result, so a true return means that a file was chosen, not that it was read whole.
  LoadFromPath(*chosen);
  return true;
}

bool TDocument::Open(const QString& path) {
  return OpenNativePath(PathToBytes(QFileInfo(path).absoluteFilePath()));
}

bool TDocument::OpenNativePath(const std::string& path) {
  if (FileModified() == TUnsavedAnswer::Cancelled) return false;
  // Made absolute on the bytes: QFileInfo would pass them through a QString.
  std::error_code error;
  // Built from char8_t so that the bytes are taken as UTF-8 on Windows too, not in the ANSI code
  // page.
  const std::filesystem::path given(std::u8string(path.begin(), path.end()));
  const std::filesystem::path absolute = std::filesystem::absolute(given, error);
  const std::u8string normal = absolute.lexically_normal().u8string();
  // An absolute path is passed on byte for byte, as is any path that could not be made absolute.
  // Only a relative one is rewritten: "../a.cfg" opened from "/game/mod" becomes "/game/a.cfg".
  LoadFromNativePath(given.is_absolute() || error ? path
                                                  : std::string(normal.begin(), normal.end()));
  return true;
}

// Looks up the game folder by FPath, so a load must set FPath before it calls this; for a paste it
// is the folder of the open document. The callbacks hold `this` and must not outlive the document.
TReadOptions TDocument::ReadOptions() {
  TReadOptions readOptions;
  readOptions.MinDelay = FMinDelay;
  if (!FPath.empty()) readOptions.GameFolder = FGameFolders.Find(FolderOfPath(FPath));
  readOptions.AskIgnoreUnknown = [this](const TUnknownCommand& command) {
    return Prompts.MessageBox(tr("Unknown command: %1\n\nDo you want ignore all unknown commands?")
                                  .arg(BytesToText(command.Token)),
                              tr("Warning"), TMsgButtons::YesNo, TMsgIcon::Warning) == IDYES;
  };

  readOptions.OnExecLoop = [this](const TExecLoop& loop) {
    Prompts.MessageBox(tr("The script \"%1\" runs \"%2\" again, which was read already: the "
                          "animation is read up to there.")
                           .arg(FileNameText(loop.Script), FileNameText(loop.Target)),
                       tr("Warning"), TMsgButtons::Ok, TMsgIcon::Warning);
  };
  // The folder is captured as a copy, since `readOptions` is a local that is gone once this
  // function has returned.
  readOptions.OnExecFromRoot = [this, folder = readOptions.GameFolder.value_or(std::string())](
                                   const TExecLoop& exec) {
    Prompts.MessageBox(tr("The script \"%1\" runs %2 from the game's script folder, not from "
                          "%3/: the game stops there. Saved in parts again, the animation runs "
                          "whole from %3/.")
                           .arg(FileNameText(exec.Script), PathText(exec.Target), PathText(folder)),
                       tr("Warning"), TMsgButtons::Ok, TMsgIcon::Warning);
  };
  readOptions.OnExecTooLong = [this](const TExecLoop& exec) {
    Prompts.MessageBox(
        tr("The script \"%1\" runs \"%2\", a name longer than the %3 characters the game's "
           "console takes: the game stops there, and so does the animation read.")
            .arg(FileNameText(exec.Script), PathText(exec.Target), QString::number(MaxExecPath)),
        tr("Warning"), TMsgButtons::Ok, TMsgIcon::Warning);
  };
  readOptions.OnExecNotRead = [this](const TExecLoop& exec, const std::string& why) {
    Prompts.MessageBox(
        tr("The script \"%1\" runs \"%2\", which is not read: %3. The animation is read up to "
           "there.")
            .arg(FileNameText(exec.Script), PathText(exec.Target), QString::fromStdString(why)),
        tr("Warning"), TMsgButtons::Ok, TMsgIcon::Warning);
  };
  return readOptions;
}

// Puts the frames of a script text in at `index` as one undo step. Returns how many there were, or
// 0 when the read failed, was given up or found none; the document's frames are then unchanged.
int TDocument::PasteScript(int index, std::string_view text) {
  TReadResult result;
  try {
    result = ReadScript(text, ReadOptions());
  } catch (const TFileError& error) {
    ShowErrorBox(Prompts, PathText(error.what()));
    return 0;
  }
  if (result.GaveUp) return 0;
  TFrameList& read = result.Frames;
  if (read.Empty()) {
    Prompts.MessageBox(
        tr("The clipboard holds no frames of a script: no name command to make one of."),
        QString::fromLatin1(ProductName), TMsgButtons::Ok, TMsgIcon::Information);
    return 0;
  }
  // The last frame's least delay, as Load gives it.
  const int last = read.CfgCount() - 1;
  // With FMinDelay at 30, a last delay of 0 becomes 30 and one of 50 stays.
  if (read.Delay(last) < FMinDelay) read.SetDelay(last, FMinDelay);
  // Counted before the frames are moved into the command.
  const int count = read.CfgCount();
  FUndoStack->push(new TReplaceFramesCommand(*this, tr("Paste script (%1)").arg(FramesText(count)),
                                             TFrameEdit::Paste, index, 0, std::move(read)));
  return count;
}

void TDocument::LoadFromPath(const QString& path) { LoadFromNativePath(PathToBytes(path)); }

// Replaces the document without asking about unsaved work; Load and OpenNativePath settle that
// first.
void TDocument::LoadFromNativePath(const std::string& path) {
  // Put back if the file does not fit in memory, so the work in the window is not lost to it.
  TFrameList oldCfgs = std::move(FCfgs);
  const std::string oldPath = FPath;
  const QString oldShownFileName = FShownFileName;
  const bool oldIgnoreUnknown = FIgnoreUnknown;

  // The views hear of the new list once, when it is read. The undo steps stay until then: they
  // belong to the old frames if these come back.
  FCfgs.Clear();
  FIgnoreUnknown = false;
  SetShownFileName({});
  // Set before the read, because ReadOptions finds the game folder through it.
  FPath = path;
  FOpenDialogDir = FolderOf(FileName());

  // Kept until the views have been reset, so the error box opens over what was actually read.
  std::optional<QString> failure;
  TFrameList read;
  std::vector<std::string> copies, foreign;
  try {
    TReadResult result = FLoadScript(FPath, ReadOptions());
    // The old frames are released only once the loader has returned, as the handler for a memory
    // error needs them until then.
    oldCfgs = TFrameList();
    read = std::move(result.Frames);
    FIgnoreUnknown = result.IgnoreUnknown;
    FLoadedExecFolder = result.ExecFolder.value_or(std::string());
    for (const TScriptFile& script : result.Scripts) {
      if (std::string copy = RecoveryCopyOf(script.Path); !copy.empty())
        copies.push_back(std::move(copy));
      // Compares addresses to leave out the first script of the result, so `script` must stay a
      // reference into result.Scripts.
      if (&script != &result.Scripts.front() && !IsOwnPart(FPath, script.Path))
        foreign.push_back(script.Path);
    }
    // A read that was given up leaves an empty, unnamed document. It still takes the common path
    // below, which clears the undo steps and resets the views.
    if (result.GaveUp) {
      FPath.clear();
      read.Clear();
    }
  } catch (const TScriptMemoryError& error) {
    // The undo stack has not been touched, so its steps and its clean state still fit the frames
    // put back here. The early return keeps it from being cleared.
    FCfgs = std::move(oldCfgs);
    FPath = oldPath;
    FIgnoreUnknown = oldIgnoreUnknown;
    SetShownFileName(oldShownFileName);
    emit Reset();
    ShowErrorBox(Prompts, PathText(error.what()));
    return;
  } catch (const TScriptReadError& error) {
    // Keep what was read, shown as it is, but as an unnamed document: a later Save must ask
    // where to write rather than overwrite a file that was not read whole.
    read = error.Frames;
    FPath.clear();
    FIgnoreUnknown = false;
    failure = PathText(error.what());
  }

  if (!read.Empty()) {
    const int last = read.CfgCount() - 1;
    if (read.Delay(last) < FMinDelay) read.SetDelay(last, FMinDelay);
    // After a partial read FPath is empty, so the caption stays blank as well.
    SetShownFileName(FileName());
  }
  FCfgs = std::move(read);
  // Comes before SetModified(true) below, because clearing the stack makes the document
  // unmodified.
  FUndoStack->clear();
  emit Reset();
  // A document that was not read whole holds changes the file does not.
  if (failure && !FCfgs.Empty()) SetModified(true);
  if (failure) ShowErrorBox(Prompts, *failure);
  // A chain written by hand runs scripts a save does not take for the animation's own.
  if (!foreign.empty() && !failure && !FPath.empty()) {
    QStringList files;
    for (const std::string& path : foreign) files << PathText(path);
    Prompts.MessageBox(tr("\"%1\" runs scripts that are not parts this program wrote:\n\n%2\n\n"
                          "Their frames are read as part of the animation. A save keeps these "
                          "files as they are and no longer runs them.")
                           .arg(FileNameText(FPath), files.join(QLatin1Char('\n'))),
                       QString::fromLatin1(ProductName), TMsgButtons::Ok, TMsgIcon::Information);
  }
  // What was read may be only the start of a save that did not finish.
  for (const std::string& copy : copies) {
    Prompts.MessageBox(tr("A save of this script did not finish: it may hold only the start of "
                          "what was saved. The script as it was before that save is in \"%1\".")
                           .arg(PathText(copy)),
                       tr("Warning"), TMsgButtons::Ok, TMsgIcon::Warning);
  }
}

}  // namespace gq
