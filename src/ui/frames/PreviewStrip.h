#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <string>

#include "ui/frames/Playback.h"

class QAction;
class QTimer;
class QToolButton;

namespace gq {

class TFrameGrid;

// The preview image: shows one coloured name on BackColor and keeps it until the next.
class TNamePreview : public QWidget {
  Q_OBJECT

 public:
  explicit TNamePreview(QWidget* parent = nullptr);
  const std::string& Name() const { return FName; }
  void ShowName(std::string name);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string FName;
};

// The preview strip pnlAnim: the preview image and the Play, Stop and Loop buttons, and the
// timer tmrAnim that steps through the frames of the grid, once or in a loop. The buttons are
// Tab stops, where Space presses them; their keys (F5, Shift+F5, Ctrl+L) act in the whole window,
// as their tool tips say, and Space on the grid plays.
class TPreviewStrip : public QFrame {
  Q_OBJECT

 public:
  explicit TPreviewStrip(TFrameGrid& grid, QWidget* parent = nullptr);

  // The Loop button's state, kept in the settings file.
  bool Loop() const;
  void SetLoop(bool loop);
  // Play is offered when there are frames and nothing is playing.
  void SetCanPlay(bool can);
  // Shows a name in the preview image until the next one (empty: nothing).
  void ShowName(std::string name);

  bool Playing() const { return FPlayback.Playing(); }
  // Play began while the grid or the strip had the focus: the keyboard's user, whom the end of
  // playback gives the grid back to.
  bool StartedFromKeys() const { return FStartedFromKeys; }
  int PlayRow() const { return FPlayback.PlayRow(); }
  // The wait that the last tick asked for; the timer runs for it less the time already spent.
  int Interval() const { return FInterval; }

  void btnPlayClick();
  void tmrAnimTimer();
  void btnStopClick();

 signals:
  // Play began: the rest of the window is to be disabled.
  void PlayStarted();
  // Playback ended: the window is to be enabled again and the name editor focused.
  void PlayStopped();
  // Frame `frame` of the list is shown now.
  void FrameShown(int frame);

 private:
  TNamePreview* imgPreview;
  QToolButton* btnPlay;
  QToolButton* btnStop;
  QToolButton* btnLoop;
  QAction* actPlay;
  QAction* actStop;
  QAction* actLoop;
  QTimer* tmrAnim;

  TFrameGrid& FGrid;
  TPlayback FPlayback;
  bool FCanPlay = false;
  bool FStartedFromKeys = false;
  // Ticks are scheduled against a running timeline, so the time a tick spends drawing, or the
  // lateness of the timer, is taken off the next wait instead of adding up over the animation.
  QElapsedTimer FClock;
  qint64 FDueNs = -1;
  int FInterval = 0;
};

}  // namespace gq
