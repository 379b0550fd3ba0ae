#pragma once

class QWidget;

namespace gq {

// Centres a window or box on the free area of its screen, whatever window opened it.
void CenterOnScreen(QWidget& window);

}  // namespace gq
