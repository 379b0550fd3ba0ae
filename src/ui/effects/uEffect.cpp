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
#include <algorithm>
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
#include "ui/widgets/ProgressRun.h"
#include "ui/widgets/SpinEdit.h"

namespace gq {

namespace {

QIcon ColorIcon(int code) {
  QPixmap pixmap(12, 12);
  pixmap.fill(GameColor(code));
  return QIcon(pixmap);
}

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
  FLow = unset ? bounds.Min - 1 : bounds.Min;
  FHigh = bounds.Max;
  // A held option's field holds within the bounds when it is left; a refused one keeps any number,
  // and the box says why it is refused.
  if (bounds.Held)
    setRange(FLow, FHigh);
  else
    setRange(unset ? FLow : std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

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
  setValue(static_cast<int>(
      std::clamp<long long>(static_cast<long long>(value()) + steps, FLow, FHigh)));
  selectAll();
}

QAbstractSpinBox::StepEnabled TOptionSpinBox::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (isReadOnly()) return enabled;
  if (value() < FHigh) enabled |= StepUpEnabled;
  if (value() > FLow) enabled |= StepDownEnabled;
  return enabled;
}

// The delays' bounds are the effect table's, the same as the window's minimum delay.
TfmEffect::TfmEffect([[maybe_unused]] int minDelay, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Effect"));
  setFont(WindowFont());
  setModal(true);
  // The box keeps the size its contents give it: no maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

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

  speWidth = new TOptionSpinBox(TEffectOption::Width, true, this);
  speWidth->setObjectName(QStringLiteral("speWidth"));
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

  speHold = new TOptionSpinBox(TEffectOption::Hold, false, this);
  speHold->setObjectName(QStringLiteral("speHold"));
  speHold->setSuffix(QStringLiteral(" ms"));
  row(TEffectOption::Hold, QStringLiteral("Last frame:"), speHold);

  speGap = new TOptionSpinBox(TEffectOption::Gap, false, this);
  speGap->setObjectName(QStringLiteral("speGap"));
  row(TEffectOption::Gap, QStringLiteral("Gap:"), speGap);

  speFrames = new TOptionSpinBox(TEffectOption::Frames, false, this);
  speFrames->setObjectName(QStringLiteral("speFrames"));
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

  speDelay = new TOptionSpinBox(TEffectOption::Delay, false, this);
  speDelay->setObjectName(QStringLiteral("speDelay"));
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
  facts->addStretch();
  column->addLayout(facts);
  // A line of its own: with the bytes beside the characters it is as wide as the preview.
  column->addWidget(lblLongest);

  lblWarning = new QLabel(this);
  lblWarning->setObjectName(QStringLiteral("lblWarning"));
  lblWarning->setStyleSheet(QStringLiteral("color: #8a5a00"));
  lblWarning->setWordWrap(true);
  column->addWidget(lblWarning);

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
    if (FLoading) return;
    FChoice.Options() = ReadOptions(nullptr);
    FChoice.Kind = Kind();
    LoadOptions(FChoice.Options());
    ShowOptions();
    UpdateFrames();
  });
  connect(Palette, &TPaletteEditor::Changed, this, changed);
  connect(cmbColor, &QComboBox::currentIndexChanged, this, changed);
  // The text, not the value: a number out of bounds is the option's to hold or refuse.
  for (TOptionSpinBox* spin : {speWidth, speHold, speGap, speFrames, speDelay})
    connect(spin, &QSpinBox::textChanged, this, changed);
  connect(speSeed, &QSpinBox::valueChanged, this, changed);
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
  const int color = Kind() == TEffectKind::Flash ? 0 : SweepDefaultColor(FSource);
  cmbColor->setItemText(0, QStringLiteral("default (%1)").arg(color));
}

void TfmEffect::SetSource(const std::string& source) {
  FSource = source;
  imgSource->ShowName(ColToStr(source));
  ShowOptions();
  UpdateFrames();
}

void TfmEffect::SetChoice(const TEffectChoice& choice) {
  FLoading = true;
  FChoice = choice;
  cmbEffect->setCurrentIndex(static_cast<int>(choice.Kind));
  LoadOptions(FChoice.Options());
  FLoading = false;
  ShowOptions();
  UpdateFrames();
}

void TfmEffect::LoadOptions(const TEffectOptions& o) {
  const bool loading = FLoading;
  FLoading = true;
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
  FLoading = loading;
}

TEffectOptions TfmEffect::ReadOptions(std::string* error) const {
  TEffectOptions o = FChoice.Of(Kind());
  o.Palette = Palette->Palette();
  if (cmbColor->currentIndex() > 0)
    o.Color = cmbColor->currentIndex() - 1;
  else
    o.Color.reset();
  // The numbers are read from their text as the command line reads them, with its messages.
  for (const TOptionSpinBox* field : {speDelay, speWidth, speHold, speGap, speFrames}) {
    if (!OptionShown(field->Option())) continue;
    const std::string typed = field->Typed().toStdString();
    if (typed.empty() && field == speWidth) {
      o.Width.reset();
      continue;
    }
    const auto refused = SetEffectOption(o, field->Option(), typed);
    if (refused && error && error->empty()) *error = *refused;
  }
  o.Bounce = chkBounce->isChecked();
  o.Reverse = chkReverse->isChecked();
  const std::string cursor = TextToBytes(edCursor->text());
  if (cursor.size() == 1 && !IsMark(static_cast<unsigned char>(cursor[0])))
    o.Cursor = static_cast<unsigned char>(cursor[0]);
  else
    o.Cursor.reset();
  o.Chance = speChance->value();
  o.Seed = static_cast<std::uint32_t>(speSeed->value());
  return o;
}

TEffectChoice TfmEffect::Choice() const {
  TEffectChoice choice = FChoice;
  choice.Kind = Kind();
  choice.Options() = ReadOptions(nullptr);
  return choice;
}

void TfmEffect::UpdateFrames() {
  if (FLoading) return;
  std::string refused;
  const TEffectOptions options = ReadOptions(&refused);
  StopPreview();
  if (refused.empty()) {
    // Thousands of sparkle frames take seconds: the box then shows their progress, with Cancel.
    TProgressRun run(isVisible() ? this : parentWidget(), QStringLiteral("Making the frames..."));
    FResult = MakeEffect(Kind(), FSource, options, run.Callback());
  } else {
    FResult = {};
    FResult.Error = refused;
  }

  FPreviewFrames.Clear();
  FPreviewFrames.InsertFrames(0, FResult.Frames);
  FPreviewGrid->FramesReset();
  FPreviewGrid->SelectRows(1, 1);
  pnlAnim->ShowName({});
  pnlAnim->SetCanPlay(!FResult.Frames.empty());
  if (!FResult.Frames.empty() && isVisible()) pnlAnim->btnPlayClick();

  lblFrames->setText(QStringLiteral("%1 frames,").arg(FResult.Frames.size()));
  lblDuration->setText(QStringLiteral("%1 ms").arg(FResult.TotalDuration));
  // Characters, as the editor's limit counts them; the caret codes are what the game is sent.
  lblLongest->setText(QStringLiteral("longest name %1 characters (%2 bytes in caret codes)")
                          .arg(FResult.LongestChars)
                          .arg(FResult.LongestName));
  lblLongest->setVisible(!FResult.Frames.empty());
  lblError->setText(QString::fromStdString(FResult.Error));
  lblError->setVisible(!FResult.Error.empty());
  lblWarning->setText(QString::fromStdString(FResult.Warning));
  lblWarning->setVisible(!FResult.Warning.empty());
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
