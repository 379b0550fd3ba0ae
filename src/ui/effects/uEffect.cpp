#include "ui/effects/uEffect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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
#include "render/PathText.h"
#include "script/ConsoleLimit.h"
#include "script/ScriptError.h"
#include "script/ScriptSize.h"
#include "script/ScriptWriter.h"
#include "ui/DocumentCommands.h"
#include "ui/WindowFont.h"
#include "ui/effects/PaletteEditor.h"
#include "ui/effects/uPresetName.h"
#include "ui/frames/CountText.h"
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

// The effect list's item data: an effect's kind, or -1 - the index of a preset.
int PresetData(std::size_t index) { return -1 - static_cast<int>(index); }

// The characters of the name an effect is made from, as a gradient's default frames count them.
int NameChars(const std::string& source) {
  return static_cast<int>(std::count_if(source.begin(), source.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return !IsMark(b) && !IsLineBreakingByte(b);
  }));
}

QString Grouped(std::uint64_t number) { return QString::fromStdString(GroupedNumber(number)); }

QString EffectItemText(TEffectKind kind) {
  const TEffectInfo& info = EffectInfo(kind);
  return QString::fromLatin1(info.Name) + QStringLiteral(": ") +
         QString::fromLatin1(info.Description);
}

std::uint32_t RandomSeed() {
  return QRandomGenerator::global()->bounded(static_cast<quint32>(std::numeric_limits<int>::max()));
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
  FLow = bounds.Min;
  FHigh = bounds.Max;
  FUnset = unset;
  FDefault = FLow;
  // A held option's field holds within the bounds when it is left; a refused one keeps any number,
  // and the box says why it is refused. The minimum is the default, shown by its special text,
  // and no number typed: a 0 typed is refused as the command line refuses it.
  if (bounds.Held)
    setRange(unset ? FLow - 1 : FLow, FHigh);
  else
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

bool TOptionSpinBox::IsUnset() const { return FUnset && value() == minimum(); }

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
  const long long from = IsUnset() ? FDefault : value();
  setValue(static_cast<int>(std::clamp<long long>(from + steps, FLow, FHigh)));
  selectAll();
}

