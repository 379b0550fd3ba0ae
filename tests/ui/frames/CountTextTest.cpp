#include <gtest/gtest.h>

#include "ui/frames/CountText.h"

using namespace gq;

TEST(CountText, DurationsReadAsPlayersReadThem) {
  const struct {
    std::int64_t Ms;
    const char* Text;
  } cases[] = {
      {0, "0 ms"},
      {20, "20 ms"},
      {999, "999 ms"},
      {1000, "1.0 s"},
      {1500, "1.5 s"},
      {1949, "1.9 s"},
      {1950, "2.0 s"},
      {59949, "59.9 s"},
      {59950, "1 min 00.0 s"},  // rounded up to the next minute, never "60.0 s"
      {123400, "2 min 03.4 s"},
      {3599949, "59 min 59.9 s"},
      {3599950, "1 h 00 min 00.0 s"},
      {10000000, "2 h 46 min 40.0 s"},
      {60000LL * 1000000, "16666 h 40 min 00.0 s"},  // a million frames of a minute each
  };
  for (const auto& c : cases) EXPECT_EQ(DurationText(c.Ms), c.Text) << c.Ms;
  // To the minute, from an hour on.
  EXPECT_EQ(ShortDurationText(3599949), "59 min 59.9 s");
  EXPECT_EQ(ShortDurationText(3600000), "1 h 00 min");
  EXPECT_EQ(ShortDurationText(10019999), "2 h 46 min");
}

TEST(CountText, SizesInFewCharacters) {
  const struct {
    std::uint64_t Bytes;
    const char* Text;
  } cases[] = {
      {0, "0 bytes"},         {1023, "1023 bytes"},   {1024, "1.0 KB"}, {16384, "16.0 KB"},
      {1048063, "1023.5 KB"}, {1048525, "1.0 MB"},  // 1023.95 KB rounds to the next unit
      {4133051, "3.9 MB"},    {5ULL << 30, "5.0 GB"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortBytesText(c.Bytes), c.Text) << c.Bytes;
}
