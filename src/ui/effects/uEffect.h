#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Constants.h"
#include "model/FrameList.h"
#include "model/effects/EffectPresets.h"
#include "model/effects/Effects.h"
#include "ui/effects/EffectPreview.h"
#include "ui/effects/EffectSettings.h"

class QComboBox;
class QPushButton;

namespace gq {

class IPrompts;
class TEffectOptionsPanel;
class TEffectStepList;
class TNamePreview;

// The Effect box: the source name, the steps on the left (TEffectStepList), the chosen step's
// effect and options (TEffectOptionsPanel), and a preview that plays the frames of all the steps
// (TEffectPreview). The frames are made anew on every change; OK is offered only
// while there are frames to insert. The effect list offers the presets first: one chosen replaces
// the steps, and stays shown until the steps change.
class TfmEffect : public QDialog {
  Q_OBJECT

 public:
  explicit TfmEffect(int minDelay, QWidget* parent = nullptr);
  ~TfmEffect() override;

  // The questions of Save as preset and Delete preset; the box's own Qt dialogs when not given.
  void SetPrompts(IPrompts* prompts) { FPrompts = prompts; }
  // The presets file to offer and keep presets in; with none, only the built-in ones are offered.
  void SetPresetsPath(const QString& path);

  // The editor's text (internal encoding) to make the frames from.
  void SetSource(const std::string& source);
  // The box then shows what its frames add to that script, and the parts Save would make of it.
  void SetTarget(const TEffectTarget& target);
  void SetChoice(const TEffectChoice& choice);
  TEffectChoice Choice() const;
  // The frames as shown now; what OK inserts.
  const std::vector<TCfg>& Frames() const { return FResult.Frames; }
  const TEffectResult& Result() const { return FResult; }
  const std::vector<TEffectStep>& Steps() const { return FSteps; }
  int CurrentStep() const { return FCurrent; }
  // What the insert is called in the Edit menu: the preset, or the steps' effects.
  std::string InsertName() const;

  // Makes the frames from the steps and plays them from the start.
  void UpdateFrames();
  // Whether a row of the options is offered for the chosen step's effect.
  bool OptionShown(TEffectOption option) const;

  // The buttons of the steps and of the presets. Then... leaves the effect list to choose the new
  // step's effect in.
  void btnThenClick();
  void btnRemoveStepClick();
  void MoveStep(int delta);
  void btnSavePresetClick();
  void btnDeletePresetClick();

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  TEffectKind Kind() const;
  IPrompts& Prompts();
  // The chosen step's options from the fields; `error` gets the first a field's text is refused
  // with.
  TEffectOptions ReadOptions(std::string* error) const;
  void ShowOptions();
  // Puts the options of the chosen step into the fields.
  void LoadOptions(const TEffectOptions& options);
  // The fields changed: the chosen step takes them, and its effect keeps them for next time.
  void OptionsEdited();
  // Another effect chosen in the list: for the chosen step, or a preset for all of them.
  void EffectChosen();
  // Shows step `index` in the fields and the list.
  void ShowStep(int index);
  // The steps changed from what a preset gave.
  void StepsEdited();
  void FillEffectList();
  void FillStepList();
  // The effect list shows the preset the steps came from, or the chosen step's effect.
  void ShowChoice();
  void EnableButtons();
  // A sparkle is previewed and inserted with one seed: every sparkle step gets one.
  void GiveSeeds();
  void StopPreview();
  // One size whatever the effect, so that OK and Cancel never move.
  void FixSize();
  void ShowScriptSize();

  TNamePreview* imgSource = nullptr;
  QComboBox* cmbEffect = nullptr;
  TEffectStepList* FStepList = nullptr;
  TEffectOptionsPanel* FOptionsPanel = nullptr;
  TEffectPreview* FPreview = nullptr;
  QPushButton* btnSavePreset = nullptr;
  QPushButton* btnDeletePreset = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  std::string FSource;
  // Every effect's options as last set; a step switched to an effect starts from them.
  TEffectChoice FChoice;
  std::vector<TEffectStep> FSteps;
  int FCurrent = 0;
  // Why a field's text is refused; the steps then make no frames.
  std::string FFieldError;
  TEffectResult FResult;
  std::vector<TEffectPreset> FPresets;
  QString FPresetsPath;
  // The preset the steps are, while they are unchanged.
  std::optional<std::string> FPreset;
  TEffectTarget FTarget;
  IPrompts* FPrompts = nullptr;
  std::unique_ptr<IPrompts> FOwnPrompts;
  bool FLoading = false;
};

}  // namespace gq
