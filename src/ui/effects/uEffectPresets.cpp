/*
 * Fills the effect list, carries out what is picked in it, and saves and deletes the user's
 * presets. Each item carries a number, either an effect's kind or a preset's index in FPresets
 * stored as a negative, so whatever replaces FPresets must refill the list afterwards. FPreset
 * names the preset the steps came from; ShowChoice turns it into the item shown and drops it when
 * no such preset is found. A pick goes through EffectChosen into the steps and on to ShowStep.
 */
#include <QComboBox>
#include <QPushButton>

#include "render/PathText.h"
#include "ui/effects/EffectTexts.h"
#include "ui/effects/uEffect.h"
#include "ui/effects/uPresetName.h"
#include "ui/settings/Prompts.h"

// The Effect box's effect list, where the presets come first, and its preset buttons.

namespace gq {

namespace {

// The effect list's item data: an effect's kind, or -1 - the index of a preset.
int PresetData(std::size_t index) { return -1 - static_cast<int>(index); }

QString EffectItemText(TEffectKind kind) {
  return TfmEffect::tr("%1: %2").arg(QString::fromLatin1(EffectInfo(kind).Name),
                                     TEffectTexts::Description(kind));
}

}  // namespace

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
  // clear() and addItem() can change the current index, which would otherwise reach EffectChosen
  // as a pick.
  FLoading = true;
  cmbEffect->clear();
  for (std::size_t i = 0; i < FPresets.size(); ++i) {
    cmbEffect->addItem(TEffectTexts::PresetName(FPresets[i]), PresetData(i));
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
  // The found preset's distance from the start of FPresets is its index, so the third one, at 2,
  // is looked up as -3. This needs FindPreset to return a pointer into the vector itself.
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

void TfmEffect::EffectChosen() {
  if (FLoading || cmbEffect->currentIndex() < 0) return;
  const int data = cmbEffect->currentData().toInt();
  // The sign tells the two sorts of item apart: -3 gives preset 2, and a kind must never be
  // negative.
  if (data < 0) {
    const TEffectPreset& preset = FPresets[static_cast<std::size_t>(-1 - data)];
    FSteps = preset.Steps;
    FPreset = preset.Name;
    GiveSeeds();
    // FPreset is set by now, so ShowChoice keeps the preset shown; StepsEdited would drop it.
    ShowStep(0);
    return;
  }
  const auto kind = static_cast<TEffectKind>(data);
  TEffectStep& step = FSteps[static_cast<std::size_t>(FCurrent)];
  // While a preset is shown, picking the chosen step's own effect still goes on, to part the steps
  // from the preset without changing them.
  if (!FPreset && step.Kind == kind) return;
  // The same effect again keeps the step's options; another starts from its own last ones.
  if (step.Kind != kind) step = {kind, FChoice.Of(kind)};
  FPreset.reset();
  GiveSeeds();
  ShowStep(FCurrent);
}

void TfmEffect::btnSavePresetClick() {
  if (FPresetsPath.isEmpty() || !FFieldError.empty()) return;
  TfmPresetName fmName(this);
  const TEffectPreset* shown = FPreset ? FindPreset(FPresets, *FPreset) : nullptr;
  if (shown && !shown->BuiltIn) fmName.SetName(shown->Name);
  if (Prompts().ExecDialog(fmName) != QDialog::Accepted) return;
  const std::string name = fmName.Name();
  if (PresetNameError(name)) return;
  if (const TEffectPreset* existing = FindPreset(FPresets, name)) {
    const QString question =
        tr("Replace the preset \"%1\"?").arg(QString::fromStdString(existing->Name));
    if (Prompts().MessageBox(question, windowTitle(), TMsgButtons::YesNo, TMsgIcon::Question) !=
        IDYES)
      return;
  }
  std::string error;
  if (!SavePreset(PathToBytes(FPresetsPath), {name, FSteps, false}, &error)) {
    ShowErrorBox(Prompts(),
                 error.empty() ? tr("Unable to write to %1").arg(FPresetsPath) : PathText(error));
    return;
  }
  // Read again from the file so that the list offers what it now holds. FPreset is set before
  // FillEffectList, which looks it up to show it.
  FPresets = ReadPresets(PathToBytes(FPresetsPath));
  FPreset = name;
  FillEffectList();
  EnableButtons();
}

void TfmEffect::btnDeletePresetClick() {
  const TEffectPreset* preset = FPreset ? FindPreset(FPresets, *FPreset) : nullptr;
  if (FPresetsPath.isEmpty() || !preset || preset->BuiltIn) return;
  // `preset` points into FPresets and is no longer valid once that is read again below.
  const std::string name = preset->Name;
  const QString question = tr("Delete the preset \"%1\"?").arg(QString::fromStdString(name));
  if (Prompts().MessageBox(question, windowTitle(), TMsgButtons::YesNo, TMsgIcon::Question) !=
      IDYES)
    return;
  std::string error;
  if (!DeletePreset(PathToBytes(FPresetsPath), name, &error)) {
    ShowErrorBox(Prompts(),
                 error.empty() ? tr("Unable to write to %1").arg(FPresetsPath) : PathText(error));
    return;
  }
  // The steps stay as they are, now steps of no preset.
  FPresets = ReadPresets(PathToBytes(FPresetsPath));
  // Cleared before the list is filled, so that it shows the chosen step's effect.
  FPreset.reset();
  FillEffectList();
  EnableButtons();
}

std::string TfmEffect::InsertName() const {
  if (FPreset) {
    const TEffectPreset* preset = FindPreset(FPresets, *FPreset);
    return preset ? TEffectTexts::PresetName(*preset).toStdString() : *FPreset;
  }
  QString name;
  for (const TEffectStep& step : FSteps) {
    const QString effect = QString::fromLatin1(EffectInfo(step.Kind).Name);
    // Builds from the left: effects a, b and c give "a, then b" and at the next turn "a, then b,
    // then c", before translation.
    name = name.isEmpty() ? effect : tr("%1, then %2").arg(name, effect);
  }
  return name.toStdString();
}

}  // namespace gq
