#include <QApplication>

#include "model/Constants.h"
#include "ui/uMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // No display name: Qt would append it to every caption, and the captions are given exactly.
  QApplication::setApplicationName(QString::fromLatin1(gq::ProductName));
  QApplication::setApplicationVersion(QString::fromLatin1(gq::ProductVersion));
  gq::TfmMain fmMain;
  fmMain.show();
  return app.exec();
}
