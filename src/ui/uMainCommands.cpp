/*
 * Turns menu, button, key and drop events into changes of the document, the grid and the editor.
 * The delay, duration, effect and paste commands take their place from Grid->Commands(), change
 * the frames through FDoc, then give the grid the focus. Text and delays travel both ways: Add
 * builds a frame from the editor and the delay field, and a double click puts one back into them.
 * The symbol, FPS, delay and duration boxes are made on first use and kept; the effect and about
 * boxes last for one call.
 */
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>
#include <algorithm>

#include "model/Names.h"
#include "render/ByteMapping.h"
#include "render/PathText.h"
#include "script/ScriptError.h"
#include "script/ScriptWriter.h"
#include "ui/Document.h"
#include "ui/ScriptDrop.h"
#include "ui/ScriptText.h"
#include "ui/console/ConsoleBufferCommand.h"
#include "ui/dialogs/uAbout.h"
#include "ui/dialogs/uDelay.h"
#include "ui/dialogs/uDuration.h"
#include "ui/dialogs/uFPS.h"
#include "ui/dialogs/uSymbol.h"
#include "ui/editor/AppMessage.h"
#include "ui/editor/EditPanel.h"
#include "ui/effects/EffectSettings.h"
#include "ui/effects/uEffect.h"
#include "ui/export/GifExportCommand.h"
#include "ui/frames/DelayRules.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/settings/Settings.h"
#include "ui/uMain.h"
#include "ui/widgets/SpinEdit.h"

// The window's commands: the entry points of its menu items and buttons, each handing the work
// to the document, the grid, the editor or a box.

namespace gq {

const std::string& TfmMain::EditText() const { return pnlEdit->Editor().EditText(); }

// False for an empty text and for one made of marks alone. The cast keeps bytes above 127 from
// reaching IsMark as negative numbers where char is signed.
bool TfmMain::HasCharacter() const {
  return std::any_of(EditText().begin(), EditText().end(),
                     [](char c) { return !IsMark(static_cast<unsigned char>(c)); });
}

void TfmMain::btnSymbolClick() {
  if (!fmSymbol) {
    fmSymbol = new TfmSymbol(this);
    // A symbol is typed through the editor's character path: the length limit, undo and the
    // replacement of a selection apply.
    connect(fmSymbol, &TfmSymbol::SymbolChosen, this,
            [this](unsigned char code) { pnlEdit->Editor().Char(code); });
    FAppMessage->SetSymbolPicker(fmSymbol, fmSymbol);
  }
  // The editor gets the focus both before the box runs and after it closes, so typing goes on
  // there however the box was left.
  pnlEdit->setFocus();
  fmSymbol->exec();
  pnlEdit->setFocus();
}

// --- File commands ---

void TfmMain::mniNewClick() { FDoc->New(); }

bool TfmMain::mniSaveClick() { return FDoc->Save(); }

bool TfmMain::mniSaveAsClick() { return FDoc->SaveAs(); }

void TfmMain::mniLoadClick() { FDoc->Load(); }

void TfmMain::OpenRecent(const QString& path) {
  // A missing file ends here: its entry is removed first, then the menu is rebuilt from the
  // shortened list, and the open document stays as it is.
  if (!QFileInfo::exists(path)) {
    Prompts().MessageBox(tr("\"%1\" is no longer there; it is taken off the recent files.")
                             .arg(QDir::toNativeSeparators(path)),
                         QString::fromLatin1(ProductName), TMsgButtons::Ok, TMsgIcon::Warning);
    FRecent.Remove(path);
    UpdateRecentMenu();
    return;
  }
  FDoc->Open(path);
}

void TfmMain::OpenFile(const QString& path) { FDoc->Open(path); }

void TfmMain::OpenNativeFile(const std::string& path) { FDoc->OpenNativePath(path); }

void TfmMain::dragEnterEvent(QDragEnterEvent* event) {
  // While playing, the File menu is out of reach, and so is a load by drop.
  if (mnuFile->menuAction()->isEnabled() && DroppedScript(event->mimeData()))
    event->acceptProposedAction();
}

void TfmMain::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = DroppedScript(event->mimeData());
  // The menu state is tested again at the drop, since it may have changed after the drag entered.
  // The queued call below takes its own copy of the path, because this local is gone by the time
  // it runs.
  if (!path || !mnuFile->menuAction()->isEnabled()) return;
  event->acceptProposedAction();
  // The questions Load may ask must not run inside the drop: the program the file came from
  // would wait for the end of the drag until they are answered.
  QMetaObject::invokeMethod(
      this, [this, file = *path] { OpenFile(file); }, Qt::QueuedConnection);
}

