#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gq {

// "Save as preset": the name the Effect box's steps are kept under. OK is offered only for a name
// a preset may have; the box says why another is refused.
class TfmPresetName : public QDialog {
  Q_OBJECT

 public:
  explicit TfmPresetName(QWidget* parent = nullptr);

  void SetName(const std::string& name);
  // The name in UTF-8, as the presets file holds it.
  std::string Name() const;

 private:
  void NameChanged();

  QLineEdit* edName = nullptr;
  QLabel* lblError = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};

}  // namespace gq
