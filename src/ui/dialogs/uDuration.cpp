#include "ui/dialogs/uDuration.h"

#include <QLabel>
#include <QPushButton>

#include "ui/dialogs/HeadedBox.h"
#include "ui/frames/DelayRules.h"
#include "ui/settings/Prompts.h"
#include "ui/widgets/SpinEdit.h"

namespace gq {

TfmDuration::TfmDuration(QWidget* parent) : QDialog(parent) {
  SetUpHeadedBox(*this, QStringLiteral("New duration"),
                 QStringLiteral("Set time duration for selected elements:"), {8, 8}, {286, 89});
  speDuration = new TSpinEdit(this);
  speDuration->setObjectName(QStringLiteral("speDuration"));
  speDuration->setGeometry(8, 30, 90, 22);
  speDuration->SetMinValue(0);
  speDuration->SetMaxValue(MaxDuration);
  auto* unit = new QLabel(QStringLiteral("ms"), this);
  unit->setGeometry(104, 33, 20, 16);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(122, 60, 75, 23);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setGeometry(203, 60, 75, 23);
  connect(btnOK, &QPushButton::clicked, this, [this] { done(IDOK); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { done(IDCANCEL); });
  connect(speDuration, &TSpinEdit::KeyDown, this, [this](int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) done(IDOK);
  });
  setTabOrder(speDuration, btnOK);
  setTabOrder(btnOK, btnCancel);
}

void TfmDuration::SetField(int minValue, int maxValue, int value) {
  speDuration->SetMinValue(minValue);
  speDuration->SetMaxValue(maxValue);
  speDuration->SetValue(value);
}

int TfmDuration::Duration() const { return speDuration->Value(); }

void TfmDuration::reject() { done(IDCANCEL); }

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
