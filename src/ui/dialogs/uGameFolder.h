#pragma once

#include <QDialog>
#include <string>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gq {

// Where the game runs the scripts of a folder from: its script folder itself, or a subfolder of
// it, as `exec` names it. Asked the first time parts are saved in a folder (and from the Options
// menu), since the parts' exec lines must name each other by their path from there.
class TfmGameFolder : public QDialog {
  Q_OBJECT

 public:
  // `folder`: the folder's path as shown; `place`: the answer to start from ("" for the script
  // folder itself); `proposal`: the subfolder the field offers when that is chosen.
  TfmGameFolder(const QString& folder, const std::string& place, const std::string& proposal,
                QWidget* parent = nullptr);

  // The answer once closed with OK: "" or a clean subfolder path.
  const std::string& Place() const { return FPlace; }

 private:
  void Check();

  QRadioButton* rbRoot = nullptr;
  QRadioButton* rbSubfolder = nullptr;
  QLineEdit* edSubfolder = nullptr;
  QLabel* lblProblem = nullptr;
  QPushButton* btnOK = nullptr;
  std::string FPlace;
};

}  // namespace gq
