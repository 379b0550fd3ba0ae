/*
 * Runs a dialog in which a chain of effects is built step by step and played in a preview. FSteps
 * and FCurrent hold the state that the step list, the option fields and the frames follow. Adding,
 * removing, moving or choosing a step goes through ShowStep, an edit in a field through
 * OptionsEdited and StepsEdited; both ways end in UpdateFrames, which fills FResult. FLoading is
 * raised while code fills the widgets, so that their signals are not taken for edits.
 */
#include "ui/effects/uEffect.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "model/Constants.h"
#include "model/Names.h"
#include "render/NameFont.h"
#include "render/PathText.h"
#include "ui/WindowFont.h"
#include "ui/effects/EffectOptionsPanel.h"
#include "ui/effects/EffectStepList.h"
#include "ui/effects/uPresetName.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/settings/Prompts.h"
#include "ui/widgets/ProgressRun.h"

namespace gq {

// The delays' bounds are the effect table's, the same as the window's minimum delay.
TfmEffect::TfmEffect([[maybe_unused]] int minDelay, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Effect"));
  setFont(WindowFont());
  setModal(true);
  // The box keeps the size its contents give it: no maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  column->addLayout(top);

  // The steps on the left, each its own effect with its options, played one after another.
  FStepList = new TEffectStepList(this);
  top->addWidget(FStepList);

  imgSource = new TNamePreview(this);
  imgSource->setObjectName(QStringLiteral("imgSource"));
  imgSource->setFixedSize(341, 20);
  cmbEffect = new QComboBox(this);
  cmbEffect->setObjectName(QStringLiteral("cmbEffect"));
  cmbEffect->setMaxVisibleItems(20);
  FOptionsPanel =
      new TEffectOptionsPanel({{tr("Name:"), imgSource}, {tr("Effect:"), cmbEffect}}, this);
  top->addWidget(FOptionsPanel, 1);

  FPreview = new TEffectPreview(this);
  column->addWidget(FPreview);

  auto* buttonRow = new QHBoxLayout;
  btnSavePreset = new QPushButton(tr("Save as preset..."), this);
  btnSavePreset->setObjectName(QStringLiteral("btnSavePreset"));
  btnSavePreset->setToolTip(tr("Keep these steps under a name in the effect list"));
  btnDeletePreset = new QPushButton(tr("Delete preset"), this);
  btnDeletePreset->setObjectName(QStringLiteral("btnDeletePreset"));
  for (QPushButton* button : {btnSavePreset, btnDeletePreset}) {
    button->setAutoDefault(false);
    buttonRow->addWidget(button);
  }
  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  btnCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnOK->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  buttonRow->addWidget(buttons, 1);
  column->addLayout(buttonRow);

  // Tab order: the steps first, as they stand at the top left; the box opens on the effect list.
  setTabOrder(FStepList->LastInTabOrder(), cmbEffect);
  cmbEffect->setFocus(Qt::OtherFocusReason);

  connect(cmbEffect, &QComboBox::currentIndexChanged, this, [this] { EffectChosen(); });
  connect(FOptionsPanel, &TEffectOptionsPanel::Edited, this, [this] { OptionsEdited(); });
  connect(FStepList, &TEffectStepList::StepChosen, this, [this](int row) {
    if (!FLoading) ShowStep(row);
  });
  connect(FStepList, &TEffectStepList::ThenClicked, this, &TfmEffect::btnThenClick);
  connect(FStepList, &TEffectStepList::RemoveClicked, this, &TfmEffect::btnRemoveStepClick);
  connect(FStepList, &TEffectStepList::MoveClicked, this, &TfmEffect::MoveStep);
  connect(btnSavePreset, &QPushButton::clicked, this, &TfmEffect::btnSavePresetClick);
  connect(btnDeletePreset, &QPushButton::clicked, this, &TfmEffect::btnDeletePresetClick);

  // Kind() indexes FSteps, and FillEffectList reaches it through ShowChoice, so one step must
  // exist before the list is filled.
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
  FOptionsPanel->ShowLargestPalette();
  QSize size;
  for (const TEffectInfo& info : EffectTable()) {
    FOptionsPanel->ShowRowsOf(info.Kind);
    layout()->activate();
    // expandedTo takes the larger width and the larger height separately: 400 x 300 and 380 x 340
    // give 400 x 340.
    size = size.expandedTo(layout()->totalSizeHint());
  }
  setFixedSize(size);
  FLoading = loading;
}

// The child widgets are deleted only after this body, in the base destructor, so the preview can
// still be stopped here.
TfmEffect::~TfmEffect() { StopPreview(); }

// Prompts given by SetPrompts come first and are not owned, so they must outlive their use here;
// otherwise the box makes its own on first need.
IPrompts& TfmEffect::Prompts() {
  if (FPrompts) return *FPrompts;
  if (!FOwnPrompts) FOwnPrompts = std::make_unique<TQtPrompts>(this);
  return *FOwnPrompts;
}

// Needs FSteps non-empty and FCurrent within it; SetChoice, ShowStep and the limits in the step
// methods keep that so.
TEffectKind TfmEffect::Kind() const { return FSteps[static_cast<std::size_t>(FCurrent)].Kind; }

bool TfmEffect::OptionShown(TEffectOption option) const { return EffectTakes(Kind(), option); }

void TfmEffect::FillStepList() {
  const bool loading = FLoading;
  // The previous value is put back afterwards rather than false, so a fill nested in another
  // leaves the outer one's guard up.
  FLoading = true;
  FStepList->Show(FSteps, FCurrent);
  FLoading = loading;
}

// Reads FFieldError and FPreset, so it has to run after both are settled.
void TfmEffect::EnableButtons() {
  FStepList->EnableButtons(static_cast<int>(FSteps.size()), FCurrent);
  // A preset is kept only where the steps can be made, and only the user's own can go.
  btnSavePreset->setEnabled(!FPresetsPath.isEmpty() && FFieldError.empty());
  const TEffectPreset* preset = FPreset ? FindPreset(FPresets, *FPreset) : nullptr;
  btnDeletePreset->setEnabled(!FPresetsPath.isEmpty() && preset && !preset->BuiltIn);
  btnDeletePreset->setToolTip(
      preset && !preset->BuiltIn
          ? tr("Delete the preset \"%1\"").arg(QString::fromStdString(preset->Name))
          : tr("Delete the preset chosen in the effect list"));
}

// A seed already set is kept, so calling this again changes nothing.
void TfmEffect::GiveSeeds() {
  for (TEffectStep& step : FSteps)
    if (step.Kind == TEffectKind::Sparkle && !step.Options.Seed) step.Options.Seed = RandomSeed();
}

void TfmEffect::ShowOptions() { FOptionsPanel->ShowOptionsOf(Kind(), FSource); }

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
  // A choice without steps becomes one step made of its kind and options; one with too many loses
  // those at the end.
  if (FSteps.empty()) {
    FSteps = {{choice.Kind, choice.Options()}};
  } else if (FSteps.size() > static_cast<std::size_t>(MaxEffectSteps)) {
    FSteps.resize(static_cast<std::size_t>(MaxEffectSteps));
  }
  // Choice() records the chosen step's kind but not its position, so of two steps of that kind the
  // first is chosen; with no match it is step 0.
  for (std::size_t i = 0; i < FSteps.size(); ++i)
    if (FSteps[i].Kind == choice.Kind) {
      FCurrent = static_cast<int>(i);
      break;
    }
  FPreset.reset();
  GiveSeeds();
  ShowStep(FCurrent);
}

