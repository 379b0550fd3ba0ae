#include "ui/frames/CountText.h"

#include <cstdio>
#include <iterator>

namespace gq {

namespace {

std::string Format(const char* format, long long a, long long b = 0, long long c = 0,
                   long long d = 0) {
  char text[96];
  std::snprintf(text, sizeof text, format, a, b, c, d);
  return text;
}

}  // namespace

std::string DurationText(std::int64_t ms) {
  if (ms < 0) return "-" + DurationText(-ms);
  if (ms < 1000) return Format("%lld ms", ms);
  const long long tenths = (ms + 50) / 100;
  const long long seconds = tenths / 10, tenth = tenths % 10;
  if (seconds < 60) return Format("%lld.%lld s", seconds, tenth);
  const long long minutes = seconds / 60;
  if (minutes < 60) return Format("%lld min %02lld.%lld s", minutes, seconds % 60, tenth);
  return Format("%lld h %02lld min %02lld.%lld s", minutes / 60, minutes % 60, seconds % 60, tenth);
}

std::string ShortDurationText(std::int64_t ms) {
  if (ms < 3600000) return DurationText(ms);
  const long long minutes = ms / 60000;
  return Format("%lld h %02lld min", minutes / 60, minutes % 60);
}

std::string ShortBytesText(std::uint64_t bytes) {
  if (bytes < 1024) return Format("%lld bytes", static_cast<long long>(bytes));
  const char* units[] = {"KB", "MB", "GB", "TB"};
  // Tenths of the unit, rounded, and the unit stepped up when they reach 1,024 of it.
  std::uint64_t base = 1024;
  std::size_t unit = 0;
  while (unit + 1 < std::size(units) && (bytes * 10 + base / 2) / base >= 10240) {
    base *= 1024;
    ++unit;
  }
  const std::uint64_t tenths = (bytes * 10 + base / 2) / base;
  return Format("%lld.%lld ", static_cast<long long>(tenths / 10),
                static_cast<long long>(tenths % 10)) +
         units[unit];
}

}  // namespace gq
