/*
 * Keeps the dialog's answer and its OK button in step while the user chooses. The constructor
 * fills the controls from the starting answer and connects them; after that a change of the choice
 * or the text runs Check, which rewrites FPlace, the problem text and the button's state together.
 * Accepting therefore validates nothing itself, and Place() counts only after OK, because Check
 * stores into it while the dialog is still open.
 */
#include "ui/dialogs/uGameFolder.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "render/PathText.h"
#include "script/ConsoleLimit.h"
#include "script/GameFolder.h"
#include "ui/WindowFont.h"
#include "ui/settings/Prompts.h"
#include "ui/widgets/MessageColor.h"

namespace gq {

TfmGameFolder::TfmGameFolder(const QString& folder, const std::string& place,
                             const std::string& proposal, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Game folder"));
  setFont(WindowFont());

  auto* question = new QLabel(
      tr("The game's console opens every script a part runs by its path from the game's folder "
         "for scripts. Where does the game find the scripts saved in\n%1?")
          .arg(folder),
      this);
  question->setObjectName(QStringLiteral("lblQuestion"));
  question->setWordWrap(true);

  rbRoot = new QRadioButton(tr("Run from the game's script folder itself"), this);
  rbRoot->setObjectName(QStringLiteral("rbRoot"));
  rbSubfolder = new QRadioButton(tr("from its subfolder:"), this);
  rbSubfolder->setObjectName(QStringLiteral("rbSubfolder"));
  edSubfolder = new QLineEdit(this);
  edSubfolder->setObjectName(QStringLiteral("edSubfolder"));
  edSubfolder->setPlaceholderText(QStringLiteral("names/fx"));
  // Filled before textChanged is connected: otherwise a non-empty proposal would switch the choice
  // to the subfolder although `place` is empty.
  edSubfolder->setText(PathText(place.empty() ? proposal : place));
  (place.empty() ? rbRoot : rbSubfolder)->setChecked(true);

  lblProblem = new QLabel(this);
  lblProblem->setObjectName(QStringLiteral("lblProblem"));
  lblProblem->setWordWrap(true);
  SetMessageColor(*lblProblem, Qt::darkRed);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  btnOK = buttons->button(QDialogButtonBox::Ok);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* subfolder = new QHBoxLayout;
  subfolder->addWidget(rbSubfolder);
  subfolder->addWidget(edSubfolder, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(question);
  layout->addSpacing(6);
  layout->addWidget(rbRoot);
  layout->addLayout(subfolder);
  layout->addWidget(lblProblem);
  layout->addWidget(buttons);
  setMinimumWidth(420);

  // One connection covers both radio buttons: they exclude each other under the same parent, so
  // choosing either one toggles rbRoot.
  connect(rbRoot, &QRadioButton::toggled, this, &TfmGameFolder::Check);
  connect(edSubfolder, &QLineEdit::textChanged, this, [this] {
    // Typing a subfolder means it.
    if (!edSubfolder->text().trimmed().isEmpty()) rbSubfolder->setChecked(true);
    // Still needed after setChecked: with the subfolder already chosen, nothing toggles and only
    // this call sees the new text.
    Check();
  });
  Check();
}

void TfmGameFolder::Check() {
  std::optional<std::string> place;
  QString problem;
  if (rbRoot->isChecked()) {
    place = std::string();
  } else {
    std::string refused;
    place = CleanGameFolder(PathToBytes(edSubfolder->text()), refused);
    if (!refused.empty()) problem = PathText(refused);
    // An empty path would mean the script folder itself, which is rbRoot's answer, so it is
    // refused here.
    if (place && place->empty()) problem = tr("type the subfolder's path, such as names");
    // The folder alone must leave room for a part's file name in the console's exec.
    if (place && place->size() + 1 >= MaxExecPath)
      problem = tr("the game's console takes at most %1 characters of a script's path after exec")
                    .arg(MaxExecPath);
    if (!problem.isEmpty()) place.reset();
  }
  // A refused answer is stored as "" too, the same as the script folder itself; only the disabled
  // OK button tells them apart.
  FPlace = place.value_or(std::string());
  lblProblem->setText(problem.isEmpty() ? QString() : problem + QStringLiteral("."));
  btnOK->setEnabled(place.has_value());
}

}  // namespace gq
