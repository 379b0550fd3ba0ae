/*
 * Builds the form of an effect's options and carries values between its fields and a
 * TEffectOptions. ShowOptionsOf picks the visible rows and words the defaults for a name, Load
 * fills the fields, and Read turns them back into options, reporting the first number refused. The
 * fields hold the state between those calls, hidden rows included. A change in a field comes out
 * as the one signal Edited, whether the user or Load made it.
 */
#include "ui/effects/EffectOptionsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <algorithm>
#include <limits>

#include "model/Constants.h"
#include "model/Names.h"
#include "render/ByteMapping.h"
#include "render/NameFont.h"
#include "ui/effects/OptionSpinBox.h"
#include "ui/effects/PaletteEditor.h"

namespace gq {

namespace {

QIcon ColorIcon(int code) {
  QPixmap pixmap(12, 12);
  pixmap.fill(GameColor(code));
  return QIcon(pixmap);
}

// The characters of the name an effect is made from, as a gradient's default frames count them.
int NameChars(const std::string& source) {
  return static_cast<int>(std::count_if(source.begin(), source.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return !IsMark(b) && !IsLineBreakingByte(b);
  }));
}

}  // namespace

// The bound is exclusive, so a seed is at most one below the largest int and goes into the seed's
// spin box without turning negative.
std::uint32_t RandomSeed() {
  return QRandomGenerator::global()->bounded(static_cast<quint32>(std::numeric_limits<int>::max()));
}