void TfmMain::mniExitClick() { close(); }

void TfmMain::mniExportGifClick() {
  const TFrameList& cfgs = FDoc->Frames();
  if (cfgs.Empty() || pnlAnim->Playing()) return;
  const TFrameCommands& cmd = Grid->Commands();
  const TFrameRange range = PlayedFrames(cmd.Top(), cmd.Bottom(), cfgs.CfgCount());
  const QString fileName = FDoc->FileName();
  // A document without a file suggests no name. Otherwise only the last suffix is replaced:
  // "logo.v2.cfg" gives "logo.v2.gif".
  const QString name = fileName.isEmpty()
                           ? QString()
                           : QFileInfo(fileName).completeBaseName() + QStringLiteral(".gif");
  GifExport->Export(Prompts(), cfgs.ToVector(), range, name, FDoc->NativePath());
}

// --- Options and Help ---

void TfmMain::mniGameFPSClick() {
  if (!fmFPS) fmFPS = new TfmFPS(this);
  // The kept box is filled from the document at every opening, so a rate typed and then cancelled
  // does not come back.
  fmFPS->SetGameFPS(FDoc->GameFPS());
  if (Prompts().ExecDialog(*fmFPS) != QDialog::Accepted) return;
  FDoc->SetGameFPS(fmFPS->GameFPS());
  // The script's last line holds the rate.
  ConsoleBuffer->Refresh();
}

void TfmMain::mniGameFolderClick() { FDoc->AskGameFolder(); }

void TfmMain::mniAboutClick() {
  TfmAbout fmAbout(this);
  Prompts().ExecDialog(fmAbout);
}

void TfmMain::btnAddClick() {
  // The delay passes through CheckValue before it enters the frame, so what is stored is the value
  // that call returns and not the raw number in the field.
  Grid->Add({speDelay->CheckValue(speDelay->Value()), ColToStr(EditText())});
  pnlEdit->Editor().SelectAllAfterAdd();
}

void TfmMain::speDelayKeyDown(int key, Qt::KeyboardModifiers) {
  // Both the main Enter key and the keypad's one add a frame. The handler is called directly,
  // which would bypass a disabled button, hence the test.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && btnAdd->isEnabled()) btnAddClick();
}

void TfmMain::GridDblClick() {
  // Without a frame to take back, the delay field and the editor keep their contents.
  const std::optional<TCfg> frame = Grid->TakeBack();
  if (!frame) return;
  speDelay->SetValue(frame->Delay);
  // No undo snapshot: the editor's previous text is replaced.
  pnlEdit->Editor().LoadName(frame->Name);
}

void TfmMain::mniDelayClick() {
  const TFrameCommands& cmd = Grid->Commands();
  if (!cmd.CanGridAction()) return;
  // The limits and the starting delay are handed over only when the box is first made; later
  // openings reuse that same box. ModifyDelays below reads the limits afresh.
  if (!fmDelay)
    fmDelay = new TfmDelay(speDelay->MinValue(), speDelay->MaxValue(), speDelay->Value(), this);
  const int result = Prompts().ExecDialog(*fmDelay);
  // The box answers with the chosen operation itself, from DelayPlus to DelayEqual. A result
  // outside that range changes nothing.
  if (result < DelayPlus || result > DelayEqual) return;
  const int first = cmd.FirstSelectedFrame();
  const int count = cmd.SelectedFrameCount();
  FDoc->EditDelays(TDelayEdit::ModifyDelay, first, count, [&](TFrameList& cfgs) {
    ModifyDelays(cfgs, first, count, static_cast<TDelayResult>(result), fmDelay->Inputs(),
                 speDelay->MinValue(), speDelay->MaxValue());
    return true;
  });
  FocusChangedFrames();
}

void TfmMain::mniDurationClick() {
  const TFrameCommands& cmd = Grid->Commands();
  if (!cmd.CanGridAction()) return;
  if (!fmDuration) fmDuration = new TfmDuration(this);
  const int first = cmd.FirstSelectedFrame();
  const int count = cmd.SelectedFrameCount();
  // The range depends on the selected frames and their present delays, so it is worked out and set
  // at each opening, even though the box is kept.
  const TDurationField field = DurationField(FDoc->Frames(), first, count, FMinDelay);
  fmDuration->SetField(field.MinValue, field.MaxValue, field.Value);
  if (Prompts().ExecDialog(*fmDuration) != QDialog::Accepted) return;
  // Declared outside the lambda so that the message outlives the edit. The lambda answers false
  // when ScaleDelays reports an error, and the box with that message opens only after EditDelays
  // has returned.
  std::optional<std::string> error;
  FDoc->EditDelays(TDelayEdit::NewDuration, first, count, [&](TFrameList& cfgs) {
    error = ScaleDelays(cfgs, first, count, fmDuration->Duration(), FMinDelay);
    return !error;
  });
  if (error) ShowErrorBox(Prompts(), QString::fromStdString(*error));
  FocusChangedFrames();
}

