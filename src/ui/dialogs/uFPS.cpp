/*
 * Asks for the game's frame rate in a spin edit limited to MinGameFPS through MaxGameFPS. The
 * caller puts the current rate in with SetGameFPS, opens the box and reads GameFPS after an OK.
 * Each showing centres the box and selects the field's text, so that typing replaces it.
 */
#include "ui/dialogs/uFPS.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Constants.h"
#include "ui/WindowFont.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/WindowPlacement.h"

namespace gq {

TfmFPS::TfmFPS(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Game FPS"));
  setFont(WindowFont());

  Label1 = new QLabel(tr("Enter your game FPS:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  speGameFPS = new TSpinEdit(this);
  speGameFPS->setObjectName(QStringLiteral("speGameFPS"));
  speGameFPS->setFixedSize(57, 22);
  speGameFPS->SetMinValue(MinGameFPS);
  speGameFPS->SetMaxValue(MaxGameFPS);
  speGameFPS->SetValue(DefaultGameFPS);
  connect(speGameFPS, &TSpinEdit::KeyDown, this, &TfmFPS::speGameFPSKeyDown);

  auto* buttons = new QDialogButtonBox(this);
  buttons->setCenterButtons(true);
  Button2 = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  Button2->setObjectName(QStringLiteral("Button2"));
  // OK stays the default button even while Cancel has the focus, because Cancel's autoDefault is
  // turned off below.
  Button2->setDefault(true);
  Button1 = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* field = new QHBoxLayout;
  field->addWidget(Label1);
  field->addSpacing(8);
  field->addWidget(speGameFPS);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 16, 8, 12);
  column->addLayout(field);
  column->addStretch(1);
  column->addWidget(buttons);
  // The system's box is 197 x 105; a longer text makes it wider.
  column->activate();
  setFixedSize(column->totalSizeHint().expandedTo(QSize(197, 105)));
}

// Cancel does not put the old number back, so the field keeps what was typed until this is called
// again.
void TfmFPS::SetGameFPS(int gameFps) { speGameFPS->SetValue(gameFps); }

// The number passes through the field's own CheckValue before it is handed out.
int TfmFPS::GameFPS() const { return speGameFPS->CheckValue(speGameFPS->Value()); }

void TfmFPS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(*this);
  speGameFPS->setFocus();
  speGameFPS->SelectAll();
}

// Enter in the field closes the box with the same result as OK.
void TfmFPS::speGameFPSKeyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) accept();
}

}  // namespace gq
