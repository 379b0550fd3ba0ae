#include <QApplication>

#include "ui/uMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Glimmerquill"));
  QApplication::setApplicationDisplayName(QStringLiteral("Glimmerquill"));
  gq::TfmMain fmMain;
  fmMain.show();
  return app.exec();
}
