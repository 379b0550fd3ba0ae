#pragma once

#include <QSpinBox>

#include "model/effects/Effects.h"

namespace gq {

// The field of an option that is a whole number. It takes any number typed, so that the option's
// own rule decides, as on the command line: the box reads its text as the command line reads an
// argument. The arrows step within the option's bounds; leaving the field holds a held option
// (a delay) within them, while a refused one keeps what was typed beside the box's reason.
class TOptionSpinBox : public QSpinBox {
  Q_OBJECT

 public:
  // `unset` offers a value below the bounds that stands for the effect's default.
  TOptionSpinBox(TEffectOption option, bool unset, QWidget* parent = nullptr);
  TEffectOption Option() const { return FOption; }
  // The number as typed, without the suffix; empty for the default.
  QString Typed() const;
  // What the default amounts to, where the arrows step on from it.
  void SetDefault(int value) { FDefault = value; }

  QValidator::State validate(QString& text, int& pos) const override;
  void fixup(QString& text) const override;
  void stepBy(int steps) override;

 protected:
  int valueFromText(const QString& text) const override;
  StepEnabled stepEnabled() const override;

 private:
  QString Stripped(const QString& text) const;
  bool IsUnset() const;

  TEffectOption FOption;
  int FLow;
  int FHigh;
  bool FUnset = false;
  int FDefault = 0;
};

}  // namespace gq