// Callers that change the steps settle FPreset first, since ShowChoice shows it here; merely going
// to another step leaves the preset in place. FSteps must not be empty, or the clamp's upper bound
// would be -1. With three steps an index of 5 becomes 2.
void TfmEffect::ShowStep(int index) {
  FCurrent = std::clamp(index, 0, static_cast<int>(FSteps.size()) - 1);
  FillStepList();
  ShowChoice();
  const TEffectStep& step = FSteps[static_cast<std::size_t>(FCurrent)];
  LoadOptions(step.Options);
  ShowOptions();
  FFieldError.clear();
  // The fields are read back so that the step holds what they show, and FFieldError is renewed
  // before EnableButtons and UpdateFrames depend on it.
  FSteps[static_cast<std::size_t>(FCurrent)].Options = ReadOptions(&FFieldError);
  EnableButtons();
  UpdateFrames();
}

void TfmEffect::LoadOptions(const TEffectOptions& o) {
  const bool loading = FLoading;
  FLoading = true;
  FOptionsPanel->Load(o);
  FLoading = loading;
}

TEffectOptions TfmEffect::ReadOptions(std::string* error) const {
  return FOptionsPanel->Read(FSteps[static_cast<std::size_t>(FCurrent)].Options, Kind(), error);
}

void TfmEffect::OptionsEdited() {
  if (FLoading) return;
  FFieldError.clear();
  TEffectOptions options = ReadOptions(&FFieldError);
  // Copied here first, because the next line moves `options` away.
  FSteps[static_cast<std::size_t>(FCurrent)].Options = options;
  FChoice.Of(Kind()) = std::move(options);
  FStepList->ShowHint(FCurrent, FSteps[static_cast<std::size_t>(FCurrent)]);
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

void TfmEffect::btnThenClick() {
  if (static_cast<int>(FSteps.size()) >= MaxEffectSteps) return;
  // The new step starts as a copy of this one, to be changed into the next effect.
  const TEffectStep copy = FSteps[static_cast<std::size_t>(FCurrent)];
  // With steps A, B and A chosen, the steps become A, A, B and ShowStep chooses index 1, the copy.
  FSteps.insert(FSteps.begin() + FCurrent + 1, copy);
  FPreset.reset();
  ShowStep(FCurrent + 1);
  cmbEffect->setFocus(Qt::OtherFocusReason);
}

void TfmEffect::btnRemoveStepClick() {
  if (FSteps.size() <= 1) return;
  FSteps.erase(FSteps.begin() + FCurrent);
  FPreset.reset();
  // The step after the removed one takes its place; removing the last of three chooses index 1.
  ShowStep(std::min(FCurrent, static_cast<int>(FSteps.size()) - 1));
}

void TfmEffect::MoveStep(int delta) {
  const int to = FCurrent + delta;
  if (to < 0 || to >= static_cast<int>(FSteps.size())) return;
  std::swap(FSteps[static_cast<std::size_t>(FCurrent)], FSteps[static_cast<std::size_t>(to)]);
  FPreset.reset();
  ShowStep(to);
}

TEffectChoice TfmEffect::Choice() const {
  TEffectChoice choice = FChoice;
  // Kind goes first: Options() is given no effect, and the fields' options must land under the
  // chosen step's.
  choice.Kind = Kind();
  choice.Options() = ReadOptions(nullptr);
  choice.Steps = FSteps;
  return choice;
}

void TfmEffect::UpdateFrames() {
  if (FLoading) return;
  // Stopped first, so the old frames are not playing while FResult is replaced.
  StopPreview();
  if (FFieldError.empty()) {
    // Thousands of sparkle frames take seconds: the box then shows their progress, with Cancel.
    TProgressRun run(isVisible() ? this : parentWidget(), tr("Making the frames..."));
    FResult = MakeSequence(FSource, FSteps, run.Callback());
  } else {
    // A refused field leaves no frames: the result carries only the reason, and OK is disabled
    // below.
    FResult = {};
    FResult.Error = FFieldError;
  }

  FPreview->Show(FResult, isVisible());
  ShowScriptSize();
  btnOK->setEnabled(!FResult.Frames.empty());
}

void TfmEffect::SetTarget(const TEffectTarget& target) {
  FTarget = target;
  ShowScriptSize();
}

void TfmEffect::ShowScriptSize() { FPreview->ShowScriptSize(FResult, FTarget); }

void TfmEffect::StopPreview() {
  if (FPreview) FPreview->Stop();
}

// OK, Cancel and the window's close button all come through here by way of accept and reject, so
// the preview stops whichever of them ends the box.
void TfmEffect::done(int result) {
  StopPreview();
  QDialog::done(result);
}

void TfmEffect::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Frames made while the box was hidden start playing here; a preview already playing is not
  // started again.
  if (!FResult.Frames.empty() && !FPreview->Playing()) FPreview->Play();
}

void TfmEffect::hideEvent(QHideEvent* event) {
  StopPreview();
  QDialog::hideEvent(event);
}

}  // namespace gq
