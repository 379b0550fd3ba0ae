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

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& picture,
                        const QString& hint, int x) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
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

TPreviewStrip::TPreviewStrip(TFrameGrid& grid, QWidget* parent) : QFrame(parent), FGrid(grid) {
  setFixedHeight(22);
  imgPreview = new TNamePreview(this);
  imgPreview->setObjectName(QStringLiteral("imgPreview"));
  imgPreview->setGeometry(3, 0, PreviewWidth, PreviewHeight);
  btnPlay = MakeButton(this, "btnPlay", QStringLiteral("play"), QStringLiteral("Play"), 348);
  btnStop = MakeButton(this, "btnStop", QStringLiteral("stop"), QStringLiteral("Stop"), 369);
  btnLoop = MakeButton(this, "btnLoop", QStringLiteral("loop"), QStringLiteral("Loop"), 390);
  btnPlay->setEnabled(false);
  btnStop->setEnabled(false);
  btnLoop->setCheckable(true);
  btnLoop->setChecked(true);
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
  emit PlayStarted();
  btnStop->setEnabled(true);
  btnPlay->setEnabled(false);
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
