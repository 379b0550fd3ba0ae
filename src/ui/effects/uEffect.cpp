#include "ui/effects/uEffect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

#include "model/Constants.h"
#include "model/Names.h"
#include "render/ByteMapping.h"
#include "render/NameFont.h"
#include "ui/WindowFont.h"
#include "ui/effects/PaletteEditor.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/settings/Prompts.h"

namespace gq {

namespace {

// The box offers fewer sparkle frames than the command line: a preview of more would keep the
// player waiting at every change.
constexpr int MaxDialogFrames = 10000;

QIcon ColorIcon(int code) {
  QPixmap pixmap(12, 12);
  pixmap.fill(GameColor(code));
  return QIcon(pixmap);
}

}  // namespace

TfmEffect::TfmEffect(int minDelay, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Effect"));
  setFont(WindowFont());
  setModal(true);

  auto* column = new QVBoxLayout(this);
  FForm = new QFormLayout;
  FForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  column->addLayout(FForm);

  imgSource = new TNamePreview(this);
  imgSource->setObjectName(QStringLiteral("imgSource"));
  imgSource->setFixedSize(341, 20);
  FForm->addRow(QStringLiteral("Name:"), imgSource);

  cmbEffect = new QComboBox(this);
  cmbEffect->setObjectName(QStringLiteral("cmbEffect"));
  for (const TEffectInfo& info : EffectTable()) {
    cmbEffect->addItem(QString::fromLatin1(info.Name));
    cmbEffect->setItemData(cmbEffect->count() - 1, QString::fromLatin1(info.Description),
                           Qt::ToolTipRole);
  }
  FForm->addRow(QStringLiteral("Effect:"), cmbEffect);

  auto row = [this](TEffectOption option, const QString& label, QWidget* field) {
    FOptionRows[static_cast<int>(option)] = field;
    FForm->addRow(label, field);
  };

  Palette = new TPaletteEditor(this);
  Palette->setObjectName(QStringLiteral("Palette"));
  row(TEffectOption::Palette, QStringLiteral("Palette:"), Palette);

  cmbColor = new QComboBox(this);
  cmbColor->setObjectName(QStringLiteral("cmbColor"));
  cmbColor->addItem(QStringLiteral("default"));
  for (int code = 0; code <= 9; ++code) cmbColor->addItem(ColorIcon(code), QString::number(code));
  row(TEffectOption::Color, QStringLiteral("Colour:"), cmbColor);

  speWidth = new QSpinBox(this);
  speWidth->setObjectName(QStringLiteral("speWidth"));
  speWidth->setRange(0, MaxEffectNameChars);
  speWidth->setSpecialValueText(QStringLiteral("default"));
  row(TEffectOption::Width, QStringLiteral("Width:"), speWidth);

  chkBounce = new QCheckBox(QStringLiteral("Run back again"), this);
  chkBounce->setObjectName(QStringLiteral("chkBounce"));
  row(TEffectOption::Bounce, QStringLiteral("Bounce:"), chkBounce);

  chkReverse = new QCheckBox(QStringLiteral("Colours run toward the start"), this);
  chkReverse->setObjectName(QStringLiteral("chkReverse"));
  row(TEffectOption::Reverse, QStringLiteral("Reverse:"), chkReverse);

  edCursor = new QLineEdit(this);
  edCursor->setObjectName(QStringLiteral("edCursor"));
  edCursor->setMaxLength(1);
  edCursor->setPlaceholderText(QStringLiteral("none"));
  edCursor->setFixedWidth(40);
  row(TEffectOption::Cursor, QStringLiteral("Cursor:"), edCursor);

  speHold = new QSpinBox(this);
  speHold->setObjectName(QStringLiteral("speHold"));
  speHold->setRange(minDelay, MaxDelay);
  speHold->setSuffix(QStringLiteral(" ms"));
  row(TEffectOption::Hold, QStringLiteral("Last frame:"), speHold);

  speGap = new QSpinBox(this);
  speGap->setObjectName(QStringLiteral("speGap"));
  speGap->setRange(0, MaxEffectGap);
  row(TEffectOption::Gap, QStringLiteral("Gap:"), speGap);

  speFrames = new QSpinBox(this);
  speFrames->setObjectName(QStringLiteral("speFrames"));
  speFrames->setRange(1, MaxDialogFrames);
  row(TEffectOption::Frames, QStringLiteral("Frames:"), speFrames);

  speChance = new QDoubleSpinBox(this);
  speChance->setObjectName(QStringLiteral("speChance"));
  speChance->setRange(0.0, 1.0);
  speChance->setSingleStep(0.05);
  speChance->setDecimals(2);
  row(TEffectOption::Chance, QStringLiteral("Chance:"), speChance);

  auto* seedBox = new QWidget(this);
  auto* seedRow = new QHBoxLayout(seedBox);
  seedRow->setContentsMargins(0, 0, 0, 0);
  speSeed = new QSpinBox(seedBox);
  speSeed->setObjectName(QStringLiteral("speSeed"));
  speSeed->setRange(0, std::numeric_limits<int>::max());
  btnNewSeed = new QPushButton(QStringLiteral("New"), seedBox);
  btnNewSeed->setObjectName(QStringLiteral("btnNewSeed"));
  btnNewSeed->setToolTip(QStringLiteral("Another random sparkle"));
  btnNewSeed->setAutoDefault(false);
  seedRow->addWidget(speSeed, 1);
  seedRow->addWidget(btnNewSeed);
  row(TEffectOption::Seed, QStringLiteral("Seed:"), seedBox);

  speDelay = new QSpinBox(this);
  speDelay->setObjectName(QStringLiteral("speDelay"));
  speDelay->setRange(minDelay, MaxDelay);
  speDelay->setSuffix(QStringLiteral(" ms"));
  row(TEffectOption::Delay, QStringLiteral("Delay:"), speDelay);

  // The preview is a preview strip of its own, over frames that only this box sees.
  FPreviewGrid = new TFrameGrid(FPreviewFrames, this);
  FPreviewGrid->hide();
  pnlAnim = new TPreviewStrip(*FPreviewGrid, this);
  pnlAnim->setObjectName(QStringLiteral("pnlAnim"));
  pnlAnim->setFixedSize(412, 22);
  pnlAnim->SetLoop(true);
  column->addWidget(pnlAnim);

  auto* facts = new QHBoxLayout;
  lblFrames = new QLabel(this);
  lblFrames->setObjectName(QStringLiteral("lblFrames"));
  lblDuration = new QLabel(this);
  lblDuration->setObjectName(QStringLiteral("lblDuration"));
  lblLongest = new QLabel(this);
  lblLongest->setObjectName(QStringLiteral("lblLongest"));
  facts->addWidget(lblFrames);
  facts->addWidget(lblDuration);
  facts->addWidget(lblLongest);
  facts->addStretch();
  column->addLayout(facts);

  lblError = new QLabel(this);
  lblError->setObjectName(QStringLiteral("lblError"));
  lblError->setStyleSheet(QStringLiteral("color: #b00000"));
  lblError->setWordWrap(true);
  column->addWidget(lblError);

  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, [this] { done(IDOK); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { done(IDCANCEL); });
  column->addWidget(buttons);
  column->setSizeConstraint(QLayout::SetFixedSize);

  auto changed = [this] { UpdateFrames(); };
  connect(cmbEffect, &QComboBox::currentIndexChanged, this, [this] {
    ShowOptions();
    UpdateFrames();
  });
  connect(Palette, &TPaletteEditor::Changed, this, changed);
  connect(cmbColor, &QComboBox::currentIndexChanged, this, changed);
  for (QSpinBox* spin : {speWidth, speHold, speGap, speFrames, speSeed, speDelay})
    connect(spin, &QSpinBox::valueChanged, this, changed);
  connect(speChance, &QDoubleSpinBox::valueChanged, this, changed);
  connect(chkBounce, &QCheckBox::toggled, this, changed);
  connect(chkReverse, &QCheckBox::toggled, this, changed);
  connect(edCursor, &QLineEdit::textChanged, this, changed);
  connect(btnNewSeed, &QPushButton::clicked, this, [this] {
    speSeed->setValue(static_cast<int>(QRandomGenerator::global()->bounded(
        static_cast<quint32>(std::numeric_limits<int>::max()))));
  });

  SetChoice({});
}

TfmEffect::~TfmEffect() { StopPreview(); }

TEffectKind TfmEffect::Kind() const {
  return EffectTable()[static_cast<std::size_t>(std::max(0, cmbEffect->currentIndex()))].Kind;
}

bool TfmEffect::OptionShown(TEffectOption option) const { return EffectTakes(Kind(), option); }

void TfmEffect::ShowOptions() {
  for (int i = 0; i < EffectOptionCount; ++i) {
    FForm->setRowVisible(FOptionRows[i], OptionShown(static_cast<TEffectOption>(i)));
  }
  const bool scroll = Kind() == TEffectKind::Scroll;
  speWidth->setSpecialValueText(scroll ? QStringLiteral("whole name") : QStringLiteral("1"));
  cmbColor->setItemText(0, Kind() == TEffectKind::Flash ? QStringLiteral("default (0)")
                                                        : QStringLiteral("default (7)"));
}

void TfmEffect::SetSource(const std::string& source) {
  FSource = source;
  imgSource->ShowName(ColToStr(source));
  UpdateFrames();
}

void TfmEffect::SetChoice(const TEffectChoice& choice) {
  FLoading = true;
  const TEffectOptions& o = choice.Options;
  cmbEffect->setCurrentIndex(static_cast<int>(choice.Kind));
  Palette->SetPalette(o.Palette);
  speDelay->setValue(o.Delay);
  cmbColor->setCurrentIndex(o.Color ? *o.Color + 1 : 0);
  speWidth->setValue(o.Width.value_or(0));
  chkBounce->setChecked(o.Bounce);
  chkReverse->setChecked(o.Reverse);
  edCursor->setText(o.Cursor ? QString(ByteToChar(*o.Cursor)) : QString());
  speHold->setValue(o.Hold);
  speGap->setValue(o.Gap);
  speFrames->setValue(o.Frames);
  speChance->setValue(o.Chance);
  // The box always has a seed, so that OK inserts the very sparkle that was previewed.
  speSeed->setValue(o.Seed ? static_cast<int>(*o.Seed & 0x7FFFFFFF)
                           : static_cast<int>(QRandomGenerator::global()->bounded(
                                 static_cast<quint32>(std::numeric_limits<int>::max()))));
  FLoading = false;
  ShowOptions();
  UpdateFrames();
}

TEffectOptions TfmEffect::ReadOptions() const {
  TEffectOptions o;
  o.Palette = Palette->Palette();
  o.Delay = speDelay->value();
  if (cmbColor->currentIndex() > 0) o.Color = cmbColor->currentIndex() - 1;
  if (speWidth->value() > 0) o.Width = speWidth->value();
  o.Bounce = chkBounce->isChecked();
  o.Reverse = chkReverse->isChecked();
  const std::string cursor = TextToBytes(edCursor->text());
  if (cursor.size() == 1 && !IsMark(static_cast<unsigned char>(cursor[0])))
    o.Cursor = static_cast<unsigned char>(cursor[0]);
  o.Hold = speHold->value();
  o.Gap = speGap->value();
  o.Frames = speFrames->value();
  o.Chance = speChance->value();
  o.Seed = static_cast<std::uint32_t>(speSeed->value());
  return o;
}

TEffectChoice TfmEffect::Choice() const { return {Kind(), ReadOptions()}; }

void TfmEffect::UpdateFrames() {
  if (FLoading) return;
  FResult = MakeEffect(Kind(), FSource, ReadOptions());

  StopPreview();
  FPreviewFrames.Clear();
  FPreviewFrames.InsertFrames(0, FResult.Frames);
  FPreviewGrid->FramesReset();
  FPreviewGrid->SelectRows(1, 1);
  pnlAnim->ShowName({});
  pnlAnim->SetCanPlay(!FResult.Frames.empty());
  if (!FResult.Frames.empty() && isVisible()) pnlAnim->btnPlayClick();

  lblFrames->setText(QStringLiteral("%1 frames,").arg(FResult.Frames.size()));
  lblDuration->setText(QStringLiteral("%1 ms,").arg(FResult.TotalDuration));
  lblLongest->setText(QStringLiteral("longest name %1 characters").arg(FResult.LongestName));
  lblError->setText(QString::fromStdString(FResult.Error));
  lblError->setVisible(!FResult.Error.empty());
  btnOK->setEnabled(!FResult.Frames.empty());
}

void TfmEffect::StopPreview() {
  if (pnlAnim && pnlAnim->Playing()) pnlAnim->btnStopClick();
}

void TfmEffect::done(int result) {
  StopPreview();
  QDialog::done(result);
}

void TfmEffect::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!FResult.Frames.empty() && !pnlAnim->Playing()) pnlAnim->btnPlayClick();
}

void TfmEffect::hideEvent(QHideEvent* event) {
  StopPreview();
  QDialog::hideEvent(event);
}

}  // namespace gq
