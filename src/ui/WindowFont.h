#pragma once

#include <QFont>

namespace gq {

// The font of the program's windows and boxes: the classic 11-pixel dialog face, or a condensed
// sans face of about its width, so that the texts fit the places the layout gives them. Set on
// every top-level window, since Qt does not pass a parent's font on to the windows it owns.
QFont WindowFont();

}  // namespace gq
