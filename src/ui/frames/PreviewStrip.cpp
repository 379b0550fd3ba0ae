#include "ui/frames/PreviewStrip.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "model/Constants.h"
#include "render/DrawName.h"
#include "render/NameFont.h"
#include "render/PreviewImage.h"
#include "ui/frames/FrameGrid.h"

namespace gq {

namespace {

QIcon Picture(const QString& name) {
  QIcon icon;
  icon.addFile(QStringLiteral(":/preview/%1.png").arg(name), {}, QIcon::Normal);
  icon.addFile(QStringLiteral(":/preview/%1-disabled.png").arg(name), {}, QIcon::Disabled);
  return icon;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& picture) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(Picture(picture));
  button->setAutoRaise(true);
  // Reached with Tab, not taken by a click: the focus stays where the user works.
  button->setFocusPolicy(Qt::TabFocus);
  button->setFixedSize(20, 20);
  return button;
}

// A window-wide key for a button of the strip, named in its tool tip.
QAction* ButtonKey(QToolButton* button, const QString& hint, const QKeySequence& key) {
  auto* action = new QAction(hint, button->parentWidget());
  action->setShortcut(key);
  button->parentWidget()->addAction(action);
  button->setToolTip(QStringLiteral("%1 (%2)").arg(hint, key.toString(QKeySequence::NativeText)));
  return action;
}

}  // namespace

TNamePreview::TNamePreview(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TNamePreview::ShowName(std::string name) {
  FName = std::move(name);
  update();
}

void TNamePreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawPreview(painter, rect(), NameFont(), FName);
}

TPreviewStrip::TPreviewStrip(TFrameGrid& grid, QWidget* parent) : QFrame(parent), FGrid(grid) {
  setFixedHeight(22);
  imgPreview = new TNamePreview(this);
  imgPreview->setObjectName(QStringLiteral("imgPreview"));
  imgPreview->setFixedSize(PreviewWidth, PreviewHeight);
  btnPlay = MakeButton(this, "btnPlay", QStringLiteral("play"));
  btnStop = MakeButton(this, "btnStop", QStringLiteral("stop"));
  btnLoop = MakeButton(this, "btnLoop", QStringLiteral("loop"));
  // The image keeps its size at the left, as the game shows a name; the buttons keep to the right.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(3, 0, 2, 0);
  row->setSpacing(1);
  row->addWidget(imgPreview, 0, Qt::AlignTop);
  row->addStretch(1);
  row->addSpacing(3);
  for (QToolButton* button : {btnPlay, btnStop, btnLoop}) row->addWidget(button);
  btnPlay->setEnabled(false);
  btnStop->setEnabled(false);
  btnLoop->setCheckable(true);
  btnLoop->setChecked(true);

  actPlay = ButtonKey(btnPlay, tr("Play"), QKeySequence(Qt::Key_F5));
  actStop = ButtonKey(btnStop, tr("Stop"), QKeySequence(Qt::SHIFT | Qt::Key_F5));
  actLoop = ButtonKey(btnLoop, tr("Loop"), QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(actPlay, &QAction::triggered, btnPlay, &QToolButton::click);
  connect(actStop, &QAction::triggered, btnStop, &QToolButton::click);
  connect(actLoop, &QAction::triggered, btnLoop, &QToolButton::click);
  // Space plays from the grid; once playing, the focus is on Stop, where Space stops.
  auto* space = new QAction(&FGrid);
  space->setShortcut(Qt::Key_Space);
  space->setShortcutContext(Qt::WidgetShortcut);
  FGrid.addAction(space);
  connect(space, &QAction::triggered, btnPlay, &QToolButton::click);

  tmrAnim = new QTimer(this);
  tmrAnim->setObjectName(QStringLiteral("tmrAnim"));
  tmrAnim->setTimerType(Qt::PreciseTimer);
  tmrAnim->setSingleShot(true);
  connect(btnPlay, &QToolButton::clicked, this, &TPreviewStrip::btnPlayClick);
  connect(btnStop, &QToolButton::clicked, this, &TPreviewStrip::btnStopClick);
  connect(tmrAnim, &QTimer::timeout, this, &TPreviewStrip::tmrAnimTimer);
  FClock.start();
}

void TPreviewStrip::btnPlayClick() {
  if (FGrid.Commands().Frames().Empty()) return;
  const QWidget* focus = QApplication::focusWidget();
  FStartedFromKeys = focus && (focus == &FGrid || isAncestorOf(focus));
  emit PlayStarted();
  btnStop->setEnabled(true);
  btnPlay->setEnabled(false);
  if (FStartedFromKeys) btnStop->setFocus(Qt::TabFocusReason);
  FPlayback.Start(FGrid.Commands().Top(), FGrid.Commands().RowCount());
  FDueNs = -1;
  tmrAnimTimer();
}

void TPreviewStrip::tmrAnimTimer() {
  tmrAnim->stop();
  if (!FPlayback.Playing()) return;
  const qint64 now = FClock.nsecsElapsed();
  const TFrameCommands& cmd = FGrid.Commands();
  // Every control that could change the frames is disabled while playing; should the list still
  // have shrunk under the preview, playback ends rather than read past it.
  if (FPlayback.PlayRow() < 1 || FPlayback.PlayRow() > cmd.Frames().CfgCount()) {
    btnStopClick();
    return;
  }
  const TPlayStep step =
      FPlayback.Tick(cmd.Frames(), cmd.Top(), cmd.Bottom(), cmd.RowCount(), btnLoop->isChecked());
  FInterval = step.Interval;
  imgPreview->ShowName(std::string(cmd.Frames().Name(step.Frame)));
  imgPreview->repaint();
  emit FrameShown(step.Frame);
  if (step.Next == TPlayNext::Stop) {
    btnStopClick();
    return;
  }
  if (step.Next == TPlayNext::Hold) return;

  const qint64 intervalNs = std::max(0, step.Interval) * qint64{1000000};
  // On time or a little late: keep to the timeline. Early (a tick run by hand) or far behind
  // (the machine stalled): start a new timeline from now.
  const qint64 late = FDueNs < 0 ? -1 : now - FDueNs;
  if (late >= 0 && late < intervalNs) {
    FDueNs += intervalNs;
  } else {
    FDueNs = now + intervalNs;
  }
  const qint64 waitNs = std::max<qint64>(0, FDueNs - FClock.nsecsElapsed());
  tmrAnim->start(static_cast<int>((waitNs + 500000) / 1000000));
}

void TPreviewStrip::btnStopClick() {
  tmrAnim->stop();
  FPlayback.Stop();
  btnStop->setEnabled(false);
  btnPlay->setEnabled(FCanPlay);
  emit PlayStopped();
}

bool TPreviewStrip::Loop() const { return btnLoop->isChecked(); }

void TPreviewStrip::SetLoop(bool loop) { btnLoop->setChecked(loop); }

void TPreviewStrip::ShowName(std::string name) { imgPreview->ShowName(std::move(name)); }

void TPreviewStrip::SetCanPlay(bool can) {
  FCanPlay = can;
  btnPlay->setEnabled(can && !Playing());
}

}  // namespace gq
