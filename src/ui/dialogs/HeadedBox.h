#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QDialog;
class QLabel;

namespace gq {

// Sets up a fixed-size box in the window font with a heading at `headingAt`. The heading is shown
// whole: the box is `size`, or wider when the window font needs more for the heading.
QLabel* SetUpHeadedBox(QDialog& box, const QString& title, const QString& heading, QPoint headingAt,
                       QSize size);

}  // namespace gq
