#pragma once

#include <QMainWindow>

namespace gq {

// The main window: owns the document and the editor and wires the commands to them.
class TfmMain : public QMainWindow {
  Q_OBJECT

public:
  explicit TfmMain(QWidget* parent = nullptr);
};

}  // namespace gq
