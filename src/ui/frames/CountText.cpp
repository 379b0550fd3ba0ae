/*
 * Turns millisecond and byte counts into short label text. The values are rounded in whole-number
 * arithmetic to tenths first and split into units afterwards, so a carry moves into the next unit.
 * Tenths writes the number with the locale's decimal sign, and the translated patterns supply the
 * units.
 */
#include "ui/frames/CountText.h"

#include <QCoreApplication>
#include <iterator>

#include "ui/widgets/TextLocale.h"

namespace gq {

namespace {

// A whole part, padded with zeros to `width` digits, and its tenth.
QString Tenths(long long whole, long long tenth, int width) {
  return QStringLiteral("%1").arg(whole, width, 10, QLatin1Char('0')) +
         TextLocale().decimalPoint() + QString::number(tenth);
}

}  // namespace

QString DurationText(std::int64_t ms) {
  // The sign is set apart so that rounding works on the magnitude: -1,250 ms reads "-1.3 s", as
  // 1,250 ms reads "1.3 s".
  if (ms < 0) return QStringLiteral("-") + DurationText(-ms);
  if (ms < 1000) return QCoreApplication::translate("gq::CountText", "%1 ms").arg(ms);
  const long long tenths = (ms + 50) / 100;
  const long long seconds = tenths / 10, tenth = tenths % 10;
  if (seconds < 60)
    return QCoreApplication::translate("gq::CountText", "%1 s").arg(Tenths(seconds, tenth, 1));
  const long long minutes = seconds / 60;
  if (minutes < 60)
    return QCoreApplication::translate("gq::CountText", "%1 min %2 s")
        .arg(minutes)
        .arg(Tenths(seconds % 60, tenth, 2));
  return QCoreApplication::translate("gq::CountText", "%1 h %2 min %3 s")
      .arg(minutes / 60)
      .arg(minutes % 60, 2, 10, QLatin1Char('0'))
      .arg(Tenths(seconds % 60, tenth, 2));
}

QString ShortDurationText(std::int64_t ms) {
  if (ms < 3600000) return DurationText(ms);
  // From an hour on, the seconds are dropped, not rounded: 3,719,999 ms is 61 whole minutes and
  // reads "1 h 01 min".
  const long long minutes = ms / 60000;
  return QCoreApplication::translate("gq::CountText", "%1 h %2 min")
      .arg(minutes / 60)
      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString ShortBytesText(std::uint64_t bytes) {
  if (bytes < 1024)
    return QCoreApplication::translate("gq::CountText", "%1 bytes", nullptr, PluralCount(bytes))
        .arg(bytes);
  // The macro marks the patterns for the translation tools and leaves them as they are; the
  // translate call below looks up the chosen one.
  const char* units[] = {
      QT_TRANSLATE_NOOP("gq::CountText", "%1 KB"), QT_TRANSLATE_NOOP("gq::CountText", "%1 MB"),
      QT_TRANSLATE_NOOP("gq::CountText", "%1 GB"), QT_TRANSLATE_NOOP("gq::CountText", "%1 TB")};
  // Tenths of the unit, rounded, and the unit stepped up when they reach 1,024 of it.
  std::uint64_t base = 1024;
  std::size_t unit = 0;
  // The test uses the rounded tenths, so "1024.0 KB" does not appear: 1,048,524 bytes gives 10239
  // tenths and reads "1023.9 KB", while one byte more gives 10240 and moves on to "1.0 MB". The
  // last unit has no successor and may grow past 1,024.
  while (unit + 1 < std::size(units) && (bytes * 10 + base / 2) / base >= 10240) {
    base *= 1024;
    ++unit;
  }
  const std::uint64_t tenths = (bytes * 10 + base / 2) / base;
  return QCoreApplication::translate("gq::CountText", units[unit])
      .arg(Tenths(static_cast<long long>(tenths / 10), static_cast<long long>(tenths % 10), 1));
}

QString BytesText(std::uint64_t bytes) {
  return QCoreApplication::translate("gq::CountText", "%1 bytes", nullptr, PluralCount(bytes))
      .arg(NumberText(bytes));
}

}  // namespace gq
