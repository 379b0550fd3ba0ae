#include "ui/export/GifExportCommand.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>

#include "export/GifExport.h"
#include "render/NameFont.h"
#include "render/PathText.h"
#include "script/ScriptError.h"
#include "ui/settings/Prompts.h"
#include "ui/widgets/ProgressRun.h"

namespace gq {

TFrameRange PlayedFrames(int top, int bottom, int cfgCount) {
  if (cfgCount <= 0 || top < 1) return {};
  const int emptyRow = cfgCount + 1;
  if (top >= emptyRow) return {cfgCount - 1, 1, true};
  if (top == bottom) return {top - 1, cfgCount - top + 1, true};
  const int last = std::min(bottom, cfgCount);
  return {top - 1, last - top + 1, false};
}

TGifExportCommand::TGifExportCommand(QWidget* window) : QObject(window), FWindow(window) {
  mniExportGif = new QAction(QStringLiteral("Export GIF..."), this);
  mniExportGif->setObjectName(QStringLiteral("mniExportGif"));
  mniExportGif->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
  mniExportGif->setEnabled(false);

  mnuGifScale = new QMenu(QStringLiteral("GIF scale"), window);
  mnuGifScale->setObjectName(QStringLiteral("mnuGifScale"));
  FScaleGroup = new QActionGroup(this);
  for (int scale = 1; scale <= 4; ++scale) {
    QAction* action = mnuGifScale->addAction(QStringLiteral("%1\u00D7").arg(scale));
    action->setObjectName(QStringLiteral("mniGifScale%1").arg(scale));
    action->setCheckable(true);
    action->setData(scale);
    FScaleGroup->addAction(action);
    connect(action, &QAction::triggered, this, [this, scale] { FScale = scale; });
  }
  SetScale(1);

  mnuGifWidth = new QMenu(QStringLiteral("GIF width"), window);
  mnuGifWidth->setObjectName(QStringLiteral("mnuGifWidth"));
  auto* widthGroup = new QActionGroup(this);
  mniGifWidthFit = mnuGifWidth->addAction(QStringLiteral("Fit the names"));
  mniGifWidthFit->setObjectName(QStringLiteral("mniGifWidthFit"));
  mniGifWidthStrip = mnuGifWidth->addAction(QStringLiteral("Preview strip"));
  mniGifWidthStrip->setObjectName(QStringLiteral("mniGifWidthStrip"));
  for (QAction* action : {mniGifWidthFit, mniGifWidthStrip}) {
    action->setCheckable(true);
    widthGroup->addAction(action);
  }
  connect(mniGifWidthFit, &QAction::triggered, this, [this] { FFitWidth = true; });
  connect(mniGifWidthStrip, &QAction::triggered, this, [this] { FFitWidth = false; });
  SetFitWidth(true);
}

void TGifExportCommand::SetFitWidth(bool fit) {
  FFitWidth = fit;
  (fit ? mniGifWidthFit : mniGifWidthStrip)->setChecked(true);
}

void TGifExportCommand::SetScale(int scale) {
  FScale = std::clamp(scale, 1, 4);
  FScaleGroup->actions().at(FScale - 1)->setChecked(true);
}

bool TGifExportCommand::Export(IPrompts& prompts, std::span<const TCfg> frames,
                               std::optional<int> lastDelay, const QString& suggestedName,
                               const std::string& scriptPath) {
  if (frames.empty()) return false;
  TFileDialogOptions options;
  options.Title = QStringLiteral("Export GIF");
  options.InitialDir = FExportDir;
  options.FileName = suggestedName;
  options.Filter = QStringLiteral("GIF images (*.gif)");
  options.DefaultSuffix = QStringLiteral("gif");
  const std::optional<QString> path = prompts.SaveFileName(options);
  if (!path) return false;
  // With the system's separators, as the script folders are kept beside it in the settings.
  FExportDir = QDir::toNativeSeparators(QFileInfo(*path).absolutePath());

  try {
    // The window repaints and offers Cancel while a long export runs; cancelled, the file is as
    // it was.
    TProgressRun run(FWindow, QStringLiteral("Writing the GIF..."));
    TGifExportOptions gif;
    gif.Scale = FScale;
    gif.Width.Kind = FFitWidth ? TGifWidthKind::Fit : TGifWidthKind::Strip;
    gif.LastDelay = lastDelay;
    gif.Progress = run.Callback();
    return ExportGif(PathToBytes(*path), frames, NameFont(), gif, scriptPath);
  } catch (const TFileError& e) {
    ShowErrorBox(prompts, QString::fromUtf8(e.what()));
    return false;
  }
}

}  // namespace gq