TEffectOptionsPanel::TEffectOptionsPanel(
    std::initializer_list<std::pair<QString, QWidget*>> leadRows, QWidget* parent)
    : QWidget(parent) {
  FForm = new QFormLayout(this);
  FForm->setContentsMargins(0, 0, 0, 0);
  FForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  for (const auto& [label, field] : leadRows) FForm->addRow(label, field);

  // Files the field under its option, which is how ShowRowsOf finds the row again. An option
  // without a call to this would leave a null entry there, so a new option needs a row here too.
  auto row = [this](TEffectOption option, const QString& label, QWidget* field) {
    FOptionRows[static_cast<int>(option)] = field;
    FForm->addRow(label, field);
  };
  // For the options that are whole numbers. `unset` is passed as true for Width and Frames, the
  // two that Read can leave without a value.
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
  row(TEffectOption::Palette, tr("Palette:"), Palette);

  cmbColor = new QComboBox(this);
  cmbColor->setObjectName(QStringLiteral("cmbColor"));
  // Entry 0 stands for no colour chosen, which puts each code one entry further down: colour 4 is
  // at index 5. Load and Read both count on that shift.
  cmbColor->addItem(tr("default"));
  for (int code = 0; code <= 9; ++code) cmbColor->addItem(ColorIcon(code), QString::number(code));
  row(TEffectOption::Color, tr("Colour:"), cmbColor);

  speWidth = number(TEffectOption::Width, true, "speWidth", tr("Width:"));
  // Qt shows this text in place of the number while the box is at its minimum, which is where Load
  // puts a width that is not set.
  speWidth->setSpecialValueText(tr("default"));

  chkBounce = new QCheckBox(tr("Run back again"), this);
  chkBounce->setObjectName(QStringLiteral("chkBounce"));
  row(TEffectOption::Bounce, tr("Bounce:"), chkBounce);

  chkReverse = new QCheckBox(tr("Colours run toward the start"), this);
  chkReverse->setObjectName(QStringLiteral("chkReverse"));
  row(TEffectOption::Reverse, tr("Reverse:"), chkReverse);

  edCursor = new QLineEdit(this);
  edCursor->setObjectName(QStringLiteral("edCursor"));
  edCursor->setMaxLength(1);
  edCursor->setPlaceholderText(tr("none"));
  edCursor->setFixedWidth(40);
  row(TEffectOption::Cursor, tr("Cursor:"), edCursor);

  speBlink = number(TEffectOption::Blink, false, "speBlink", tr("Blinks:"));
  speBlink->setToolTip(tr("Times the cursor blinks once the name is typed"));
  speHold = number(TEffectOption::Hold, false, "speHold", tr("Last frame:"), tr(" ms"));
  speGap = number(TEffectOption::Gap, false, "speGap", tr("Gap:"));
  speFrames = number(TEffectOption::Frames, true, "speFrames", tr("Frames:"));
  speRounds = number(TEffectOption::Rounds, false, "speRounds", tr("Rounds:"));
  speRounds->setToolTip(tr("Times the palette goes round"));
  speHoldEach = number(TEffectOption::HoldEach, false, "speHoldEach", tr("Hold each:"));
  speHoldEach->setToolTip(tr("Frames each colour stays"));

  speChance = new QDoubleSpinBox(this);
  speChance->setObjectName(QStringLiteral("speChance"));
  speChance->setRange(0.0, 1.0);
  speChance->setSingleStep(0.05);
  speChance->setDecimals(2);
  row(TEffectOption::Chance, tr("Chance:"), speChance);

  // The row's field is the box around both widgets, so that hiding the row hides the button along
  // with the number.
  auto* seedBox = new QWidget(this);
  auto* seedRow = new QHBoxLayout(seedBox);
  seedRow->setContentsMargins(0, 0, 0, 0);
  speSeed = new QSpinBox(seedBox);
  speSeed->setObjectName(QStringLiteral("speSeed"));
  speSeed->setRange(0, std::numeric_limits<int>::max());
  btnNewSeed = new QPushButton(tr("New"), seedBox);
  btnNewSeed->setObjectName(QStringLiteral("btnNewSeed"));
  btnNewSeed->setToolTip(tr("Another random sparkle"));
  // Otherwise Enter in a dialog could press this button instead of the dialog's own default.
  btnNewSeed->setAutoDefault(false);
  seedRow->addWidget(speSeed, 1);
  seedRow->addWidget(btnNewSeed);
  row(TEffectOption::Seed, tr("Seed:"), seedBox);

  speDelay = number(TEffectOption::Delay, false, "speDelay", tr("Delay:"), tr(" ms"));

  // The labels keep one width whichever rows an effect shows, so that its fields stay in place.
  int labelWidth = 0;
  // Runs after the last addRow, since a row added later would not be measured. The lead rows count
  // too, and a row without a label is skipped.
  for (int r = 0; r < FForm->rowCount(); ++r)
    if (QLayoutItem* label = FForm->itemAt(r, QFormLayout::LabelRole))
      labelWidth = std::max(labelWidth, label->widget()->sizeHint().width());
  for (int r = 0; r < FForm->rowCount(); ++r)
    if (QLayoutItem* label = FForm->itemAt(r, QFormLayout::LabelRole))
      label->widget()->setMinimumWidth(labelWidth);

  // Load sets the fields without blocking their signals, so one Load can emit Edited several
  // times, at moments when only some of the fields are filled.
  auto changed = [this] { emit Edited(); };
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
  // Needs no Edited of its own: the new value reaches it through the seed's valueChanged.
  connect(btnNewSeed, &QPushButton::clicked, this,
          [this] { speSeed->setValue(static_cast<int>(RandomSeed())); });
}

// Only visibility changes; a hidden field keeps its value and shows it again when an effect that
// takes it is chosen.
void TEffectOptionsPanel::ShowRowsOf(TEffectKind kind) {
  for (int i = 0; i < EffectOptionCount; ++i)
    FForm->setRowVisible(FOptionRows[i], EffectTakes(kind, static_cast<TEffectOption>(i)));
}

// This replaces the colours in the field, so Load has to follow before they are read as the
// user's.
void TEffectOptionsPanel::ShowLargestPalette() {
  Palette->SetPalette(std::vector<int>(MaxPaletteColors, DefaultColor));
}

