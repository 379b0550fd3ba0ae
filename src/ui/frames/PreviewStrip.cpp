#include "ui/frames/PreviewStrip.h"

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

QToolButton* MakeButton(QWidget* parent, const QString& picture, const QString& hint, int x) {
  auto* button = new QToolButton(parent);
  button->setIcon(Picture(picture));
  button->setToolTip(hint);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(x, 1, 20, 20);
  return button;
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

TPreviewStrip::TPreviewStrip(TFrameGrid& grid, QWidget* parent) : QFrame(parent), Grid(grid) {
  setFixedHeight(22);
  imgPreview = new TNamePreview(this);
  imgPreview->setGeometry(3, 0, PreviewWidth, PreviewHeight);
  btnPlay = MakeButton(this, QStringLiteral("play"), QStringLiteral("Play"), 348);
  btnStop = MakeButton(this, QStringLiteral("stop"), QStringLiteral("Stop"), 369);
  btnLoop = MakeButton(this, QStringLiteral("loop"), QStringLiteral("Loop"), 390);
  btnPlay->setEnabled(false);
  btnStop->setEnabled(false);
  btnLoop->setCheckable(true);
  btnLoop->setChecked(true);
  tmrAnim = new QTimer(this);
  tmrAnim->setTimerType(Qt::PreciseTimer);
  tmrAnim->setSingleShot(true);
  connect(btnPlay, &QToolButton::clicked, this, &TPreviewStrip::btnPlayClick);
  connect(btnStop, &QToolButton::clicked, this, &TPreviewStrip::btnStopClick);
  connect(tmrAnim, &QTimer::timeout, this, &TPreviewStrip::tmrAnimTimer);
  Clock.start();
}

void TPreviewStrip::btnPlayClick() {
  if (Grid.Commands().Frames().Empty()) return;
  emit PlayStarted();
  btnStop->setEnabled(true);
  btnPlay->setEnabled(false);
  FPlayback.Start(Grid.Commands().Top(), Grid.Commands().RowCount());
  DueNs = -1;
  tmrAnimTimer();
}

void TPreviewStrip::tmrAnimTimer() {
  tmrAnim->stop();
  if (!FPlayback.Playing()) return;
  const qint64 now = Clock.nsecsElapsed();
  const TFrameCommands& cmd = Grid.Commands();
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
  if (step.Next == TPlayNext::Stop) {
    btnStopClick();
    return;
  }
  if (step.Next == TPlayNext::Hold) return;

  const qint64 intervalNs = std::max(0, step.Interval) * qint64{1000000};
  // On time or a little late: keep to the timeline. Early (a tick run by hand) or far behind
  // (the machine stalled): start a new timeline from now.
  const qint64 late = DueNs < 0 ? -1 : now - DueNs;
  if (late >= 0 && late < intervalNs) {
    DueNs += intervalNs;
  } else {
    DueNs = now + intervalNs;
  }
  const qint64 waitNs = std::max<qint64>(0, DueNs - Clock.nsecsElapsed());
  tmrAnim->start(static_cast<int>((waitNs + 500000) / 1000000));
}

void TPreviewStrip::btnStopClick() {
  tmrAnim->stop();
  FPlayback.Stop();
  btnStop->setEnabled(false);
  btnPlay->setEnabled(true);
  emit PlayStopped();
}

}  // namespace gq
