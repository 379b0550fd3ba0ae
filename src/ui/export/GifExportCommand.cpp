/*
 * Takes a GIF export from the menu action to the finished file. Export runs the options box, then
 * the file dialog, then ExportGif under a progress run, and ends with a message that can open the
 * folder; a cancel or an error at a stage returns false. The choices and the folder live in this
 * object between exports, and ReadSettings and WriteSettings carry them to and from the settings.
 * PlayedFrames turns grid rows into the frame range that Export expects.
 */
#include "ui/export/GifExportCommand.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "export/GifExport.h"
#include "render/NameFont.h"
#include "render/PathText.h"
#include "script/ScriptError.h"
#include "ui/settings/Prompts.h"
#include "ui/settings/Settings.h"
#include "ui/widgets/ProgressRun.h"
#include "ui/widgets/TextLocale.h"

namespace gq {

// Rows count from 1 and frames from 0. With 5 frames the empty row is 6: row 6 alone gives frame 4
// to the end, row 2 alone gives First 1 and Count 4, and rows 2 to 6 are cut at row 5, giving the
// same four frames but with ToEnd false.
TFrameRange PlayedFrames(int top, int bottom, int cfgCount) {
  if (cfgCount <= 0 || top < 1) return {};
  const int emptyRow = cfgCount + 1;
  if (top >= emptyRow) return {cfgCount - 1, 1, true};
  if (top == bottom) return {top - 1, cfgCount - top + 1, true};
  const int last = std::min(bottom, cfgCount);
  return {top - 1, last - top + 1, false};
}

QString FileSizeText(std::int64_t bytes) {
  if (bytes < 1024)
    return TGifExportCommand::tr("%1 bytes", nullptr, static_cast<int>(bytes)).arg(bytes);
  if (bytes < 1024 * 1024)
    return TGifExportCommand::tr("%1 KB").arg(
        std::max<std::int64_t>(1, std::llround(bytes / 1024.0)));
  // QString::number writes a point in every locale, so it is swapped for the decimal sign of the
  // window's language.
  return TGifExportCommand::tr("%1 MB").arg(
      QString::number(bytes / (1024.0 * 1024.0), 'f', 1)
          .replace(QLatin1Char('.'), TextLocale().decimalPoint()));
}

TGifExportCommand::TGifExportCommand(QWidget* window)
    : QObject(window), FWindow(window), FOpenFolder([](const QString& folder) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
      }) {
  mniExportGif = new QAction(tr("Export GIF..."), this);
  mniExportGif->setObjectName(QStringLiteral("mniExportGif"));
  mniExportGif->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  // The action starts disabled and this class never enables it; that is left to whoever holds
  // ExportAction().
  mniExportGif->setEnabled(false);
}

void TGifExportCommand::ReadSettings(const TSettings& settings) {
  FExportDir = settings.ExportPath;
  // The box has buttons for scales 1 to 4, so a stored value outside that range is brought to the
  // nearest one.
  FChoices.Scale = std::clamp(settings.ExportScale, 1, 4);
  FChoices.FitWidth = settings.ExportFitWidth;
  FChoices.Background = settings.ExportBackground;
  FChoices.LastFrame = settings.ExportLastFrame;
}

void TGifExportCommand::WriteSettings(TSettings& settings) const {
  settings.ExportPath = FExportDir;
  settings.ExportScale = FChoices.Scale;
  settings.ExportFitWidth = FChoices.FitWidth;
  settings.ExportBackground = FChoices.Background;
  settings.ExportLastFrame = FChoices.LastFrame;
}

bool TGifExportCommand::Export(IPrompts& prompts, std::span<const TCfg> frames,
                               TFrameRange selection, const QString& suggestedName,
                               const std::string& scriptPath) {
  if (frames.empty()) return false;
  TfmExportGif box(FWindow);
  // The box keeps a view of `frames`, not a copy, and `chosen` below is a part of the same view,
  // so the list must stay unchanged until Export returns.
  box.SetFrames(frames, selection.First, selection.Count);
  TGifExportChoices choices = FChoices;
  // Which frames is asked afresh each time: the selection, as Play would play it.
  choices.AllFrames = false;
  box.SetChoices(choices);
  if (prompts.ExecDialog(box) != QDialog::Accepted) return false;
  // Kept as soon as the box is accepted, so the choices survive a cancelled file dialog or a
  // failed write. The folder below is likewise kept before writing starts.
  FChoices = box.Choices();
  const std::span<const TCfg> chosen = box.Frames();
  TGifExportOptions gif = box.Options();

  TFileDialogOptions options;
  options.Title = tr("Save GIF");
  options.InitialDir = FExportDir;
  options.FileName = suggestedName;
  options.Filter = tr("GIF images (*.gif)");
  options.DefaultSuffix = QStringLiteral("gif");
  const std::optional<QString> path = prompts.SaveFileName(options);
  if (!path) return false;
  // With the system's separators, as the script folders are kept beside it in the settings.
  const QFileInfo file(*path);
  FExportDir = QDir::toNativeSeparators(file.absolutePath());

  try {
    // The window repaints and offers Cancel while a long export runs; cancelled, the file is as
    // it was.
    TProgressRun run(FWindow, tr("Writing the GIF..."));
    gif.Progress = run.Callback();
    // A false result ends the export without a message, while file errors arrive as TFileError and
    // are shown.
    if (!ExportGif(PathToBytes(*path), chosen, NameFont(), gif, scriptPath)) return false;
  } catch (const TFileError& e) {
    ShowErrorBox(prompts, QString::fromUtf8(e.what()));
    return false;
  }
  const QSize size = GifSize(chosen, NameFont(), gif);
  const int count = static_cast<int>(chosen.size());
  // The call to tr fills in %n, and one arg call then fills the four places together, so a file
  // name that itself holds "%2" is not taken for a place to fill.
  const QString text =
      (count == 1 ? tr("Saved %1: %2 × %3, 1 frame, %4")
                  : tr("Saved %1: %2 × %3, %n frames, %4", nullptr, count))
          .arg(file.fileName(), QString::number(size.width()), QString::number(size.height()),
               FileSizeText(QFileInfo(*path).size()));
  if (prompts.MessageBox(text, tr("Export GIF"), TMsgButtons::OkOpenFolder,
                         TMsgIcon::Information) == IDOPENFOLDER)
    FOpenFolder(file.absolutePath());
  return true;
}

}  // namespace gq