QAbstractSpinBox::StepEnabled TOptionSpinBox::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (isReadOnly()) return enabled;
  const int from = IsUnset() ? FDefault : value();
  if (from < FHigh) enabled |= StepUpEnabled;
  if (from > FLow) enabled |= StepDownEnabled;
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
  auto* top = new QHBoxLayout;
  column->addLayout(top);

  // The steps on the left, each its own effect with its options, played one after another.
  auto* stepsColumn = new QVBoxLayout;
  stepsColumn->addWidget(new QLabel(QStringLiteral("Steps:"), this));
  lstSteps = new QListWidget(this);
  lstSteps->setObjectName(QStringLiteral("lstSteps"));
  lstSteps->setFixedWidth(118);
  stepsColumn->addWidget(lstSteps, 1);
  btnThen = new QPushButton(QStringLiteral("Then..."), this);
  btnThen->setObjectName(QStringLiteral("btnThen"));
  btnThen->setToolTip(QStringLiteral("Add another step after this one"));
  btnRemoveStep = new QPushButton(QStringLiteral("Remove"), this);
  btnRemoveStep->setObjectName(QStringLiteral("btnRemoveStep"));
  btnRemoveStep->setToolTip(QStringLiteral("Remove this step"));
  btnStepUp = new QPushButton(QStringLiteral("Up"), this);
  btnStepUp->setObjectName(QStringLiteral("btnStepUp"));
  btnStepUp->setToolTip(QStringLiteral("Play this step earlier"));
  btnStepDown = new QPushButton(QStringLiteral("Down"), this);
  btnStepDown->setObjectName(QStringLiteral("btnStepDown"));
  btnStepDown->setToolTip(QStringLiteral("Play this step later"));
  auto* stepButtons = new QGridLayout;
  stepButtons->addWidget(btnThen, 0, 0);
  stepButtons->addWidget(btnRemoveStep, 0, 1);
  stepButtons->addWidget(btnStepUp, 1, 0);
  stepButtons->addWidget(btnStepDown, 1, 1);
  stepsColumn->addLayout(stepButtons);
  for (QPushButton* button : {btnThen, btnRemoveStep, btnStepUp, btnStepDown}) {
    button->setAutoDefault(false);
    button->setFixedWidth(57);
  }
  top->addLayout(stepsColumn);

  FForm = new QFormLayout;
  FForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  top->addLayout(FForm, 1);

  imgSource = new TNamePreview(this);
  imgSource->setObjectName(QStringLiteral("imgSource"));
  imgSource->setFixedSize(341, 20);
  FForm->addRow(QStringLiteral("Name:"), imgSource);

  cmbEffect = new QComboBox(this);
  cmbEffect->setObjectName(QStringLiteral("cmbEffect"));
  cmbEffect->setMaxVisibleItems(20);
  FForm->addRow(QStringLiteral("Effect:"), cmbEffect);

  auto row = [this](TEffectOption option, const QString& label, QWidget* field) {
    FOptionRows[static_cast<int>(option)] = field;
    FForm->addRow(label, field);
  };
  auto number = [this, &row](TEffectOption option, bool unset, const char* name,
                             const QString& label, const QString& suffix = {}) {
    auto* field = new TOptionSpinBox(option, unset, this);
    field->setObjectName(QString::fromLatin1(name));
    field->setSuffix(suffix);
    row(option, label, field);
    return field;
  };

  Palette = new TPaletteEditor(this);
  Palette->setObjectName(QStringLiteral("Palette"));
  row(TEffectOption::Palette, QStringLiteral("Palette:"), Palette);

  cmbColor = new QComboBox(this);
  cmbColor->setObjectName(QStringLiteral("cmbColor"));
  cmbColor->addItem(QStringLiteral("default"));
  for (int code = 0; code <= 9; ++code) cmbColor->addItem(ColorIcon(code), QString::number(code));
  row(TEffectOption::Color, QStringLiteral("Colour:"), cmbColor);

  speWidth = number(TEffectOption::Width, true, "speWidth", QStringLiteral("Width:"));
  speWidth->setSpecialValueText(QStringLiteral("default"));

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

  speBlink = number(TEffectOption::Blink, false, "speBlink", QStringLiteral("Blinks:"));
  speBlink->setToolTip(QStringLiteral("Times the cursor blinks once the name is typed"));
  speHold = number(TEffectOption::Hold, false, "speHold", QStringLiteral("Last frame:"),
                   QStringLiteral(" ms"));
  speGap = number(TEffectOption::Gap, false, "speGap", QStringLiteral("Gap:"));
  speFrames = number(TEffectOption::Frames, true, "speFrames", QStringLiteral("Frames:"));
  speRounds = number(TEffectOption::Rounds, false, "speRounds", QStringLiteral("Rounds:"));
  speRounds->setToolTip(QStringLiteral("Times the palette goes round"));
  speHoldEach = number(TEffectOption::HoldEach, false, "speHoldEach", QStringLiteral("Hold each:"));
  speHoldEach->setToolTip(QStringLiteral("Frames each colour stays"));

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

  speDelay = number(TEffectOption::Delay, false, "speDelay", QStringLiteral("Delay:"),
                    QStringLiteral(" ms"));

  // The labels keep one width whichever rows an effect shows, so that its fields stay in place.
  int labelWidth = 0;
  for (int r = 0; r < FForm->rowCount(); ++r)
    if (QLayoutItem* label = FForm->itemAt(r, QFormLayout::LabelRole))
      labelWidth = std::max(labelWidth, label->widget()->sizeHint().width());
  for (int r = 0; r < FForm->rowCount(); ++r)
    if (QLayoutItem* label = FForm->itemAt(r, QFormLayout::LabelRole))
      label->widget()->setMinimumWidth(labelWidth);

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
  // What the frames do to the script, and past the console's buffer the parts Save would make.
  lblScript = new QLabel(this);
  lblScript->setObjectName(QStringLiteral("lblScript"));
  lblScript->setWordWrap(true);
  lblScript->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblScript->setFixedHeight(2 * fontMetrics().lineSpacing());
  column->addWidget(lblScript);

  // The warning and the error share room kept for them, so that nothing below moves when one
  // comes or goes.
  auto* messages = new QWidget(this);
  auto* messageColumn = new QVBoxLayout(messages);
  messageColumn->setContentsMargins(0, 0, 0, 0);
  lblWarning = new QLabel(messages);
  lblWarning->setObjectName(QStringLiteral("lblWarning"));
  lblWarning->setStyleSheet(QStringLiteral("color: #8a5a00"));
  lblWarning->setWordWrap(true);
  messageColumn->addWidget(lblWarning);
  lblError = new QLabel(messages);
  lblError->setObjectName(QStringLiteral("lblError"));
  lblError->setStyleSheet(QStringLiteral("color: #b00000"));
  lblError->setWordWrap(true);
  messageColumn->addWidget(lblError);
  messageColumn->addStretch();
  messages->setFixedHeight(3 * fontMetrics().lineSpacing() + messageColumn->spacing());
  column->addWidget(messages);

  auto* buttonRow = new QHBoxLayout;
  btnSavePreset = new QPushButton(QStringLiteral("Save as preset..."), this);
  btnSavePreset->setObjectName(QStringLiteral("btnSavePreset"));
  btnSavePreset->setToolTip(QStringLiteral("Keep these steps under a name in the effect list"));
  btnDeletePreset = new QPushButton(QStringLiteral("Delete preset"), this);
  btnDeletePreset->setObjectName(QStringLiteral("btnDeletePreset"));
  for (QPushButton* button : {btnSavePreset, btnDeletePreset}) {
    button->setAutoDefault(false);
    buttonRow->addWidget(button);
  }
  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, [this] { done(IDOK); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { done(IDCANCEL); });
  buttonRow->addWidget(buttons, 1);
  column->addLayout(buttonRow);

  // Tab order: the steps first, as they stand at the top left; the box opens on the effect list.
  setTabOrder(lstSteps, btnThen);
  setTabOrder(btnThen, btnRemoveStep);
  setTabOrder(btnRemoveStep, btnStepUp);
  setTabOrder(btnStepUp, btnStepDown);
  setTabOrder(btnStepDown, cmbEffect);
  cmbEffect->setFocus(Qt::OtherFocusReason);

  auto changed = [this] { OptionsEdited(); };
  connect(cmbEffect, &QComboBox::currentIndexChanged, this, [this] { EffectChosen(); });
  connect(Palette, &TPaletteEditor::Changed, this, changed);
  connect(cmbColor, &QComboBox::currentIndexChanged, this, changed);
  // The text, not the value: a number out of bounds is the option's to hold or refuse.
  for (TOptionSpinBox* spin :
       {speWidth, speBlink, speHold, speGap, speFrames, speRounds, speHoldEach, speDelay})
    connect(spin, &QSpinBox::textChanged, this, changed);
  connect(speSeed, &QSpinBox::valueChanged, this, changed);
  connect(speChance, &QDoubleSpinBox::valueChanged, this, changed);
  connect(chkBounce, &QCheckBox::toggled, this, changed);
  connect(chkReverse, &QCheckBox::toggled, this, changed);
  connect(edCursor, &QLineEdit::textChanged, this, changed);
  connect(btnNewSeed, &QPushButton::clicked, this,
          [this] { speSeed->setValue(static_cast<int>(RandomSeed())); });
  connect(lstSteps, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!FLoading && row >= 0) ShowStep(row);
  });
  connect(btnThen, &QPushButton::clicked, this, &TfmEffect::btnThenClick);
  connect(btnRemoveStep, &QPushButton::clicked, this, &TfmEffect::btnRemoveStepClick);
  connect(btnStepUp, &QPushButton::clicked, this, [this] { MoveStep(-1); });
  connect(btnStepDown, &QPushButton::clicked, this, [this] { MoveStep(1); });
  connect(btnSavePreset, &QPushButton::clicked, this, &TfmEffect::btnSavePresetClick);
  connect(btnDeletePreset, &QPushButton::clicked, this, &TfmEffect::btnDeletePresetClick);

  FSteps = {TEffectStep{}};
  FPresets = BuiltInPresets();
  FillEffectList();
  FixSize();
  SetChoice({});
}