void TfmMain::mniEffectClick() {
  if (pnlAnim->Playing()) return;
  TfmEffect fmEffect(FMinDelay, this);
  fmEffect.SetPrompts(&Prompts());
  fmEffect.SetPresetsPath(FPresetsPath);
  fmEffect.SetChoice(ReadEffectChoice(FSettings->FilePath()));
  fmEffect.SetSource(EditText());
  const std::string path = FDoc->NativePath();
  // The target index is Bottom() - 1, the same place InsertFrames uses later, so the box works
  // with the position its frames will take. A document without a path goes by "noname.cfg".
  fmEffect.SetTarget({&FDoc->Frames(), Grid->Commands().Bottom() - 1, FDoc->GameFPS(),
                      FDoc->ConsoleLimit(), path.empty() ? std::string("noname.cfg") : path});
  if (Prompts().ExecDialog(fmEffect) != QDialog::Accepted) return;
  // Remembering the choice is a convenience: a settings file that cannot be written is told of
  // when the window closes.
  WriteEffectChoice(FSettings->FilePath(), fmEffect.Choice());
  // All the steps' frames go in as one insert, one step to undo.
  InsertFrames(fmEffect.Frames(), fmEffect.InsertName());
}

void TfmMain::mniColorGradientClick() {
  // The action rests while playing or when the text has no character to colour; testing it here
  // holds a direct call to the same rule.
  if (!mniColorGradient->isEnabled()) return;
  // The palette is the one stored in the settings, which mniEffectClick writes when its box is
  // accepted.
  const TEffectChoice choice = ReadEffectChoice(FSettings->FilePath());
  pnlEdit->Editor().ColorAsGradient(choice.Of(TEffectKind::Gradient).Palette);
  pnlEdit->setFocus(Qt::OtherFocusReason);
}

void TfmMain::InsertFrames(const std::vector<TCfg>& frames, const std::string& effectName) {
  if (frames.empty()) return;
  // Read once, before the insertion, so that both calls below get the same index: with Bottom() at
  // 5 and three frames, they receive 4 and ShowFrames a count of 3.
  const int row = Grid->Commands().Bottom();
  FDoc->InsertEffect(row - 1, frames, effectName);
  Grid->ShowFrames(row - 1, static_cast<int>(frames.size()));
  FocusChangedFrames();
}

void TfmMain::FocusChangedFrames() { Grid->setFocus(Qt::OtherFocusReason); }

void TfmMain::mniCopyScriptClick() {
  const TFrameCommands& cmd = Grid->Commands();
  const TFrameList& cfgs = FDoc->Frames();
  if (cfgs.Empty()) return;
  TFrameList frames;
  // The selected frames are copied when the grid allows an action on them, else the whole list.
  if (cmd.CanGridAction())
    frames.InsertFrames(0, cfgs.CopyFrames(cmd.FirstSelectedFrame(), cmd.SelectedFrameCount()));
  else
    frames = cfgs;
  // The script text is built before setText is called, so a TFileError leaves the clipboard as it
  // was.
  try {
    QGuiApplication::clipboard()->setText(BytesToText(ScriptLines(frames)));
  } catch (const TFileError& error) {
    ShowErrorBox(Prompts(), PathText(error.what()));
  }
}

void TfmMain::mniPasteScriptClick() {
  const int row = Grid->Commands().Bottom();
  const int count = FDoc->PasteScript(row - 1, TextToBytes(QGuiApplication::clipboard()->text()));
  // A count of 0 means no frames came in: the grid's selection and the focus stay put.
  if (count == 0) return;
  Grid->ShowFrames(row - 1, count);
  FocusChangedFrames();
}

void TfmMain::mniUndoFramesClick() {
  // The action's state also covers playing, which the stack's own canUndo() knows nothing of.
  if (mniUndoFrames->isEnabled()) FDoc->UndoStack().undo();
}

void TfmMain::mniRedoFramesClick() {
  if (mniRedoFrames->isEnabled()) FDoc->UndoStack().redo();
}

}  // namespace gq
