#include "ui/dialogs/uDuration.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ui/WindowFont.h"
#include "ui/frames/DelayRules.h"
#include "ui/widgets/SpinEdit.h"

namespace gq {

TfmDuration::TfmDuration(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("New duration"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(WindowFont());

  auto* label = new QLabel(QStringLiteral("Set time duration for selected elements:"), this);
  label->move(8, 8);
  label->adjustSize();
  // The label is shown whole: the box grows when the window font needs more than its width.
  setFixedSize(std::max(286, label->x() + label->width() + 8), 89);
  speDuration = new TSpinEdit(this);
  speDuration->setGeometry(8, 30, 90, 22);
  speDuration->SetMinValue(0);
  speDuration->SetMaxValue(MaxDuration);
  auto* unit = new QLabel(QStringLiteral("ms"), this);
  unit->setGeometry(104, 33, 20, 16);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setGeometry(122, 60, 75, 23);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnCancel->setGeometry(203, 60, 75, 23);
  connect(btnOK, &QPushButton::clicked, this, [this] { done(1); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(speDuration, &TSpinEdit::KeyDown, this, [this](int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) done(1);
  });
  setTabOrder(speDuration, btnOK);
  setTabOrder(btnOK, btnCancel);
}

void TfmDuration::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // After the dialog has taken its focus on showing, so that the selection stays.
  QMetaObject::invokeMethod(
      this,
      [this] {
        speDuration->setFocus(Qt::OtherFocusReason);
        speDuration->SelectAll();
      },
      Qt::QueuedConnection);
}

}  // namespace gq
