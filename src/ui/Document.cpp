#include "ui/Document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "render/ByteMapping.h"
#include "render/PathText.h"
#include "script/ScriptWriter.h"

namespace gq {

namespace {

QString FolderOf(const QString& path) {
  return QDir::toNativeSeparators(QFileInfo(path).absolutePath() + QLatin1Char('/'));
}

}  // namespace

TDocument::TDocument(IPrompts& prompts, TLoadScript loadScript, QObject* parent)
    : QObject(parent),
      Prompts(prompts),
      FLoadScript(loadScript ? std::move(loadScript) : TLoadScript(gq::LoadScript)) {}

QString TDocument::FileName() const { return PathText(FPath); }

void TDocument::SetModified(bool modified) {
  if (FModified == modified) return;
  FModified = modified;
  emit ModifiedChanged(modified);
}

void TDocument::SetShownFileName(const QString& fileName) {
  if (FShownFileName == fileName) return;
  FShownFileName = fileName;
  emit FileNameChanged(fileName);
}

void TDocument::InsertFrame(int index, TCfg frame) {
  FCfgs.Insert(index, std::move(frame));
  emit FramesInserted(index, 1);
  SetModified(true);
}

void TDocument::InsertFrames(int index, const std::vector<TCfg>& frames) {
  if (frames.empty()) return;
  FCfgs.InsertFrames(index, frames);
  emit FramesInserted(index, static_cast<int>(frames.size()));
  SetModified(true);
}

void TDocument::RemoveFrames(int index, int count) {
  if (count <= 0) return;
  FCfgs.Remove(index, count);
  emit FramesRemoved(index, count);
  SetModified(true);
}

void TDocument::EditFrames(int first, int count, const std::function<bool(TFrameList&)>& edit) {
  if (!edit(FCfgs)) return;
  emit FramesChanged(first, count);
  SetModified(true);
}

void TDocument::Clear(bool announce) {
  FCfgs.Clear();
  FPath.clear();
  FIgnoreUnknown = false;
  SetShownFileName({});
  SetModified(false);
  if (announce) emit Reset();
}

TFileDialogOptions TDocument::ScriptDialog(const QString& title, const QString& initialDir) const {
  TFileDialogOptions options;
  options.Title = title;
  options.InitialDir = initialDir;
  options.Filter = QStringLiteral("Config files (*.cfg);;All files (*)");
  options.DefaultSuffix = QStringLiteral("cfg");
  return options;
}

int TDocument::FileModified() {
  if (!FModified) return 0;
  const int answer = Prompts.MessageBox(
      QStringLiteral("File was modified. Do you want save changes?"),
      QStringLiteral("Confirmation"), TMsgButtons::YesNoCancel, TMsgIcon::Question);
  if (answer != IDYES) return answer;
  const bool saved = FPath.empty() ? SaveAs() : Save();
  return saved ? IDYES : IDCANCEL;
}

bool TDocument::New() {
  if (FileModified() == IDCANCEL) return false;
  Clear(true);
  return true;
}

bool TDocument::Save() {
  if (FPath.empty()) return SaveAs();
  return WriteScriptFile() == TSaveOutcome::Saved;
}

TDocument::TSaveOutcome TDocument::WriteScriptFile() {
  if (FIgnoreUnknown) {
    const int answer =
        Prompts.MessageBox(QStringLiteral("Your config file containts non-supported commands.\n"
                                          "All of them will be deleted.\n"
                                          "Do you really wish rewrite this config?"),
                           QStringLiteral("Warning"), TMsgButtons::YesNo, TMsgIcon::Warning);
    if (answer != IDYES) return TSaveOutcome::Declined;
    BackupScript(FPath);
    FIgnoreUnknown = false;
  }
  std::string notice;
  try {
    notice = SaveScript(FPath, FCfgs, FGameFPS);
  } catch (const TFileError& error) {
    ShowErrorBox(Prompts, PathText(error.what()));
    return TSaveOutcome::Failed;
  }
  if (!notice.empty()) {
    Prompts.MessageBox(ErrorText(PathText(notice)), QString::fromLatin1(ProductName),
                       TMsgButtons::Ok, TMsgIcon::Warning);
  }
  SetModified(false);
  return TSaveOutcome::Saved;
}

bool TDocument::SaveAs() {
  TFileDialogOptions options = ScriptDialog(QStringLiteral("Save as"), FSaveDialogDir);
  options.FileName = FPath.empty() ? QStringLiteral("noname") : FileName();
  if (FSaveDialogDir.isEmpty()) options.InitialDir = FSaveDialogDir = FOpenDialogDir;
  const std::optional<QString> chosen = Prompts.SaveFileName(options);
  if (!chosen) return false;

  std::string previous = NativePath(*chosen);
  FPath.swap(previous);
  const TSaveOutcome outcome = WriteScriptFile();
  if (outcome == TSaveOutcome::Failed) {
    // The caption still names the old file, so the next Save must not go to the new one.
    FPath = std::move(previous);
    return false;
  }
  FSaveDialogDir = FolderOf(FileName());
  SetShownFileName(FileName());
  return outcome == TSaveOutcome::Saved;
}

bool TDocument::Load() {
  if (FileModified() == IDCANCEL) return false;
  const std::optional<QString> chosen =
      Prompts.OpenFileName(ScriptDialog(QStringLiteral("Load"), FOpenDialogDir));
  if (!chosen) return false;
  LoadFromPath(*chosen);
  return true;
}

bool TDocument::Open(const QString& path) {
  return OpenNativePath(NativePath(QFileInfo(path).absoluteFilePath()));
}

bool TDocument::OpenNativePath(const std::string& path) {
  if (FileModified() == IDCANCEL) return false;
  // Made absolute on the bytes: QFileInfo would pass them through a QString.
  std::error_code error;
  const std::filesystem::path given(path);
  const std::filesystem::path absolute = std::filesystem::absolute(given, error);
  LoadFromNativePath(given.is_absolute() || error ? path : absolute.lexically_normal().string());
  return true;
}

void TDocument::LoadFromPath(const QString& path) { LoadFromNativePath(NativePath(path)); }

void TDocument::LoadFromNativePath(const std::string& path) {
  // Put back if the file does not fit in memory, so the work in the window is not lost to it.
  TFrameList oldCfgs = std::move(FCfgs);
  const std::string oldPath = FPath;
  const QString oldShownFileName = FShownFileName;
  const bool oldIgnoreUnknown = FIgnoreUnknown, oldModified = FModified;

  // The views hear of the new list once, when it is read.
  Clear(false);
  FPath = path;
  FOpenDialogDir = FolderOf(FileName());

  TReadOptions readOptions;
  readOptions.MinDelay = FMinDelay;
  readOptions.AskIgnoreUnknown = [this](const TUnknownCommand& command) {
    // A token of any length would make a box wider than the screen, and slow to lay out.
    constexpr std::size_t shown = 100;
    QString token = BytesToText(std::string_view(command.Token).substr(0, shown));
    if (command.Token.size() > shown) token += QStringLiteral("...");
    return Prompts.MessageBox(QStringLiteral("Unknown command: ") + token +
                                  QStringLiteral("\n\nDo you want ignore all unknown commands?"),
                              QStringLiteral("Warning"), TMsgButtons::YesNo,
                              TMsgIcon::Warning) == IDYES;
  };

  std::optional<QString> failure;
  TFrameList read;
  try {
    TReadResult result = FLoadScript(FPath, readOptions);
    oldCfgs = TFrameList();
    read = std::move(result.Frames);
    FIgnoreUnknown = result.IgnoreUnknown;
    if (result.GaveUp) {
      FPath.clear();
      read.Clear();
    }
  } catch (const TScriptMemoryError& error) {
    FCfgs = std::move(oldCfgs);
    FPath = oldPath;
    FIgnoreUnknown = oldIgnoreUnknown;
    SetShownFileName(oldShownFileName);
    emit Reset();
    SetModified(oldModified);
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
    SetShownFileName(FileName());
  }
  FCfgs = std::move(read);
  emit Reset();
  // A document that was not read whole holds changes the file does not.
  SetModified(failure && !FCfgs.Empty());
  if (failure) ShowErrorBox(Prompts, *failure);
}

}  // namespace gq
