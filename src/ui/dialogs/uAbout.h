#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "model/Constants.h"

class QLabel;
class QPushButton;
class QTimer;

namespace gq {

// Colours the About title's letters cycle through (0x00BBGGRR).
inline constexpr std::array<TColor, 7> AboutColors = {
    0x000000, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xD000D0, 0xFFA000,
};

// Help > About...: the product name with its letters cycling through the game colours, and the
// version. A new one is made for every opening.
class TfmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TfmAbout(QWidget* parent = nullptr);

  // One step of the animation: every letter takes the next colour.
  void tmrAnimTimer();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct TLetter {
    QLabel* Lbl = nullptr;
    int ColorIndex = 0;
  };
  void SetLetterColor(TLetter& letter, int colorIndex);

  // One label per letter of the product name, lbl1 .. lblN.
  std::vector<TLetter> FLetters;
  QLabel* Label1 = nullptr;  // the white title under the coloured letters
  QLabel* Label2 = nullptr;
  QLabel* lblCredit = nullptr;
  QLabel* lblLicense = nullptr;
  QPushButton* Button1 = nullptr;
  QTimer* tmrAnim = nullptr;
};

}  // namespace gq
