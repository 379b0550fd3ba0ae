#include "ui/DocumentCommands.h"

#include "ui/Document.h"

namespace gq {

namespace {

// Qt merges only steps of one id; an Add asks to join the take-back before it.
constexpr int TakeBackAddId = 1;

// A step's text with, after a line break, the Edit menu's form of it, where a '&' (an effect's
// name) must be doubled to show rather than mark the menu's key.
QString StepText(const QString& text) {
  if (!text.contains(QLatin1Char('&'))) return text;
  return text + QLatin1Char('\n') + QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

QString FramesText(int count) {
  return count == 1 ? TReplaceFramesCommand::tr("1 frame")
                    : TReplaceFramesCommand::tr("%n frames", nullptr, count);
}

QString FrameEditText(TFrameEdit edit, int count) {
  switch (edit) {
    case TFrameEdit::Add:
      return TReplaceFramesCommand::tr("Add frame");
    case TFrameEdit::TakeBack:
      return TReplaceFramesCommand::tr("Take back frame");
    case TFrameEdit::Delete:
      return TReplaceFramesCommand::tr("Delete %1").arg(FramesText(count));
    case TFrameEdit::Cut:
      return TReplaceFramesCommand::tr("Cut %1").arg(FramesText(count));
    case TFrameEdit::Paste:
      return TReplaceFramesCommand::tr("Paste %1").arg(FramesText(count));
  }
  return {};
}

TReplaceFramesCommand::TReplaceFramesCommand(TDocument& doc, const QString& text, TFrameEdit edit,
                                             int index, int count, TFrameList frames)
    : QUndoCommand(StepText(text)), Doc(doc), Edit(edit) {
  const bool asOne = edit == TFrameEdit::Add || edit == TFrameEdit::TakeBack;
  Steps.push_back({index, count, std::move(frames), asOne});
}

int TReplaceFramesCommand::id() const {
  return Edit == TFrameEdit::TakeBack || Edit == TFrameEdit::Add ? TakeBackAddId : -1;
}

bool TReplaceFramesCommand::mergeWith(const QUndoCommand* other) {
  const auto* add = dynamic_cast<const TReplaceFramesCommand*>(other);
  if (Edit != TFrameEdit::TakeBack || Steps.size() != 1 || !add || add->Edit != TFrameEdit::Add)
    return false;
  // Done, the Add holds nothing: its frame is in the document.
  const TStep& step = add->Steps.front();
  Steps.push_back({step.Index, step.OutCount, {}, true});
  Edit = TFrameEdit::Add;
  setText(StepText(add->text()));
  return true;
}

void TReplaceFramesCommand::Toggle(TStep& step) {
  const int in = step.Held.CfgCount();
  step.Held = Doc.SpliceFrames(step.Index, step.OutCount, std::move(step.Held), step.AsOne);
  step.OutCount = in;
}

void TReplaceFramesCommand::redo() {
  for (TStep& step : Steps) Toggle(step);
  // The command that made the step chooses the selection itself the first time.
  if (FDone) emit Doc.FramesShown(Steps.back().Index, Steps.back().OutCount);
  FDone = true;
}

void TReplaceFramesCommand::undo() {
  for (auto step = Steps.rbegin(); step != Steps.rend(); ++step) Toggle(*step);
  emit Doc.FramesShown(Steps.front().Index, Steps.front().OutCount);
}

TDelaysCommand::TDelaysCommand(TDocument& doc, const QString& text, int first,
                               std::vector<std::int32_t> oldDelays)
    : QUndoCommand(StepText(text)), Doc(doc), First(first), Other(std::move(oldDelays)) {}

void TDelaysCommand::Swap() {
  Doc.SwapDelays(First, Other);
  emit Doc.FramesShown(First, static_cast<int>(Other.size()));
}

void TDelaysCommand::redo() {
  // The new delays are already in place when the step is pushed.
  if (!FDone) {
    FDone = true;
    emit Doc.FramesChanged(First, static_cast<int>(Other.size()));
    return;
  }
  Swap();
}

void TDelaysCommand::undo() { Swap(); }

}  // namespace gq
