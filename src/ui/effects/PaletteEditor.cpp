#include "ui/effects/PaletteEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Constants.h"
#include "render/NameFont.h"

namespace gq {

TSwatch::TSwatch(int code, QWidget* parent) : QAbstractButton(parent), FCode(code) {
  setFixedSize(22, 22);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QStringLiteral("Colour %1").arg(code));
}

void TSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(rect(), palette().window());
  // The chosen swatch gets a thick frame in the highlight colour, so that black and white
  // swatches show it alike.
  if (isChecked()) {
    painter.fillRect(rect(), palette().highlight());
    painter.fillRect(outer.adjusted(3, 3, -2, -2), GameColor(FCode));
  } else {
    painter.fillRect(outer.adjusted(2, 2, -1, -1), GameColor(FCode));
  }
  painter.setPen(QColor(0x60, 0x60, 0x60));
  painter.drawRect(isChecked() ? outer.adjusted(3, 3, -3, -3) : outer.adjusted(2, 2, -2, -2));
  if (hasFocus()) {
    painter.setPen(Qt::DotLine);
    painter.drawRect(outer);
  }
}

TPaletteEditor::TPaletteEditor(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);

  FSwatchRow = new QHBoxLayout;
  FSwatchRow->setSpacing(1);
  column->addLayout(FSwatchRow);

  auto* tools = new QHBoxLayout;
  tools->setSpacing(1);
  tools->addWidget(new QLabel(QStringLiteral("Add:"), this));
  for (int code = 0; code <= 9; ++code) {
    auto* button = new TSwatch(code, this);
    button->setToolTip(QStringLiteral("Add colour %1").arg(code));
    connect(button, &TSwatch::clicked, this, [this, code] { AddColor(code); });
    FAddButtons.push_back(button);
    tools->addWidget(button);
  }
  tools->addSpacing(8);
  btnLeft = new QPushButton(QStringLiteral("<"), this);
  btnLeft->setObjectName(QStringLiteral("btnLeft"));
  btnLeft->setToolTip(QStringLiteral("Move the chosen colour left"));
  btnRight = new QPushButton(QStringLiteral(">"), this);
  btnRight->setObjectName(QStringLiteral("btnRight"));
  btnRight->setToolTip(QStringLiteral("Move the chosen colour right"));
  btnRemove = new QPushButton(QStringLiteral("Remove"), this);
  btnRemove->setObjectName(QStringLiteral("btnRemove"));
  btnRemove->setToolTip(QStringLiteral("Remove the chosen colour"));
  for (QPushButton* b : {btnLeft, btnRight}) b->setFixedWidth(24);
  for (QPushButton* b : {btnLeft, btnRight, btnRemove}) {
    b->setAutoDefault(false);
    tools->addWidget(b);
  }
  tools->addStretch();
  column->addLayout(tools);

  connect(btnLeft, &QPushButton::clicked, this, [this] { MoveChosen(-1); });
  connect(btnRight, &QPushButton::clicked, this, [this] { MoveChosen(1); });
  connect(btnRemove, &QPushButton::clicked, this, &TPaletteEditor::RemoveChosen);
  Rebuild();
}

void TPaletteEditor::SetPalette(std::vector<int> palette) {
  FPalette = std::move(palette);
  FChosen = FPalette.empty() ? -1 : 0;
  Rebuild();
}

void TPaletteEditor::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(FPalette.size())) return;
  FChosen = index;
  Rebuild();
}

void TPaletteEditor::AddColor(int code) {
  const int at = FChosen < 0 ? static_cast<int>(FPalette.size()) : FChosen + 1;
  FPalette.insert(FPalette.begin() + at, code);
  FChosen = at;
  Rebuild();
  emit Changed();
}

void TPaletteEditor::RemoveChosen() {
  // An effect needs at least one colour; the last one stays.
  if (FChosen < 0 || FPalette.size() <= 1) return;
  FPalette.erase(FPalette.begin() + FChosen);
  FChosen = std::min(FChosen, static_cast<int>(FPalette.size()) - 1);
  Rebuild();
  emit Changed();
}

void TPaletteEditor::MoveChosen(int delta) {
  const int to = FChosen + delta;
  if (FChosen < 0 || to < 0 || to >= static_cast<int>(FPalette.size())) return;
  std::swap(FPalette[static_cast<std::size_t>(FChosen)], FPalette[static_cast<std::size_t>(to)]);
  FChosen = to;
  Rebuild();
  emit Changed();
}

void TPaletteEditor::Rebuild() {
  for (TSwatch* s : FSwatches) {
    FSwatchRow->removeWidget(s);
    s->deleteLater();
  }
  FSwatches.clear();
  if (QLayoutItem* stretch = FSwatchRow->takeAt(0)) delete stretch;
  for (int i = 0; i < static_cast<int>(FPalette.size()); ++i) {
    auto* swatch = new TSwatch(FPalette[static_cast<std::size_t>(i)], this);
    swatch->setObjectName(QStringLiteral("swatch%1").arg(i));
    swatch->setCheckable(true);
    swatch->setChecked(i == FChosen);
    connect(swatch, &TSwatch::clicked, this, [this, i] { Choose(i); });
    FSwatches.push_back(swatch);
    FSwatchRow->addWidget(swatch);
  }
  FSwatchRow->addStretch();
  const int n = static_cast<int>(FPalette.size());
  btnRemove->setEnabled(FChosen >= 0 && n > 1);
  btnLeft->setEnabled(FChosen > 0);
  btnRight->setEnabled(FChosen >= 0 && FChosen < n - 1);
}

}  // namespace gq
