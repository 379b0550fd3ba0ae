#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace gq {

class TSpinEdit;

// Options > Game FPS: the frame rate the player normally runs the game at. Created on first use
// and kept hidden between openings.
class TfmFPS : public QDialog {
  Q_OBJECT

 public:
  explicit TfmFPS(QWidget* parent = nullptr);

  // Loads the field before an opening; values outside MinGameFPS .. MaxGameFPS show as the nearer
  // bound.
  void SetGameFPS(int gameFps);
  // The number in the field once closed with OK: held within the bounds, 0 when not a number.
  int GameFPS() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void speGameFPSKeyDown(int key, Qt::KeyboardModifiers modifiers);

  QLabel* Label1 = nullptr;
  TSpinEdit* speGameFPS = nullptr;
  QPushButton* Button2 = nullptr;  // OK
  QPushButton* Button1 = nullptr;  // Cancel
};

}  // namespace gq