void TfmEffect::FixSize() {
  // The largest the box is with any effect's rows and a palette in two rows of swatches; the
  // steps are set afterwards.
  const bool loading = FLoading;
  FLoading = true;
  Palette->SetPalette(std::vector<int>(MaxPaletteColors, DefaultColor));
  QSize size;
  for (const TEffectInfo& info : EffectTable()) {
    for (int i = 0; i < EffectOptionCount; ++i)
      FForm->setRowVisible(FOptionRows[i], EffectTakes(info.Kind, static_cast<TEffectOption>(i)));
    layout()->activate();
    size = size.expandedTo(layout()->totalSizeHint());
  }
  setFixedSize(size);
  FLoading = loading;
}

TfmEffect::~TfmEffect() { StopPreview(); }

IPrompts& TfmEffect::Prompts() {
  if (FPrompts) return *FPrompts;
  if (!FOwnPrompts) FOwnPrompts = std::make_unique<TQtPrompts>(this);
  return *FOwnPrompts;
}

TEffectKind TfmEffect::Kind() const { return FSteps[static_cast<std::size_t>(FCurrent)].Kind; }

bool TfmEffect::OptionShown(TEffectOption option) const { return EffectTakes(Kind(), option); }

void TfmEffect::SetPresetsPath(const QString& path) {
  FPresetsPath = path;
  std::string error;
  FPresets = ReadPresets(PathToBytes(path), &error);
  // The built-in presets are there all the same; the user is told why theirs are not.
  if (!error.empty()) ShowErrorBox(Prompts(), PathText(error));
  FillEffectList();
  EnableButtons();
}

