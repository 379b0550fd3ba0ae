/*
 * Builds a small modal box that asks for a name and keeps its OK button in step with the text. A
 * change to the field, by typing or through SetName, leads to NameChanged, which asks
 * PresetNameError about the text, shows the reason for a refusal and enables or disables OK. The
 * caller may set a starting name, runs the box and reads Name() after it is accepted.
 */
#include "ui/effects/uPresetName.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/effects/EffectPresets.h"
#include "ui/WindowFont.h"
#include "ui/settings/Prompts.h"
#include "ui/widgets/MessageColor.h"

namespace gq {

TfmPresetName::TfmPresetName(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Save as preset"));
  setFont(WindowFont());
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  edName = new QLineEdit(this);
  edName->setObjectName(QStringLiteral("edName"));
  edName->setMaxLength(MaxPresetNameChars);
  edName->setMinimumWidth(240);
  form->addRow(tr("Name:"), edName);
  column->addLayout(form);

  lblError = new QLabel(this);
  lblError->setObjectName(QStringLiteral("lblError"));
  SetMessageColor(*lblError, QColor(0xb0, 0x00, 0x00));
  column->addWidget(lblError);

  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  btnCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnOK->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  // The box keeps to the size its contents ask for, so it grows when the error label appears and
  // shrinks when the label is hidden.
  column->setSizeConstraint(QLayout::SetFixedSize);

  connect(edName, &QLineEdit::textChanged, this, &TfmPresetName::NameChanged);
  // The field starts empty and has sent no textChanged yet, so the first check is run by hand to
  // hide the label and disable OK.
  NameChanged();
}

void TfmPresetName::SetName(const std::string& name) {
  edName->setText(QString::fromStdString(name));
  // With the whole text selected, the first key typed replaces the suggested name.
  edName->selectAll();
}

std::string TfmPresetName::Name() const { return edName->text().toStdString(); }

void TfmPresetName::NameChanged() {
  // An empty field needs no reason: OK waits for a name.
  const auto error = edName->text().isEmpty() ? std::nullopt : PresetNameError(Name());
  lblError->setText(error ? QString::fromStdString(*error) : QString());
  lblError->setVisible(error.has_value());
  btnOK->setEnabled(!edName->text().isEmpty() && !error);
}

}  // namespace gq
