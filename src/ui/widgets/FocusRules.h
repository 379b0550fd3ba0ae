#pragma once

#include <Qt>

namespace gq {

// Whether a focus change is the user moving between controls of a window. Activating another
// window or opening a popup menu takes the focus only for a while: the control has not been left,
// so nothing that belongs to leaving it (validating a field, stopping the caret) may run.
inline bool MovesBetweenControls(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace gq
