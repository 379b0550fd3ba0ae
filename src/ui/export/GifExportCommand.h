#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "model/FrameList.h"
#include "ui/export/uExportGif.h"

class QAction;
class QWidget;

namespace gq {

class IPrompts;
struct TSettings;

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

// The size of a file as the box that tells of it says it: "812 bytes", "31 KB", "2.4 MB".
QString FileSizeText(std::int64_t bytes);

// File > "Export GIF...": the Export GIF box, then a file asked for, starting in the folder of the
// last export, the frames written as the preview shows them, and a box that says what was written.
class TGifExportCommand : public QObject {
  Q_OBJECT

 public:
  // `window` owns the command.
  explicit TGifExportCommand(QWidget* window);

  // File > "Export GIF..." for the window's File menu.
  QAction* ExportAction() const { return mniExportGif; }

  // The box's choices and the folder, kept in the settings file.
  void ReadSettings(const TSettings& settings);
  void WriteSettings(TSettings& settings) const;
  const QString& ExportDir() const { return FExportDir; }
  const TGifExportChoices& Choices() const { return FChoices; }

  // Opens the folder of a file written, when its box is answered "Open folder"; the system's file
  // manager unless the tests say otherwise.
  void SetOpenFolder(std::function<void(const QString& folder)> open) {
    FOpenFolder = std::move(open);
  }

  // Asks through `prompts` what to export of `frames`, whose rows `selection` are what Play plays
  // for the grid's selection, and where, and writes it; the error box tells when it fails.
  // `suggestedName` is the file name the dialog proposes; `scriptPath`, the path bytes of the
  // script the frames come from (empty for none), is never written over. A long export shows its
  // progress, with Cancel, over the window. True when the GIF was written.
  bool Export(IPrompts& prompts, std::span<const TCfg> frames, TFrameRange selection,
              const QString& suggestedName, const std::string& scriptPath = {});

 private:
  QWidget* FWindow;
  QAction* mniExportGif;
  QString FExportDir;
  TGifExportChoices FChoices;
  std::function<void(const QString&)> FOpenFolder;
};

}  // namespace gq
