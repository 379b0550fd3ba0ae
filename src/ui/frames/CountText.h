#pragma once

// Durations and sizes as players read them, for the window's labels: the exact numbers stay in
// the grid, the scripts and the tool tips. The units are in the window's language and the numbers
// as its locale writes them (TextLocale); the forms below are the English ones.

#include <QString>
#include <cstdint>

namespace gq {

// "750 ms" below a second, then tenths of a second: "1.5 s", "2 min 03.4 s", "1 h 02 min 03.4 s".
// Rounded to the nearest tenth, so that 59,960 ms reads "1 min 00.0 s", never "60.0 s".
QString DurationText(std::int64_t ms);
// The same to the minute from an hour on, "1 h 02 min", for a label with little room.
QString ShortDurationText(std::int64_t ms);

// A script's size in few characters, for a label with little room: "980 bytes", "16.0 KB",
// "3.9 MB", "1.2 GB" (1 KB = 1,024 bytes, as file managers count them).
QString ShortBytesText(std::uint64_t bytes);
// A size in bytes, grouped: "1,230 bytes".
QString BytesText(std::uint64_t bytes);

}  // namespace gq
