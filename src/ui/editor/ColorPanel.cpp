/*
 * Draws the colour panels and reports clicks on them. A click does not change the panel's own
 * look: it only emits Clicked, and the pressed state comes from outside through SetPressed, so the
 * owner decides which panel appears lowered.
 */
#include "ui/editor/ColorPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "model/Constants.h"
#include "render/NameFont.h"

namespace gq {

TColorPanel::TColorPanel(int code, QWidget* parent) : QWidget(parent), FCode(code) {
  setObjectName(QStringLiteral("pnlColor%1").arg(code));
  setFixedSize(20, 20);
  setFocusPolicy(Qt::NoFocus);
  QFont font = this->font();
  font.setPixelSize(11);
  setFont(font);
}

void TColorPanel::SetPressed(bool pressed) {
  if (pressed == FPressed) return;
  FPressed = pressed;
  update();
}

void TColorPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, GameColor(FCode));

  // Outer and inner bevel, each one pixel: light top-left and dark bottom-right when raised,
  // the other way round when pressed.
  const QColor light = palette().color(QPalette::Light);
  const QColor midLight = palette().color(QPalette::Midlight);
  const QColor dark = palette().color(QPalette::Shadow);
  const QColor mid = palette().color(QPalette::Dark);
  auto bevel = [&p](QRect box, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
  };
  const QRect outer = r;
  // One pixel inside the outer bevel on each side, so the two lines lie next to each other.
  const QRect inner = r.adjusted(1, 1, -1, -1);
  if (FPressed) {
    bevel(outer, mid, light);
    bevel(inner, dark, midLight);
  } else {
    bevel(outer, light, dark);
    bevel(inner, midLight, mid);
  }

  // White digits on the dark faces (black and blue), black on the others.
  p.setPen(FCode == 0 || FCode == 4 ? Qt::white : Qt::black);
  // The digit moves one pixel right and down with the lowered face.
  p.drawText(FPressed ? r.translated(1, 1) : r, Qt::AlignCenter, QString::number(FCode));
}

// Accepted so that the press does not pass on to the parent widget.
void TColorPanel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void TColorPanel::mouseReleaseEvent(QMouseEvent* event) {
  // The click counts on release, and only inside the panel: dragging off before letting go cancels
  // it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Clicked(FCode);
  }
}

std::array<TColorPanel*, 10> CreateColorPanels(QWidget* parent) {
  std::array<TColorPanel*, 10> panels{};
  for (int code = 0; code < 10; ++code) {
    panels[static_cast<std::size_t>(code)] = new TColorPanel(code, parent);
    // Panels of 20 pixels at steps of 21 leave a one-pixel gap; code 9 starts at 69 + 189 = 258.
    panels[static_cast<std::size_t>(code)]->move(69 + 21 * code, 8);
  }
  return panels;
}

}  // namespace gq
