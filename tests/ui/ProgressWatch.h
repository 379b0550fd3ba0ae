#pragma once

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "ui/widgets/ProgressRun.h"

namespace gq {

// Progress boxes open as soon as long work starts, for the life of this object.
struct TProgressAtOnce {
  TProgressAtOnce() : Before(TProgressRun::SetShowDelay(0)) {}
  ~TProgressAtOnce() { TProgressRun::SetShowDelay(Before); }
  int Before;
};

// What a progress box showed while long work ran, and what the window went through meanwhile.
struct TSeenProgress {
  int Looks = 0;
  QString Label;
  bool WindowModal = false;
  bool OverWindow = false;
  bool Busy = false;
  int WindowPaints = 0;
};

// Watches for the progress box over `window`, from inside the work's own event handling, and
// presses its Cancel when `cancel`; asks `painted` (a widget of the window) to repaint at every
// look, and counts its paints while the box is open.
class TProgressWatch : public QObject {
 public:
  TProgressWatch(QWidget& window, QWidget& painted, bool cancel)
      : Window(window), Painted(painted), Cancel(cancel) {
    Painted.installEventFilter(this);
    Timer.callOnTimeout([this] { Look(); });
    Timer.start(0);
  }
  TSeenProgress Seen;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && Window.findChild<QProgressDialog*>()) ++Seen.WindowPaints;
    return false;
  }

 private:
  void Look() {
    auto* box = Window.findChild<QProgressDialog*>();
    if (!box || !box->isVisible()) return;
    ++Seen.Looks;
    Seen.Label = box->labelText();
    Seen.WindowModal = box->windowModality() == Qt::WindowModal;
    Seen.OverWindow = box->parentWidget() == &Window;
    Seen.Busy =
        QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    Painted.update();
    if (Cancel) box->findChild<QPushButton*>()->click();
  }

  QWidget& Window;
  QWidget& Painted;
  bool Cancel;
  QTimer Timer;
};

}  // namespace gq
