#pragma once

#include <QWidget>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/effects/Effects.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace gq {

class TOptionSpinBox;
class TPaletteEditor;

// The form of the Effect box's chosen step: the rows it is given above (the name, the effect),
// then a row for each option, of which those the step's effect takes are shown. Its labels keep
// one width whichever rows are shown, so that the fields stay in place.
class TEffectOptionsPanel : public QWidget {
  Q_OBJECT

 public:
  TEffectOptionsPanel(std::initializer_list<std::pair<QString, QWidget*>> leadRows,
                      QWidget* parent = nullptr);

  void ShowRowsOf(TEffectKind kind);
  // The rows of `kind`, with what its defaults amount to for the name `source`.
  void ShowOptionsOf(TEffectKind kind, const std::string& source);
  // The largest the palette field grows: two rows of swatches.
  void ShowLargestPalette();
  void Load(const TEffectOptions& options);
  // `base` with the options `kind` takes read from the fields; `error` gets the first a field's
  // text is refused with.
  TEffectOptions Read(TEffectOptions base, TEffectKind kind, std::string* error) const;

 signals:
  void Edited();

 private:
  QFormLayout* FForm = nullptr;
  TPaletteEditor* Palette = nullptr;
  TOptionSpinBox* speDelay = nullptr;
  QComboBox* cmbColor = nullptr;
  TOptionSpinBox* speWidth = nullptr;
  QCheckBox* chkBounce = nullptr;
  QCheckBox* chkReverse = nullptr;
  QLineEdit* edCursor = nullptr;
  TOptionSpinBox* speBlink = nullptr;
  TOptionSpinBox* speHold = nullptr;
  TOptionSpinBox* speGap = nullptr;
  TOptionSpinBox* speFrames = nullptr;
  TOptionSpinBox* speRounds = nullptr;
  TOptionSpinBox* speHoldEach = nullptr;
  QDoubleSpinBox* speChance = nullptr;
  QSpinBox* speSeed = nullptr;
  QPushButton* btnNewSeed = nullptr;
  QWidget* FOptionRows[EffectOptionCount] = {};
};

// A seed for a sparkle the box previews and inserts as one.
std::uint32_t RandomSeed();

}  // namespace gq