// Changes how unset options are described and what the boxes take as their default, not the chosen
// values; those come from Load.
void TEffectOptionsPanel::ShowOptionsOf(TEffectKind kind, const std::string& source) {
  ShowRowsOf(kind);
  const bool scroll = kind == TEffectKind::Scroll;
  speWidth->setSpecialValueText(scroll ? tr("whole name") : QStringLiteral("1"));
  // A scroll's window defaults to the characters of the name, without marks and line-breaking
  // bytes: 5 for a name of five, and 1 for an empty one, as a width of 0 would show nothing.
  speWidth->SetDefault(scroll ? std::max(1, NameChars(source)) : 1);
  // The empty options make this the frame count the effect has when nothing is set.
  const int frames = EffectFrames(kind, {}, NameChars(source));
  speFrames->setSpecialValueText(kind == TEffectKind::Gradient
                                     ? tr("one a character (%1)").arg(frames)
                                     : QString::number(frames));
  speFrames->SetDefault(frames);
  const int color = kind == TEffectKind::Flash ? 0 : SweepDefaultColor(source);
  // Only the text of entry 0 is replaced, so the codes below it keep their indexes and the
  // selection stays.
  cmbColor->setItemText(0, tr("default (%1)").arg(color));
}

// Unset options go to the entry or number that stands for the default. The seed loses its top bit
// to fit the box's int range: 0x80000005 is shown as 5.
void TEffectOptionsPanel::Load(const TEffectOptions& o) {
  Palette->SetPalette(o.Palette);
  speDelay->setValue(o.Delay);
  // Tests whether a colour is present, not its value: colour 0 goes to index 1 and is not mistaken
  // for the default.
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
}

// Numbers that `kind` does not take stay as they were in `o`; the palette, colour, check boxes,
// cursor, chance and seed are copied whatever the kind. The options come back even when a number
// was refused, so the caller has to look at `error`, which may be null and must be empty
// beforehand to receive a message.
TEffectOptions TEffectOptionsPanel::Read(TEffectOptions o, TEffectKind kind,
                                         std::string* error) const {
  o.Palette = Palette->Palette();
  if (cmbColor->currentIndex() > 0)
    o.Color = cmbColor->currentIndex() - 1;
  else
    o.Color.reset();
  // The numbers are read from their text as the command line reads them, with its messages.
  for (const TOptionSpinBox* field :
       {speDelay, speWidth, speBlink, speHold, speGap, speFrames, speRounds, speHoldEach}) {
    // Text left in a hidden row must not raise an error about an option the user cannot see.
    if (!EffectTakes(kind, field->Option())) continue;
    const std::string typed = field->Typed().toStdString();
    // An empty width means the effect's default, so it is cleared rather than parsed; so is an
    // empty frame count below. Empty text in the other fields goes on to SetEffectOption.
    if (typed.empty() && field == speWidth) {
      o.Width.reset();
      continue;
    }
    if (typed.empty() && field == speFrames) {
      o.Frames.reset();
      continue;
    }
    const auto refused = SetEffectOption(o, field->Option(), typed);
    // Keeps the first message only, while the loop goes on to read the remaining fields.
    if (refused && error && error->empty()) *error = *refused;
  }
  o.Bounce = chkBounce->isChecked();
  o.Reverse = chkReverse->isChecked();
  // The field holds one character, but what counts is its bytes: anything other than exactly one,
  // or a mark, which would colour the name instead of showing, leaves the cursor unset.
  const std::string cursor = TextToBytes(edCursor->text());
  if (cursor.size() == 1 && !IsMark(static_cast<unsigned char>(cursor[0])))
    o.Cursor = static_cast<unsigned char>(cursor[0]);
  else
    o.Cursor.reset();
  o.Chance = speChance->value();
  o.Seed = static_cast<std::uint32_t>(speSeed->value());
  return o;
}

}  // namespace gq