void TfmEffect::FillEffectList() {
  const bool loading = FLoading;
  FLoading = true;
  cmbEffect->clear();
  for (std::size_t i = 0; i < FPresets.size(); ++i) {
    cmbEffect->addItem(QString::fromStdString(FPresets[i].Name), PresetData(i));
    cmbEffect->setItemData(cmbEffect->count() - 1,
                           QString::fromStdString(StepsText(FPresets[i].Steps)), Qt::ToolTipRole);
  }
  cmbEffect->insertSeparator(cmbEffect->count());
  // Each effect with what it does, so that the list says how each one moves.
  for (const TEffectInfo& info : EffectTable())
    cmbEffect->addItem(EffectItemText(info.Kind), static_cast<int>(info.Kind));
  FLoading = loading;
  ShowChoice();
}

void TfmEffect::ShowChoice() {
  const bool loading = FLoading;
  FLoading = true;
  int index = -1;
  if (FPreset) {
    if (const TEffectPreset* preset = FindPreset(FPresets, *FPreset))
      index = cmbEffect->findData(PresetData(static_cast<std::size_t>(preset - FPresets.data())));
  }
  if (index < 0) {
    FPreset.reset();
    index = cmbEffect->findData(static_cast<int>(Kind()));
  }
  cmbEffect->setCurrentIndex(index);
  FLoading = loading;
}

void TfmEffect::FillStepList() {
  const bool loading = FLoading;
  FLoading = true;
  lstSteps->clear();
  for (std::size_t i = 0; i < FSteps.size(); ++i) {
    auto* item = new QListWidgetItem(QStringLiteral("%1. %2").arg(i + 1).arg(
                                         QString::fromLatin1(EffectInfo(FSteps[i].Kind).Name)),
                                     lstSteps);
    item->setToolTip(QString::fromStdString(StepsText({FSteps[i]})));
  }
  lstSteps->setCurrentRow(FCurrent);
  FLoading = loading;
}

void TfmEffect::EnableButtons() {
  const int count = static_cast<int>(FSteps.size());
  btnThen->setEnabled(count < MaxEffectSteps);
  btnRemoveStep->setEnabled(count > 1);
  btnStepUp->setEnabled(FCurrent > 0);
  btnStepDown->setEnabled(FCurrent + 1 < count);
  // A preset is kept only where the steps can be made, and only the user's own can go.
  btnSavePreset->setEnabled(!FPresetsPath.isEmpty() && FFieldError.empty());
  const TEffectPreset* preset = FPreset ? FindPreset(FPresets, *FPreset) : nullptr;
  btnDeletePreset->setEnabled(!FPresetsPath.isEmpty() && preset && !preset->BuiltIn);
  btnDeletePreset->setToolTip(
      preset && !preset->BuiltIn
          ? QStringLiteral("Delete the preset \"%1\"").arg(QString::fromStdString(preset->Name))
          : QStringLiteral("Delete the preset chosen in the effect list"));
}

void TfmEffect::GiveSeeds() {
  for (TEffectStep& step : FSteps)
    if (step.Kind == TEffectKind::Sparkle && !step.Options.Seed) step.Options.Seed = RandomSeed();
}

