#include "ui/uMain.h"

namespace gq {

TfmMain::TfmMain(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Glimmerquill"));
  setFixedSize(412, 334);
}

}  // namespace gq
