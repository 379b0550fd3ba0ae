/*
 * Asks for one total time in a spin edit. The box can be used again: SetField loads it before an
 * opening, and Duration reads it after the box closes with OK. Enter in the field accepts just as
 * the OK button does, while every way of cancelling ends in reject, which gives the result
 * IDCANCEL.
 */
#include "ui/dialogs/uDuration.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/HeadedBox.h"
#include "ui/frames/DelayRules.h"
#include "ui/settings/Prompts.h"
#include "ui/widgets/SpinEdit.h"

namespace gq {

TfmDuration::TfmDuration(QWidget* parent) : QDialog(parent) {
  QVBoxLayout* column =
      SetUpHeadedBox(*this, tr("New duration"), tr("Set time duration for selected elements:"));
  speDuration = new TSpinEdit(this);
  speDuration->setObjectName(QStringLiteral("speDuration"));
  speDuration->setFixedSize(90, 22);
  // Starting bounds, in force until SetField replaces them.
  speDuration->SetMinValue(0);
  speDuration->SetMaxValue(MaxDuration);
  auto* field = new QHBoxLayout;
  field->addWidget(speDuration);
  field->addWidget(new QLabel(tr("ms"), this));
  field->addStretch(1);
  column->addLayout(field);

  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  // The field reports its keys through this signal, and both the main Enter key and the one on the
  // keypad count.
  connect(speDuration, &TSpinEdit::KeyDown, this, [this](int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) accept();
  });
  setTabOrder(speDuration, btnOK);
  setTabOrder(btnOK, btnCancel);
  FixHeadedBoxSize(*this, {286, 89});
}

// The bounds go in first, so that the value is set under the new range and not the one left from
// the last opening.
void TfmDuration::SetField(int minValue, int maxValue, int value) {
  speDuration->SetMinValue(minValue);
  speDuration->SetMaxValue(maxValue);
  speDuration->SetValue(value);
}

int TfmDuration::Duration() const { return speDuration->Value(); }

// Replaces QDialog's own result for a rejected box, so callers can compare with IDCANCEL.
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
