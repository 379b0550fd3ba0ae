#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "model/Constants.h"
#include "model/FrameList.h"
#include "model/effects/Effects.h"

class QLabel;

namespace gq {

class TFrameGrid;
class TPreviewStrip;

// The script the frames of the box will join: the window's frames, where they go in, and what
// the script's size is measured against.
struct TEffectTarget {
  const TFrameList* Frames = nullptr;  // none: the box says nothing of the script
  int Index = 0;
  int GameFPS = DefaultGameFPS;
  std::uint64_t Buffer = 0;  // the console's buffer; 0 for none
  std::string Path;          // the script's file, for the names of its parts
};

// What the Effect box's steps make: their frames played as the window's preview strip plays
// (it is one, over frames only the box sees), their count, length and longest name, what they
// add to the script, and the warning or error the steps gave.
class TEffectPreview : public QWidget {
  Q_OBJECT

 public:
  explicit TEffectPreview(QWidget* parent = nullptr);

  // Shows the result, and plays its frames from the start when `play`.
  void Show(const TEffectResult& result, bool play);
  void ShowScriptSize(const TEffectResult& result, const TEffectTarget& target);
  bool Playing() const;
  void Play();
  void Stop();

 private:
  TPreviewStrip* pnlAnim = nullptr;
  QLabel* lblFrames = nullptr;
  QLabel* lblDuration = nullptr;
  QLabel* lblLongest = nullptr;
  QLabel* lblScript = nullptr;
  QLabel* lblError = nullptr;
  QLabel* lblWarning = nullptr;
  // The frames the preview plays, behind a grid that is never shown.
  TFrameList FPreviewFrames;
  TFrameGrid* FPreviewGrid = nullptr;
};

}  // namespace gq
