/*
 * Lets the user edit a short list of colour codes as a row of square buttons. FPalette and the
 * index FChosen hold the state; each change to either ends in Rebuild, which brings a fixed pool
 * of swatches, the focus and the tool buttons into line. Clicks and the keys caught by eventFilter
 * lead to the same public methods, so both obey the same limits. Edits to the colours emit Changed
 * after the rebuild, while loading a palette or choosing a swatch emits nothing.
 */
#include "ui/effects/PaletteEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Constants.h"
#include "model/effects/Effects.h"
#include "render/NameFont.h"

namespace gq {

namespace {

// Swatches in a row: 16 of 22 px stay within the width of the box's preview.
constexpr int SwatchesPerRow = 16;

}  // namespace

TSwatch::TSwatch(int code, QWidget* parent) : QAbstractButton(parent), FCode(code) {
  setFixedSize(22, 22);
  setCursor(Qt::PointingHandCursor);
  setToolTip(tr("Colour %1").arg(code));
}

void TSwatch::SetCode(int code) {
  if (code == FCode) return;
  FCode = code;
  update();
}

void TSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(rect(), palette().window());
  // The chosen swatch gets a thick frame in the highlight colour, so that black and white
  // swatches show it alike.
  if (isChecked()) {
    // With the fixed side of 22 px this fills pixels 0 to 21, and the colour then covers 3 to 18,
    // which leaves a frame 3 px wide. An unchecked swatch is coloured from 2 to 19.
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

  auto* swatchRows = new QGridLayout;
  swatchRows->setSpacing(1);
  // Each swatch starts hidden with code 0; Rebuild colours and shows it once the palette reaches
  // its place. At 16 to a row, index 17 falls in row 1, column 1.
  for (int i = 0; i < MaxPaletteColors; ++i) {
    auto* swatch = new TSwatch(0, this);
    swatch->setObjectName(QStringLiteral("swatch%1").arg(i));
    swatch->setCheckable(true);
    swatch->installEventFilter(this);
    swatch->hide();
    connect(swatch, &TSwatch::clicked, this, [this, i] { Choose(i); });
    FPool.push_back(swatch);
    swatchRows->addWidget(swatch, i / SwatchesPerRow, i % SwatchesPerRow);
  }
  swatchRows->setColumnStretch(SwatchesPerRow, 1);
  column->addLayout(swatchRows);

  auto* tools = new QHBoxLayout;
  tools->setSpacing(1);
  tools->addWidget(new QLabel(tr("Add:"), this));
  for (int code = 0; code <= 9; ++code) {
    auto* button = new TSwatch(code, this);
    button->setToolTip(tr("Add colour %1").arg(code));
    // The digit keys on the chosen swatch add colours: ten more tab stops would only be in the way.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &TSwatch::clicked, this, [this, code] { AddColor(code); });
    // AddButton(code) uses the code as the index, so the buttons must go in from 0 upwards without
    // a gap.
    FAddButtons.push_back(button);
    tools->addWidget(button);
  }
  tools->addSpacing(8);
  btnLeft = new QPushButton(QStringLiteral("<"), this);
  btnLeft->setObjectName(QStringLiteral("btnLeft"));
  btnLeft->setToolTip(tr("Move the chosen colour left"));
  btnRight = new QPushButton(QStringLiteral(">"), this);
  btnRight->setObjectName(QStringLiteral("btnRight"));
  btnRight->setToolTip(tr("Move the chosen colour right"));
  btnRemove = new QPushButton(tr("Remove"), this);
  btnRemove->setObjectName(QStringLiteral("btnRemove"));
  btnRemove->setToolTip(tr("Remove the chosen colour"));
  for (QPushButton* b : {btnLeft, btnRight}) b->setFixedWidth(24);
  for (QPushButton* b : {btnLeft, btnRight, btnRemove}) {
    // A push button in a dialog is auto-default and would otherwise take Enter from the dialog's
    // default button while it has the focus.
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

// Relies on the palette never being longer than the pool, which SetPalette and AddColor see to.
std::vector<TSwatch*> TPaletteEditor::Swatches() const {
  return {FPool.begin(), FPool.begin() + static_cast<std::ptrdiff_t>(FPalette.size())};
}

// Colours beyond the pool's size are cut off the end. Changed stays silent, so a caller filling
// the editor is not told of its own values.
void TPaletteEditor::SetPalette(std::vector<int> palette) {
  if (palette.size() > FPool.size()) palette.resize(FPool.size());
  FPalette = std::move(palette);
  FChosen = FPalette.empty() ? -1 : 0;
  Rebuild();
}

// Rebuilds even when `index` is already chosen: a click on the checked swatch has just unchecked
// it, and Rebuild checks it again.
void TPaletteEditor::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(FPalette.size())) return;
  FChosen = index;
  Rebuild();
}

void TPaletteEditor::AddColor(int code) {
  if (FPalette.size() >= FPool.size()) return;
  // With 4, 12, 8 and the 4 chosen, adding 9 gives 4, 9, 12, 8 with the 9 chosen, so digits typed
  // in turn stand in the order typed. With nothing chosen the colour goes to the end.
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
  // The colour that moves up becomes the chosen one; when the last of three goes, FChosen falls
  // from 2 to 1.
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

bool TPaletteEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
    return QWidget::eventFilter(watched, event);
  switch (key->key()) {
    case Qt::Key_Left:
      Choose(FChosen - 1);
      // Handled even at the ends, where Choose ignores the index: passed on, the arrow could let
      // the button move the focus to another widget.
      return true;
    case Qt::Key_Right:
      Choose(FChosen + 1);
      return true;
    case Qt::Key_Delete:
      RemoveChosen();
      return true;
    default:
      if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) {
        AddColor(key->key() - Qt::Key_0);
        return true;
      }
  }
  return QWidget::eventFilter(watched, event);
}

void TPaletteEditor::Rebuild() {
  const int n = static_cast<int>(FPalette.size());
  // Must be asked before the loop, since hiding the focused swatch takes its focus away and the
  // answer would be lost.
  const bool rowHasFocus =
      std::any_of(FPool.begin(), FPool.end(), [](TSwatch* s) { return s->hasFocus(); });
  for (int i = 0; i < static_cast<int>(FPool.size()); ++i) {
    TSwatch* swatch = FPool[static_cast<std::size_t>(i)];
    if (i < n) {
      swatch->SetCode(FPalette[static_cast<std::size_t>(i)]);
      swatch->setToolTip(
          tr("Colour %1: click to choose; on the chosen colour the arrow keys choose another, "
             "0 to 9 add one after it and Delete removes it")
              .arg(swatch->Code()));
    }
    swatch->setChecked(i == FChosen);
    // Only the chosen swatch is a tab stop, as in a group of radio buttons.
    swatch->setFocusPolicy(i == FChosen ? Qt::StrongFocus : Qt::NoFocus);
    swatch->setVisible(i < n);
  }
  // Comes after the loop, when the chosen swatch is visible and accepts the focus.
  if (rowHasFocus && FChosen >= 0) FPool[static_cast<std::size_t>(FChosen)]->setFocus();
  const bool full = n >= static_cast<int>(FPool.size());
  for (TSwatch* add : FAddButtons) add->setEnabled(!full);
  btnRemove->setEnabled(FChosen >= 0 && n > 1);
  btnLeft->setEnabled(FChosen > 0);
  btnRight->setEnabled(FChosen >= 0 && FChosen < n - 1);
}

}  // namespace gq
