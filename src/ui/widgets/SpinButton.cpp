/*
 * Stacks two arrow buttons in one widget and passes their clicks on to UpClick and DownClick.
 */
#include "ui/widgets/SpinButton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace gq {

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  // An arrow held down keeps sending clicked, so one long press steps repeatedly.
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // An explicit minimum lets the layout squeeze the arrows below the style's preferred size.
  button->setMinimumSize(1, 1);
  return button;
}

}  // namespace

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent), FUp(MakeArrow(Qt::UpArrow, this)), FDown(MakeArrow(Qt::DownArrow, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FUp);
  layout->addWidget(FDown);
  setFocusPolicy(Qt::NoFocus);
  connect(FUp, &QToolButton::clicked, this, &TSpinButton::UpClick);
  connect(FDown, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

}  // namespace gq
