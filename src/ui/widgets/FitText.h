#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace gq {

// The first of `texts`, longest form first, that fits in `room` pixels; else the last cut short
// with an ellipsis. For labels that share a band of fixed width with other controls.
inline QString FitText(const QFontMetrics& metrics, const QStringList& texts, int room) {
  for (const QString& text : texts)
    if (metrics.horizontalAdvance(text) <= room) return text;
  return texts.isEmpty() ? QString() : metrics.elidedText(texts.last(), Qt::ElideRight, room);
}

}  // namespace gq
