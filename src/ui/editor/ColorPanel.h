#pragma once

#include <QWidget>
#include <array>

namespace gq {

// One of the ten colour panels: the colour's face, its digit as caption, raised bevels, or
// lowered ones while it is the pressed panel.
class TColorPanel : public QWidget {
  Q_OBJECT

 public:
  TColorPanel(int code, QWidget* parent = nullptr);

  int Tag() const { return FCode; }
  bool Pressed() const { return FPressed; }
  void SetPressed(bool pressed);

 signals:
  void Clicked(int code);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int FCode;
  bool FPressed = false;
};

// pnlColor0 .. pnlColor9 at their places on `parent`.
std::array<TColorPanel*, 10> CreateColorPanels(QWidget* parent);

}  // namespace gq
