#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "model/Effects.h"
#include "model/FrameList.h"
#include "ui/effects/EffectSettings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace gq {

class TFrameGrid;
class TNamePreview;
class TPaletteEditor;
class TPreviewStrip;

// The Effect box: the source name, the effect and its options, and a preview that plays the
// frames as the window's preview strip does (it is one, over the box's own frames). The frames
// are made anew on every change; OK is offered only while there are frames to insert.
class TfmEffect : public QDialog {
  Q_OBJECT

 public:
  explicit TfmEffect(int minDelay, QWidget* parent = nullptr);
  ~TfmEffect() override;

  // The editor's text (internal encoding) to make the frames from.
  void SetSource(const std::string& source);
  void SetChoice(const TEffectChoice& choice);
  TEffectChoice Choice() const;
  // The frames as shown now; what OK inserts.
  const std::vector<TCfg>& Frames() const { return FResult.Frames; }
  const TEffectResult& Result() const { return FResult; }

  // Makes the frames from the controls and plays them from the start.
  void UpdateFrames();
  // Whether a row of the options is offered for the chosen effect.
  bool OptionShown(TEffectOption option) const;

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  TEffectKind Kind() const;
  TEffectOptions ReadOptions() const;
  void ShowOptions();
  void StopPreview();

  TNamePreview* imgSource = nullptr;
  QComboBox* cmbEffect = nullptr;
  TPaletteEditor* Palette = nullptr;
  QSpinBox* speDelay = nullptr;
  QComboBox* cmbColor = nullptr;
  QSpinBox* speWidth = nullptr;
  QCheckBox* chkBounce = nullptr;
  QCheckBox* chkReverse = nullptr;
  QLineEdit* edCursor = nullptr;
  QSpinBox* speHold = nullptr;
  QSpinBox* speGap = nullptr;
  QSpinBox* speFrames = nullptr;
  QDoubleSpinBox* speChance = nullptr;
  QSpinBox* speSeed = nullptr;
  QPushButton* btnNewSeed = nullptr;
  TPreviewStrip* pnlAnim = nullptr;
  QLabel* lblFrames = nullptr;
  QLabel* lblDuration = nullptr;
  QLabel* lblLongest = nullptr;
  QLabel* lblError = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  std::string FSource;
  TEffectResult FResult;
  // The frames the preview plays, behind a grid that is never shown.
  TFrameList FPreviewFrames;
  TFrameGrid* FPreviewGrid = nullptr;
  QFormLayout* FForm = nullptr;
  QWidget* FOptionRows[EffectOptionCount] = {};
  bool FLoading = false;
};

}  // namespace gq
