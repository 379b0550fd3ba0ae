#pragma once

#include <QDialog>

class QPushButton;

namespace gq {

class TSpinEdit;

// "New duration": the total the selected frames should last. OK (or Enter in the field) gives 1;
// Cancel, Escape and the close box give 2.
class TfmDuration : public QDialog {
  Q_OBJECT

 public:
  explicit TfmDuration(QWidget* parent = nullptr);

  TSpinEdit* speDuration;
  QPushButton* btnOK;
  QPushButton* btnCancel;

  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace gq
