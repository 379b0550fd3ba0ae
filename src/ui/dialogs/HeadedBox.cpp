#include "ui/dialogs/HeadedBox.h"

#include <QDialog>
#include <QLabel>
#include <algorithm>

#include "ui/WindowFont.h"

namespace gq {

QLabel* SetUpHeadedBox(QDialog& box, const QString& title, const QString& heading, QPoint headingAt,
                       QSize size) {
  box.setWindowTitle(title);
  box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  box.setFont(WindowFont());
  auto* label = new QLabel(heading, &box);
  label->move(headingAt);
  label->adjustSize();
  box.setFixedSize(std::max(size.width(), label->x() + label->width() + 8), size.height());
  return label;
}

}  // namespace gq
