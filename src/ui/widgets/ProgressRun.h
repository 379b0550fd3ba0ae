#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include "model/Progress.h"

class QProgressDialog;
class QWidget;

namespace gq {

// Long work on the user-interface thread, followed through its progress callback. Once the work
// has taken more than a moment, the cursor shows busy and the window keeps painting; once it
// takes longer, a progress box with Cancel opens over `window`, which takes no input meanwhile.
// Work that ends at once shows nothing.
class TProgressRun {
  Q_DECLARE_TR_FUNCTIONS(gq::TProgressRun)

 public:
  // `label` says what is being done ("Writing the GIF...").
  TProgressRun(QWidget* window, QString label);
  ~TProgressRun();
  TProgressRun(const TProgressRun&) = delete;
  TProgressRun& operator=(const TProgressRun&) = delete;

  // The callback for the work; it answers false once Cancel was pressed.
  TProgress Callback();
  bool Step(std::int64_t done, std::int64_t total);
  bool Cancelled() const { return FCancelled; }

  // How long the work runs before the box opens, in ms (tests open it at once); returns the
  // delay it replaces.
  static int SetShowDelay(int ms);

 private:
  void Open();

  QPointer<QWidget> FWindow;
  QString FLabel;
  QElapsedTimer FClock;
  qint64 FLastLook = 0;
  bool FBusy = false;
  bool FCancelled = false;
  bool FOpened = false;
  // Owned here, yet a child of the window, which would take it along were it to go first.
  QPointer<QProgressDialog> FDialog;
};

}  // namespace gq
