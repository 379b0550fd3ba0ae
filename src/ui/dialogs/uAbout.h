#pragma once

#include <QDialog>
#include <array>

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

  struct TLetter {
    QLabel* Lbl = nullptr;
    int ColorIndex = 0;
  };
  std::array<TLetter, 12> Letters{};
  QLabel* Label1 = nullptr;  // the white title under the coloured letters
  QLabel* Label2 = nullptr;
  QLabel* lblCredit = nullptr;
  QPushButton* Button1 = nullptr;
  QTimer* tmrAnim = nullptr;

  // One step of the animation: every letter takes the next colour.
  void tmrAnimTimer();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void SetLetterColor(TLetter& letter, int colorIndex);
};

}  // namespace gq
