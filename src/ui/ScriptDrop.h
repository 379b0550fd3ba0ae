#pragma once

#include <QString>
#include <optional>

class QMimeData;

namespace gq {

// The script a drag carries, when it is one the window can load: exactly one local file whose
// name ends in ".cfg" (any letter case). Folders, several files and remote places are refused
// before the drop, so the pointer shows that nothing will happen.
std::optional<QString> DroppedScript(const QMimeData* data);

}  // namespace gq
