#pragma once

#include <QDialog>

class QPushButton;

namespace gq {

class TSpinEdit;

// "New duration": the total the selected frames should last. OK (or Enter in the field) gives
// IDOK; Cancel, Escape and the close box give IDCANCEL.
class TfmDuration : public QDialog {
  Q_OBJECT

 public:
  explicit TfmDuration(QWidget* parent = nullptr);

  // Loads the field before an opening: its bounds and the total it starts from.
  void SetField(int minValue, int maxValue, int value);
  // The total in the field, read once the dialog has closed with OK.
  int Duration() const;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TSpinEdit* speDuration;
  QPushButton* btnOK;
  QPushButton* btnCancel;
};

}  // namespace gq