void TfmEffect::ShowOptions() {
  for (int i = 0; i < EffectOptionCount; ++i) {
    FForm->setRowVisible(FOptionRows[i], OptionShown(static_cast<TEffectOption>(i)));
  }
  const bool scroll = Kind() == TEffectKind::Scroll;
  speWidth->setSpecialValueText(scroll ? QStringLiteral("whole name") : QStringLiteral("1"));
  speWidth->SetDefault(scroll ? std::max(1, NameChars(FSource)) : 1);
  const int frames = EffectFrames(Kind(), {}, NameChars(FSource));
  speFrames->setSpecialValueText(Kind() == TEffectKind::Gradient
                                     ? QStringLiteral("one a character (%1)").arg(frames)
                                     : QString::number(frames));
  speFrames->SetDefault(frames);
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
  FChoice = choice;
  FSteps = choice.Steps;
  FCurrent = 0;
  if (FSteps.empty()) {
    FSteps = {{choice.Kind, choice.Options()}};
  } else if (FSteps.size() > static_cast<std::size_t>(MaxEffectSteps)) {
    FSteps.resize(static_cast<std::size_t>(MaxEffectSteps));
  }
  for (std::size_t i = 0; i < FSteps.size(); ++i)
    if (FSteps[i].Kind == choice.Kind) {
      FCurrent = static_cast<int>(i);
      break;
    }
  FPreset.reset();
  GiveSeeds();
  ShowStep(FCurrent);
}

void TfmEffect::ShowStep(int index) {
  FCurrent = std::clamp(index, 0, static_cast<int>(FSteps.size()) - 1);
  FillStepList();
  ShowChoice();
  const TEffectStep& step = FSteps[static_cast<std::size_t>(FCurrent)];
  LoadOptions(step.Options);
  ShowOptions();
  FFieldError.clear();
  FSteps[static_cast<std::size_t>(FCurrent)].Options = ReadOptions(&FFieldError);
  EnableButtons();
  UpdateFrames();
}

void TfmEffect::LoadOptions(const TEffectOptions& o) {
  const bool loading = FLoading;
  FLoading = true;
  Palette->SetPalette(o.Palette);
  speDelay->setValue(o.Delay);
  cmbColor->setCurrentIndex(o.Color ? *o.Color + 1 : 0);
  speWidth->setValue(o.Width.value_or(speWidth->minimum()));
  chkBounce->setChecked(o.Bounce);
  chkReverse->setChecked(o.Reverse);
  edCursor->setText(o.Cursor ? QString(ByteToChar(*o.Cursor)) : QString());
  speBlink->setValue(o.Blink);
  speHold->setValue(o.Hold);
  speGap->setValue(o.Gap);
  speFrames->setValue(o.Frames.value_or(speFrames->minimum()));
  speRounds->setValue(o.Rounds);
  speHoldEach->setValue(o.HoldEach);
  speChance->setValue(o.Chance);
  // The box always has a seed, so that OK inserts the very sparkle that was previewed.
  speSeed->setValue(static_cast<int>(o.Seed.value_or(RandomSeed()) & 0x7FFFFFFF));
  FLoading = loading;
}

