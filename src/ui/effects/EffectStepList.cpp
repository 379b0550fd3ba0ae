/*
 * Shows an effect's steps as a numbered list with buttons to add, remove and move them. It keeps
 * no steps itself: clicks and selections go out as signals, and the owner changes its own steps
 * and calls Show and EnableButtons to bring the widget up to date. Rows and step indexes are the
 * same numbers, from 0.
 */
#include "ui/effects/EffectStepList.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/effects/EffectPresets.h"

namespace gq {

TEffectStepList::TEffectStepList(QWidget* parent) : QWidget(parent) {
  auto* stepsColumn = new QVBoxLayout(this);
  stepsColumn->setContentsMargins(0, 0, 0, 0);
  stepsColumn->addWidget(new QLabel(tr("Steps:"), this));
  lstSteps = new QListWidget(this);
  lstSteps->setObjectName(QStringLiteral("lstSteps"));
  lstSteps->setFixedWidth(118);
  stepsColumn->addWidget(lstSteps, 1);
  btnThen = new QPushButton(tr("Then..."), this);
  btnThen->setObjectName(QStringLiteral("btnThen"));
  btnThen->setToolTip(tr("Add another step after this one"));
  btnRemoveStep = new QPushButton(tr("Remove"), this);
  btnRemoveStep->setObjectName(QStringLiteral("btnRemoveStep"));
  btnRemoveStep->setToolTip(tr("Remove this step"));
  btnStepUp = new QPushButton(tr("Up"), this);
  btnStepUp->setObjectName(QStringLiteral("btnStepUp"));
  btnStepUp->setToolTip(tr("Play this step earlier"));
  btnStepDown = new QPushButton(tr("Down"), this);
  btnStepDown->setObjectName(QStringLiteral("btnStepDown"));
  btnStepDown->setToolTip(tr("Play this step later"));
  auto* stepButtons = new QGridLayout;
  stepButtons->addWidget(btnThen, 0, 0);
  stepButtons->addWidget(btnRemoveStep, 0, 1);
  stepButtons->addWidget(btnStepUp, 1, 0);
  stepButtons->addWidget(btnStepDown, 1, 1);
  stepsColumn->addLayout(stepButtons);
  for (QPushButton* button : {btnThen, btnRemoveStep, btnStepUp, btnStepDown}) {
    // Keeps Enter in a dialog from pressing one of these instead of the dialog's default button.
    button->setAutoDefault(false);
    button->setFixedWidth(57);
  }
  setTabOrder(lstSteps, btnThen);
  setTabOrder(btnThen, btnRemoveStep);
  setTabOrder(btnRemoveStep, btnStepUp);
  setTabOrder(btnStepUp, btnStepDown);

  // The row is -1 when nothing is selected, as in an emptied list, and that is no step to report.
  connect(lstSteps, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) emit StepChosen(row);
  });
  connect(btnThen, &QPushButton::clicked, this, &TEffectStepList::ThenClicked);
  connect(btnRemoveStep, &QPushButton::clicked, this, &TEffectStepList::RemoveClicked);
  // The delta is added to the step's index: -1 plays it earlier, 1 later.
  connect(btnStepUp, &QPushButton::clicked, this, [this] { emit MoveClicked(-1); });
  connect(btnStepDown, &QPushButton::clicked, this, [this] { emit MoveClicked(1); });
}

// Rebuilds the whole list. Selecting `current` at the end emits StepChosen like a click does, so a
// handler that calls Show again must guard against going round.
void TEffectStepList::Show(const std::vector<TEffectStep>& steps, int current) {
  lstSteps->clear();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Given the list as parent, the item adds itself at the end and belongs to the list, whose
    // clear() deletes it. The label counts from 1.
    auto* item = new QListWidgetItem(QStringLiteral("%1. %2").arg(i + 1).arg(
                                         QString::fromLatin1(EffectInfo(steps[i].Kind).Name)),
                                     lstSteps);
    item->setToolTip(QString::fromStdString(StepsText({steps[i]})));
  }
  lstSteps->setCurrentRow(current);
}

// Updates the one tooltip without a rebuild, so the selection stays and StepChosen is not emitted.
// An index outside the list does nothing.
void TEffectStepList::ShowHint(int index, const TEffectStep& step) {
  if (QListWidgetItem* item = lstSteps->item(index))
    item->setToolTip(QString::fromStdString(StepsText({step})));
}

// The last remaining step cannot be removed. With 3 steps and current 2, Up is on and Down is off,
// as 2 + 1 is not below 3.
void TEffectStepList::EnableButtons(int count, int current) {
  btnThen->setEnabled(count < MaxEffectSteps);
  btnRemoveStep->setEnabled(count > 1);
  btnStepUp->setEnabled(current > 0);
  btnStepDown->setEnabled(current + 1 < count);
}

QWidget* TEffectStepList::LastInTabOrder() const { return btnStepDown; }

}  // namespace gq
