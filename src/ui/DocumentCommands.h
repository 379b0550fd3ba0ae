#pragma once

// The undo steps of the document. Each holds only what is out of the document while it stands:
// the frames it took out (or has yet to put in), or the other delays of the rows it changed.

#include <QCoreApplication>
#include <QString>
#include <QUndoCommand>
#include <cstdint>
#include <vector>

#include "model/FrameList.h"
#include "ui/frames/FrameStore.h"

namespace gq {

class TDocument;

// "1 frame", "12 frames".
QString FramesText(int count);
// The step's name as the Edit menu shows it after "Undo ": "Delete 12 frames", "Add frame".
QString FrameEditText(TFrameEdit edit, int count);

// Takes frames out at one place and puts others in: Add, Take back, Delete, Cut, Paste and an
// effect's frames. A frame taken back into the editor and added again is one step, named Add.
class TReplaceFramesCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(gq::TReplaceFramesCommand)

 public:
  TReplaceFramesCommand(TDocument& doc, const QString& text, TFrameEdit edit, int index, int count,
                        TFrameList frames);

  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;
  void redo() override;
  void undo() override;

 private:
  // Swaps OutCount frames of the document at Index for Held; done twice, it is undone.
  struct TStep {
    int Index;
    int OutCount;
    TFrameList Held;
    bool AsOne;  // a single frame, grown into the capacity as Add grows it
  };
  void Toggle(TStep& step);

  TDocument& Doc;
  TFrameEdit Edit;
  std::vector<TStep> Steps;
  bool FDone = false;
};

// New delays of frames First .. First + count - 1, made by the dialog before the step is pushed.
class TDelaysCommand : public QUndoCommand {
 public:
  TDelaysCommand(TDocument& doc, const QString& text, int first,
                 std::vector<std::int32_t> oldDelays);

  void redo() override;
  void undo() override;

 private:
  void Swap();

  TDocument& Doc;
  int First;
  std::vector<std::int32_t> Other;
  bool FDone = false;
};

}  // namespace gq
