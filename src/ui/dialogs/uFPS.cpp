#include "ui/dialogs/uFPS.h"

#include <QLabel>
#include <QPushButton>

#include "model/Constants.h"
#include "ui/WindowFont.h"
#include "ui/settings/Prompts.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/WindowPlacement.h"

namespace gq {

TfmFPS::TfmFPS(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Game FPS"));
  setFont(WindowFont());
  setFixedSize(197, 105);

  Label1 = new QLabel(QStringLiteral("Enter your game FPS:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->adjustSize();
  Label1->move(14, 24);

  speGameFPS = new TSpinEdit(this);
  speGameFPS->setObjectName(QStringLiteral("speGameFPS"));
  speGameFPS->setGeometry(126, 16, 57, 22);
  speGameFPS->SetMinValue(MinGameFPS);
  speGameFPS->SetMaxValue(MaxGameFPS);
  speGameFPS->SetValue(DefaultGameFPS);
  connect(speGameFPS, &TSpinEdit::KeyDown, this, &TfmFPS::speGameFPSKeyDown);

  Button2 = new QPushButton(QStringLiteral("OK"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(28, 63, 60, 25);
  Button2->setDefault(true);
  connect(Button2, &QPushButton::clicked, this, [this] { done(IDOK); });

  Button1 = new QPushButton(QStringLiteral("Cancel"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(108, 64, 60, 25);
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { done(IDCANCEL); });
}

void TfmFPS::SetGameFPS(int gameFps) { speGameFPS->SetValue(gameFps); }

int TfmFPS::GameFPS() const { return speGameFPS->CheckValue(speGameFPS->Value()); }

void TfmFPS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(*this);
  speGameFPS->setFocus();
  speGameFPS->SelectAll();
}

void TfmFPS::speGameFPSKeyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) done(IDOK);
}

}  // namespace gq
