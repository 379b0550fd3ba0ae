#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QVBoxLayout;

namespace gq {

// Sets up a box in the window font, its heading at the top of the column of its rows, which it
// returns for the rest of them.
QVBoxLayout* SetUpHeadedBox(QDialog& box, const QString& title, const QString& heading);

// Fixes the box's size: the system's `size`, or larger when its texts need more room.
void FixHeadedBoxSize(QDialog& box, QSize size);

}  // namespace gq
