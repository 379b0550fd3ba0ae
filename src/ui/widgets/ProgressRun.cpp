#include "ui/widgets/ProgressRun.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>
#include <utility>

#include "model/Constants.h"

namespace gq {

namespace {

int ShowDelay = 500;
// Handling the window's events costs; a few dozen times a second keeps it painted.
constexpr qint64 LookInterval = 40;

}  // namespace

int TProgressRun::SetShowDelay(int ms) { return std::exchange(ShowDelay, std::max(0, ms)); }

TProgressRun::TProgressRun(QWidget* window, QString label)
    : FWindow(window), FLabel(std::move(label)) {
  FClock.start();
}

TProgressRun::~TProgressRun() {
  delete FDialog.data();
  if (FBusy) QApplication::restoreOverrideCursor();
}

TProgress TProgressRun::Callback() {
  return [this](std::int64_t done, std::int64_t total) { return Step(done, total); };
}

bool TProgressRun::Step(std::int64_t done, std::int64_t total) {
  if (FCancelled) return false;
  const qint64 now = FClock.elapsed();
  const qint64 wait = FOpened ? LookInterval : std::min<qint64>(LookInterval, ShowDelay);
  if (now - FLastLook < wait) return true;
  FLastLook = now;
  if (!FBusy) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
    FBusy = true;
  }
  if (!FOpened && now >= ShowDelay) Open();
  if (FOpened) {
    if (FDialog) {
      FDialog->setValue(
          total > 0 ? static_cast<int>(std::clamp<std::int64_t>(done, 0, total) * 1000 / total)
                    : 0);
      QCoreApplication::processEvents();
    }
    // A box gone with its window stops the work as Cancel does.
    FCancelled = !FDialog || FDialog->wasCanceled();
  } else {
    // Before the box blocks the window, a click there would reach it in the middle of the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  return !FCancelled;
}

void TProgressRun::Open() {
  FOpened = true;
  FDialog = new QProgressDialog(FLabel, tr("Cancel"), 0, 1000, FWindow);
  FDialog->setObjectName(QStringLiteral("fmProgress"));
  FDialog->setWindowTitle(QString::fromLatin1(ProductName));
  FDialog->setWindowModality(Qt::WindowModal);
  FDialog->setMinimumDuration(0);
  FDialog->setAutoClose(false);
  FDialog->setAutoReset(false);
  FDialog->show();
}

}  // namespace gq
