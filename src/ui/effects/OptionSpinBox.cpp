#include "ui/effects/OptionSpinBox.h"

#include <algorithm>
#include <limits>

#include "ui/widgets/SpinEdit.h"

namespace gq {

namespace {

bool IsWholeNumberText(const QString& text) {
  qsizetype i = text.startsWith(u'-') ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < u'0' || text[i] > u'9') return false;
  return true;
}

}  // namespace

TOptionSpinBox::TOptionSpinBox(TEffectOption option, bool unset, QWidget* parent)
    : QSpinBox(parent), FOption(option) {
  const TEffectBounds bounds = *EffectBounds(option);
  FLow = bounds.Min;
  FHigh = bounds.Max;
  FUnset = unset;
  FDefault = FLow;
  // A held option's field holds within the bounds when it is left; a refused one keeps any number,
  // and the box says why it is refused. The minimum is the default, shown by its special text,
  // and no number typed: a 0 typed is refused as the command line refuses it.
  if (bounds.Held)
    setRange(unset ? FLow - 1 : FLow, FHigh);
  else
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

bool TOptionSpinBox::IsUnset() const { return FUnset && value() == minimum(); }

QString TOptionSpinBox::Stripped(const QString& text) const {
  QString t = text;
  if (!prefix().isEmpty() && t.startsWith(prefix())) t.remove(0, prefix().size());
  if (!suffix().isEmpty() && t.endsWith(suffix())) t.chop(suffix().size());
  return t.trimmed();
}

QString TOptionSpinBox::Typed() const {
  const QString text = cleanText();
  if (!specialValueText().isEmpty() && text == specialValueText()) return {};
  return text;
}

QValidator::State TOptionSpinBox::validate(QString& text, int&) const {
  if (!specialValueText().isEmpty() && text == specialValueText()) return QValidator::Acceptable;
  const QString t = Stripped(text);
  if (t.isEmpty() || t == u"-") return QValidator::Intermediate;
  return IsWholeNumberText(t) ? QValidator::Acceptable : QValidator::Invalid;
}

void TOptionSpinBox::fixup(QString& text) const {
  if (Stripped(text).isEmpty() && !specialValueText().isEmpty()) text = specialValueText();
}

int TOptionSpinBox::valueFromText(const QString& text) const {
  if (!specialValueText().isEmpty() && text == specialValueText()) return minimum();
  return ParseWholeNumber(Stripped(text)).value_or(minimum());
}

void TOptionSpinBox::stepBy(int steps) {
  const long long from = IsUnset() ? FDefault : value();
  setValue(static_cast<int>(std::clamp<long long>(from + steps, FLow, FHigh)));
  selectAll();
}

QAbstractSpinBox::StepEnabled TOptionSpinBox::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (isReadOnly()) return enabled;
  const int from = IsUnset() ? FDefault : value();
  if (from < FHigh) enabled |= StepUpEnabled;
  if (from > FLow) enabled |= StepDownEnabled;
  return enabled;
}

}  // namespace gq
