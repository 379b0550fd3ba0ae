#pragma once

#include <QDialog>
#include <optional>
#include <span>
#include <vector>

#include "export/GifExport.h"
#include "model/Constants.h"
#include "model/FrameList.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QRadioButton;
class QScrollArea;

namespace gq {

class TGifPreview;
class TSpinEdit;

// What the Export GIF box chooses, all but the frames kept in the settings.
struct TGifExportChoices {
  int Scale = 2;
  bool FitWidth = true;
  TGifBackground Background = TGifBackground::Grey;
  std::optional<int> LastFrame = LoopPause;  // unset: as its own delay
  bool AllFrames = false;
};

// File > "Export GIF...": which frames, their scale, width and background, and how long the last
// one shows, with the first frame as the GIF will show it and the GIF's size in pixels. OK
// accepts; Cancel, Escape and the close box reject.
class TfmExportGif : public QDialog {
  Q_OBJECT

 public:
  explicit TfmExportGif(QWidget* parent = nullptr);

  // The frames of the list and the range of them that the grid's selection plays (a row to the
  // end, or a range), given before the box opens; the choices it opens with.
  void SetFrames(std::span<const TCfg> all, int first, int count);
  void SetChoices(const TGifExportChoices& choices);

  TGifExportChoices Choices() const;
  // The frames chosen and how they are drawn, as ExportGif takes them.
  std::span<const TCfg> Frames() const;
  TGifExportOptions Options() const;

 private:
  void Refresh();

  std::span<const TCfg> FAll;
  int FFirst = 0;
  int FCount = 0;
  QRadioButton* rbSelection;
  QRadioButton* rbAllFrames;
  QButtonGroup* FScales;
  QRadioButton* rbFitWidth;
  QRadioButton* rbStripWidth;
  QButtonGroup* FBackgrounds;
  QRadioButton* rbLastHeld;
  QRadioButton* rbLastOwn;
  TSpinEdit* speLast;
  QScrollArea* FPreviewArea;
  TGifPreview* imgPreview;
  QLabel* lblSize;
};

}  // namespace gq
