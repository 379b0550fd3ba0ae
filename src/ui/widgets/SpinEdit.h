#pragma once

#include <QWidget>
#include <optional>

class QLineEdit;

namespace gq {

class TSpinButton;

// The text of an integer field as a whole number (optional sign, surrounding blanks allowed),
// held within the 32-bit range however many digits it has; nothing when it is not one.
std::optional<int> ParseWholeNumber(const QString& text);

// An integer field with two arrow buttons.
//
// Its value is its text read as a whole number; text that is not a whole number reads as the lower
// bound, and a number above the upper bound, whatever its length, reads as the upper bound. The
// text itself is brought within the bounds only when the field is left or stepped (arrow buttons,
// Up/Down keys, wheel), so a value below the lower bound confirmed with Enter is used as typed:
// the owner decides through KeyDown what Enter does and whether to hold the value within bounds.
class TSpinEdit : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

  int MinValue() const { return FMinValue; }
  int MaxValue() const { return FMaxValue; }
  void SetMinValue(int value);
  void SetMaxValue(int value);

  int Value() const;
  // Shows `value` held within the bounds.
  void SetValue(int value);
  int CheckValue(int value) const;

  QString Text() const;
  void SetText(const QString& text);
  void SelectAll();

  void UpClick();
  void DownClick();

  QLineEdit* Editor() const { return FEdit; }
  TSpinButton* Button() const { return FButton; }

 signals:
  // Every key pressed in the field, before the field acts on it (Enter is then consumed).
  void KeyDown(int key, Qt::KeyboardModifiers modifiers);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyBounds();

  QLineEdit* FEdit;
  TSpinButton* FButton;
  int FMinValue = 0;
  int FMaxValue = 100;
};

}  // namespace gq
