#include "ui/dialogs/HeadedBox.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/WindowFont.h"

namespace gq {

QVBoxLayout* SetUpHeadedBox(QDialog& box, const QString& title, const QString& heading) {
  box.setWindowTitle(title);
  box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  box.setFont(WindowFont());
  auto* column = new QVBoxLayout(&box);
  column->setContentsMargins(8, 6, 8, 6);
  column->addWidget(new QLabel(heading, &box));
  return column;
}

void FixHeadedBoxSize(QDialog& box, QSize size) {
  box.layout()->activate();
  box.setFixedSize(box.layout()->totalSizeHint().expandedTo(size));
  // Placed now, not at the first showing, so that the box reads the same before it is shown.
  box.layout()->setGeometry(box.rect());
}

}  // namespace gq
