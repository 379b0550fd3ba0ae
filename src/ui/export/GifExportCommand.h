#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <span>
#include <string>

#include "model/FrameList.h"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace gq {

class IPrompts;

// The frames one pass of Play shows for the grid's selection (rows `top` to `bottom` of a grid
// with `cfgCount` frames): one row selected, that row to the last frame (the empty row standing
// for the last frame); a range, its frame rows. Returned as [First, First + Count) of the list.
// A pass to the last frame ends, with Loop down, on the loop's pause (ToEnd); a range's last frame
// keeps its own delay.
struct TFrameRange {
  int First = 0;
  int Count = 0;
  bool ToEnd = false;
};
TFrameRange PlayedFrames(int top, int bottom, int cfgCount);

// File > "Export GIF..." and the choice of its scale and width: asks for a file, starting in the
// folder of the last export, and writes the frames given to it as the preview shows them.
class TGifExportCommand : public QObject {
  Q_OBJECT

 public:
  // `window` owns the command and its menu.
  explicit TGifExportCommand(QWidget* window);

  // File > "Export GIF..." for the window's File menu.
  QAction* ExportAction() const { return mniExportGif; }
  // Options > "GIF scale": 1x to 4x, one checked.
  QMenu* ScaleMenu() const { return mnuGifScale; }
  // Options > "GIF width": "Fit the names" or "Preview strip", one checked.
  QMenu* WidthMenu() const { return mnuGifWidth; }

  // All kept in the settings file.
  const QString& ExportDir() const { return FExportDir; }
  void SetExportDir(const QString& dir) { FExportDir = dir; }
  int Scale() const { return FScale; }
  void SetScale(int scale);
  // Whether the frames are as wide as the widest name, else as the preview strip.
  bool FitWidth() const { return FFitWidth; }
  void SetFitWidth(bool fit);

  // Asks where to write through `prompts` and writes `frames`, the last for `lastDelay` ms when
  // given; the error box tells when it fails. `suggestedName` is the file name the dialog
  // proposes; `scriptPath`, the path bytes of the script the frames come from (empty for none), is
  // never written over. A long export shows its progress, with Cancel, over the window. True when
  // the GIF was written.
  bool Export(IPrompts& prompts, std::span<const TCfg> frames, std::optional<int> lastDelay,
              const QString& suggestedName, const std::string& scriptPath = {});

 private:
  QWidget* FWindow;
  QAction* mniExportGif;
  QMenu* mnuGifScale;
  QActionGroup* FScaleGroup;
  QMenu* mnuGifWidth;
  QAction* mniGifWidthFit;
  QAction* mniGifWidthStrip;
  QString FExportDir;
  int FScale = 1;
  bool FFitWidth = true;
};

}  // namespace gq
