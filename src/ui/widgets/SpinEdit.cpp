#include "ui/widgets/SpinEdit.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

#include "ui/widgets/FocusRules.h"
#include "ui/widgets/SpinButton.h"

namespace gq {

std::optional<int> ParseWholeNumber(const QString& text) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  const bool negative = i < t.size() && t[i] == u'-';
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
  if (i == t.size()) return std::nullopt;
  // Accumulated in 64 bits and stopped at the edge of the int range, so that a number of any
  // length keeps its sign and size instead of overflowing.
  constexpr long long limit = std::numeric_limits<int>::max() + 1LL;
  long long magnitude = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
    magnitude = std::min(magnitude * 10 + (t[i].unicode() - u'0'), limit);
  }
  const long long value = negative ? -magnitude : magnitude;
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

namespace {

// What a typed character may be: digits and signs; control characters pass so editing keys work.
bool IsFieldChar(const QString& text) {
  if (text.isEmpty()) return true;
  const QChar c = text.front();
  return c.isDigit() || c == u'+' || c == u'-' || c.unicode() < 0x20 || c.unicode() == 0x7F;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QWidget(parent), FEdit(new QLineEdit(this)), FButton(new TSpinButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FEdit, 1);
  layout->addWidget(FButton);
  FButton->setFixedWidth(15);
  setFocusProxy(FEdit);
  setFocusPolicy(Qt::StrongFocus);
  FEdit->installEventFilter(this);
  FEdit->setText(QStringLiteral("0"));
  connect(FButton, &TSpinButton::UpClick, this, &TSpinEdit::UpClick);
  connect(FButton, &TSpinButton::DownClick, this, &TSpinEdit::DownClick);
}

void TSpinEdit::SetMinValue(int value) { FMinValue = value; }
void TSpinEdit::SetMaxValue(int value) { FMaxValue = value; }

int TSpinEdit::Value() const {
  const auto typed = ParseWholeNumber(FEdit->text());
  if (!typed) return FMinValue;
  return std::min(*typed, FMaxValue);
}

int TSpinEdit::CheckValue(int value) const {
  if (value < FMinValue) return FMinValue;
  if (value > FMaxValue) return FMaxValue;
  return value;
}

void TSpinEdit::SetValue(int value) { FEdit->setText(QString::number(CheckValue(value))); }

QString TSpinEdit::Text() const { return FEdit->text(); }
void TSpinEdit::SetText(const QString& text) { FEdit->setText(text); }
void TSpinEdit::SelectAll() { FEdit->selectAll(); }

// Steps in 64 bits so that a value typed at the edge of the int range cannot overflow.
void TSpinEdit::UpClick() {
  SetValue(static_cast<int>(std::min<long long>(Value() + 1LL, FMaxValue)));
}

void TSpinEdit::DownClick() {
  SetValue(static_cast<int>(std::max<long long>(Value() - 1LL, FMinValue)));
}

void TSpinEdit::ApplyBounds() {
  const QString bounded = QString::number(CheckValue(Value()));
  if (FEdit->text() != bounded) FEdit->setText(bounded);
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FEdit) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      emit KeyDown(key->key(), key->modifiers());
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          // Consumed here so that Enter never reaches a dialog's default button as well.
          return true;
        case Qt::Key_Up:
          UpClick();
          return true;
        case Qt::Key_Down:
          DownClick();
          return true;
        default:
          break;
      }
      if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
          !IsFieldChar(key->text())) {
        return true;
      }
      break;
    }
    case QEvent::ShortcutOverride: {
      // The field keeps Ctrl+Z and Ctrl+Y only while it has a typing step to undo or redo;
      // otherwise they reach the window's commands.
      auto* key = static_cast<QKeyEvent*>(event);
      if ((key->matches(QKeySequence::Undo) && !FEdit->isUndoAvailable()) ||
          (key->matches(QKeySequence::Redo) && !FEdit->isRedoAvailable())) {
        key->ignore();
        return true;
      }
      break;
    }
    case QEvent::FocusOut: {
      // Only a move to another control is leaving the field; a menu or another window is not.
      if (MovesBetweenControls(static_cast<QFocusEvent*>(event)->reason())) ApplyBounds();
      break;
    }
    case QEvent::Wheel:
      if (FEdit->hasFocus()) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta > 0) UpClick();
        if (delta < 0) DownClick();
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace gq
