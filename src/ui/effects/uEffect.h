#pragma once

#include <QDialog>
#include <QSpinBox>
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

namespace gq {

class TFrameGrid;
class TNamePreview;
class TPaletteEditor;
class TPreviewStrip;

// The field of an option that is a whole number. It takes any number typed, so that the option's
// own rule decides, as on the command line: the box reads its text as the command line reads an
// argument. The arrows step within the option's bounds; leaving the field holds a held option
// (a delay) within them, while a refused one keeps what was typed beside the box's reason.
class TOptionSpinBox : public QSpinBox {
  Q_OBJECT

 public:
  // `unset` offers a value below the bounds that stands for the effect's default.
  TOptionSpinBox(TEffectOption option, bool unset, QWidget* parent = nullptr);
  TEffectOption Option() const { return FOption; }
  // The number as typed, without the suffix; empty for the default.
  QString Typed() const;

  QValidator::State validate(QString& text, int& pos) const override;
  void fixup(QString& text) const override;
  void stepBy(int steps) override;

 protected:
  int valueFromText(const QString& text) const override;
  StepEnabled stepEnabled() const override;

 private:
  QString Stripped(const QString& text) const;

  TEffectOption FOption;
  int FLow;
  int FHigh;
};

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
  // The chosen effect's options from the fields; `error` gets the first a field's text is refused
  // with.
  TEffectOptions ReadOptions(std::string* error) const;
  void ShowOptions();
  // Puts the options of the chosen effect into the fields.
  void LoadOptions(const TEffectOptions& options);
  void StopPreview();

  TNamePreview* imgSource = nullptr;
  QComboBox* cmbEffect = nullptr;
  TPaletteEditor* Palette = nullptr;
  TOptionSpinBox* speDelay = nullptr;
  QComboBox* cmbColor = nullptr;
  TOptionSpinBox* speWidth = nullptr;
  QCheckBox* chkBounce = nullptr;
  QCheckBox* chkReverse = nullptr;
  QLineEdit* edCursor = nullptr;
  TOptionSpinBox* speHold = nullptr;
  TOptionSpinBox* speGap = nullptr;
  TOptionSpinBox* speFrames = nullptr;
  QDoubleSpinBox* speChance = nullptr;
  QSpinBox* speSeed = nullptr;
  QPushButton* btnNewSeed = nullptr;
  TPreviewStrip* pnlAnim = nullptr;
  QLabel* lblFrames = nullptr;
  QLabel* lblDuration = nullptr;
  QLabel* lblLongest = nullptr;
  QLabel* lblError = nullptr;
  QLabel* lblWarning = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  std::string FSource;
  // Every effect's options; the fields show those of the chosen one.
  TEffectChoice FChoice;
  TEffectResult FResult;
  // The frames the preview plays, behind a grid that is never shown.
  TFrameList FPreviewFrames;
  TFrameGrid* FPreviewGrid = nullptr;
  QFormLayout* FForm = nullptr;
  QWidget* FOptionRows[EffectOptionCount] = {};
  bool FLoading = false;
};

}  // namespace gq
