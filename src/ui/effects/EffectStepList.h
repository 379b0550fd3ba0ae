#pragma once

#include <QWidget>
#include <vector>

#include "model/effects/Effects.h"

class QListWidget;
class QPushButton;

namespace gq {

// The Effect box's steps, each its own effect with its options, played one after another; with
// the buttons that add, remove and move them.
class TEffectStepList : public QWidget {
  Q_OBJECT

 public:
  explicit TEffectStepList(QWidget* parent = nullptr);

  void Show(const std::vector<TEffectStep>& steps, int current);
  // The step's options as the command line would give them.
  void ShowHint(int index, const TEffectStep& step);
  void EnableButtons(int count, int current);
  // Where the tab goes on from the steps.
  QWidget* LastInTabOrder() const;

 signals:
  void StepChosen(int index);
  void ThenClicked();
  void RemoveClicked();
  void MoveClicked(int delta);

 private:
  QListWidget* lstSteps = nullptr;
  QPushButton* btnThen = nullptr;
  QPushButton* btnRemoveStep = nullptr;
  QPushButton* btnStepUp = nullptr;
  QPushButton* btnStepDown = nullptr;
};

}  // namespace gq