TEffectOptions TfmEffect::ReadOptions(std::string* error) const {
  TEffectOptions o = FSteps[static_cast<std::size_t>(FCurrent)].Options;
  o.Palette = Palette->Palette();
  if (cmbColor->currentIndex() > 0)
    o.Color = cmbColor->currentIndex() - 1;
  else
    o.Color.reset();
  // The numbers are read from their text as the command line reads them, with its messages.
  for (const TOptionSpinBox* field :
       {speDelay, speWidth, speBlink, speHold, speGap, speFrames, speRounds, speHoldEach}) {
    if (!OptionShown(field->Option())) continue;
    const std::string typed = field->Typed().toStdString();
    if (typed.empty() && field == speWidth) {
      o.Width.reset();
      continue;
    }
    if (typed.empty() && field == speFrames) {
      o.Frames.reset();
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

void TfmEffect::OptionsEdited() {
  if (FLoading) return;
  FFieldError.clear();
  TEffectOptions options = ReadOptions(&FFieldError);
  FSteps[static_cast<std::size_t>(FCurrent)].Options = options;
  FChoice.Of(Kind()) = std::move(options);
  if (QListWidgetItem* item = lstSteps->item(FCurrent))
    item->setToolTip(
        QString::fromStdString(StepsText({FSteps[static_cast<std::size_t>(FCurrent)]})));
  StepsEdited();
}

void TfmEffect::StepsEdited() {
  if (FPreset) {
    FPreset.reset();
    ShowChoice();
  }
  EnableButtons();
  UpdateFrames();
}

void TfmEffect::EffectChosen() {
  if (FLoading || cmbEffect->currentIndex() < 0) return;
  const int data = cmbEffect->currentData().toInt();
  if (data < 0) {
    const TEffectPreset& preset = FPresets[static_cast<std::size_t>(-1 - data)];
    FSteps = preset.Steps;
    FPreset = preset.Name;
    GiveSeeds();
    ShowStep(0);
    return;
  }
  const auto kind = static_cast<TEffectKind>(data);
  TEffectStep& step = FSteps[static_cast<std::size_t>(FCurrent)];
  if (!FPreset && step.Kind == kind) return;
  // The same effect again keeps the step's options; another starts from its own last ones.
  if (step.Kind != kind) step = {kind, FChoice.Of(kind)};
  FPreset.reset();
  GiveSeeds();
  ShowStep(FCurrent);
}

void TfmEffect::btnThenClick() {
  if (static_cast<int>(FSteps.size()) >= MaxEffectSteps) return;
  // The new step starts as a copy of this one, to be changed into the next effect.
  const TEffectStep copy = FSteps[static_cast<std::size_t>(FCurrent)];
  FSteps.insert(FSteps.begin() + FCurrent + 1, copy);
  FPreset.reset();
  ShowStep(FCurrent + 1);
  cmbEffect->setFocus(Qt::OtherFocusReason);
}

void TfmEffect::btnRemoveStepClick() {
  if (FSteps.size() <= 1) return;
  FSteps.erase(FSteps.begin() + FCurrent);
  FPreset.reset();
  ShowStep(std::min(FCurrent, static_cast<int>(FSteps.size()) - 1));
}

void TfmEffect::MoveStep(int delta) {
  const int to = FCurrent + delta;
  if (to < 0 || to >= static_cast<int>(FSteps.size())) return;
  std::swap(FSteps[static_cast<std::size_t>(FCurrent)], FSteps[static_cast<std::size_t>(to)]);
  FPreset.reset();
  ShowStep(to);
}

void TfmEffect::btnSavePresetClick() {
  if (FPresetsPath.isEmpty() || !FFieldError.empty()) return;
  TfmPresetName fmName(this);
  const TEffectPreset* shown = FPreset ? FindPreset(FPresets, *FPreset) : nullptr;
  if (shown && !shown->BuiltIn) fmName.SetName(shown->Name);
  if (Prompts().ExecDialog(fmName) != IDOK) return;
  const std::string name = fmName.Name();
  if (PresetNameError(name)) return;
  if (const TEffectPreset* existing = FindPreset(FPresets, name)) {
    const QString question =
        QStringLiteral("Replace the preset \"%1\"?").arg(QString::fromStdString(existing->Name));
    if (Prompts().MessageBox(question, windowTitle(), TMsgButtons::YesNo, TMsgIcon::Question) !=
        IDYES)
      return;
  }
  std::string error;
  if (!SavePreset(PathToBytes(FPresetsPath), {name, FSteps, false}, &error)) {
    ShowErrorBox(Prompts(), error.empty()
                                ? QStringLiteral("Unable to write to %1").arg(FPresetsPath)
                                : PathText(error));
    return;
  }
  FPresets = ReadPresets(PathToBytes(FPresetsPath));
  FPreset = name;
  FillEffectList();
  EnableButtons();
}

void TfmEffect::btnDeletePresetClick() {
  const TEffectPreset* preset = FPreset ? FindPreset(FPresets, *FPreset) : nullptr;
  if (FPresetsPath.isEmpty() || !preset || preset->BuiltIn) return;
  const std::string name = preset->Name;
  const QString question =
      QStringLiteral("Delete the preset \"%1\"?").arg(QString::fromStdString(name));
  if (Prompts().MessageBox(question, windowTitle(), TMsgButtons::YesNo, TMsgIcon::Question) !=
      IDYES)
    return;
  std::string error;
  if (!DeletePreset(PathToBytes(FPresetsPath), name, &error)) {
    ShowErrorBox(Prompts(), error.empty()
                                ? QStringLiteral("Unable to write to %1").arg(FPresetsPath)
                                : PathText(error));
    return;
  }
  // The steps stay as they are, now steps of no preset.
  FPresets = ReadPresets(PathToBytes(FPresetsPath));
  FPreset.reset();
  FillEffectList();
  EnableButtons();
}

std::string TfmEffect::InsertName() const {
  if (FPreset) return *FPreset;
  std::string name;
  for (const TEffectStep& step : FSteps) {
    if (!name.empty()) name += ", then ";
    name += EffectInfo(step.Kind).Name;
  }
  return name;
}

TEffectChoice TfmEffect::Choice() const {
  TEffectChoice choice = FChoice;
  choice.Kind = Kind();
  choice.Options() = ReadOptions(nullptr);
  choice.Steps = FSteps;
  return choice;
}

void TfmEffect::UpdateFrames() {
  if (FLoading) return;
  StopPreview();
  if (FFieldError.empty()) {
    // Thousands of sparkle frames take seconds: the box then shows their progress, with Cancel.
    TProgressRun run(isVisible() ? this : parentWidget(), QStringLiteral("Making the frames..."));
    FResult = MakeSequence(FSource, FSteps, run.Callback());
  } else {
    FResult = {};
    FResult.Error = FFieldError;
  }

  FPreviewFrames.Clear();
  FPreviewFrames.InsertFrames(0, FResult.Frames);
  FPreviewGrid->FramesReset();
  FPreviewGrid->SelectRows(1, 1);
  pnlAnim->ShowName({});
  pnlAnim->SetCanPlay(!FResult.Frames.empty());
  if (!FResult.Frames.empty() && isVisible()) pnlAnim->btnPlayClick();

  lblFrames->setText(FramesText(static_cast<int>(FResult.Frames.size())) + QLatin1Char(','));
  lblDuration->setText(QString::fromStdString(DurationText(FResult.TotalDuration)));
  // Characters, as the editor's limit counts them; the caret codes are what the game is sent.
  lblLongest->setText(QStringLiteral("longest name %1 characters (%2 bytes in caret codes)")
                          .arg(FResult.LongestChars)
                          .arg(FResult.LongestName));
  lblLongest->setVisible(!FResult.Frames.empty());
  lblError->setText(QString::fromStdString(FResult.Error));
  lblError->setVisible(!FResult.Error.empty());
  ShowScriptSize();
  lblWarning->setText(QString::fromStdString(FResult.Warning));
  lblWarning->setVisible(!FResult.Warning.empty());
  btnOK->setEnabled(!FResult.Frames.empty());
}

void TfmEffect::SetTarget(const TEffectTarget& target) {
  FTarget = target;
  ShowScriptSize();
}

void TfmEffect::ShowScriptSize() {
  if (!FTarget.Frames || FResult.Frames.empty()) {
    lblScript->clear();
    return;
  }
  // The script as Save would write it with the frames in: a small copy of the list as it is
  // kept, so that even a long script is measured in a moment.
  TFrameList after = *FTarget.Frames;
  const int index = std::clamp(FTarget.Index, 0, after.CfgCount());
  after.InsertFrames(index, FResult.Frames);
  const std::uint64_t before = ScriptBytes(*FTarget.Frames, FTarget.GameFPS);
  const std::uint64_t size = ScriptBytes(after, FTarget.GameFPS);
  QString text = QStringLiteral("adds %1 bytes to the script (%2 bytes in all")
                     .arg(Grouped(size - std::min(size, before)), Grouped(size));
  if (PassesConsoleLimit(size, FTarget.Buffer)) {
    try {
      const std::size_t parts =
          SplitScript(after, FTarget.GameFPS, PartBytes(FTarget.Buffer), TPartNames(FTarget.Path))
              .size();
      text += QStringLiteral(": more than the console's %1, so Save offers %2 parts")
                  .arg(Grouped(FTarget.Buffer))
                  .arg(parts);
    } catch (const TFileError&) {
      // A frame too long for any part: Save will say so.
      text += QStringLiteral(": more than the console's %1").arg(Grouped(FTarget.Buffer));
    }
  }
  lblScript->setText(text + QLatin1Char(')'));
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
