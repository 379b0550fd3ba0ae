#pragma once

#include <QDialog>

#include "ui/frames/DelayRules.h"

class QLineEdit;
class QPushButton;

namespace gq {

class TSpinButton;
class TSpinEdit;

// "Modify delay": five rows (plus, minus, multiply, divide, equal), each with its own OK button
// whose result (4096 .. 4100) names the row; Cancel, Escape and the close box give IDCANCEL. Kept
// between uses: the inputs keep their values and the row used last gets the focus at the next
// opening.
class TfmDelay : public QDialog {
  Q_OBJECT

 public:
  // The three millisecond fields take the delay field's bounds and value.
  TfmDelay(int minValue, int maxValue, int value, QWidget* parent = nullptr);

  // The values the rows apply, read when the dialog has closed.
  TDelayInputs Inputs() const;

  void done(int result) override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // FormShow: the input of the row used last gets the focus, its text selected.
  void FormShow();
  void edExit(QLineEdit* edit);
  void UpClick(QLineEdit* edit);
  void DownClick(QLineEdit* edit);
  int RowOf(const QWidget* w) const;

  TSpinEdit* spePlus;
  TSpinEdit* speMinus;
  QLineEdit* edMultiply;
  TSpinButton* spbMultiply;
  QLineEdit* edDivide;
  TSpinButton* spbDivide;
  TSpinEdit* speEqual;
  QPushButton* btnPlus;
  QPushButton* btnMinus;
  QPushButton* btnMultiply;
  QPushButton* btnDivide;
  QPushButton* btnEqual;
  QPushButton* btnCancel;
  int FLastRow = 0;
};

}  // namespace gq
