#pragma once

#include <QWidget>

class QToolButton;

namespace gq {

// A pair of stacked arrow buttons that repeat while held; the field beside them does the stepping.
class TSpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinButton(QWidget* parent = nullptr);

  QToolButton* UpButton() const { return FUp; }
  QToolButton* DownButton() const { return FDown; }

 signals:
  void UpClick();
  void DownClick();

 private:
  QToolButton* FUp;
  QToolButton* FDown;
};

}  // namespace gq
