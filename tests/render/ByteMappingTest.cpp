/*
 * Checks the conversion between single bytes and UTF-16 characters in both directions, one value
 * at a time and over whole strings.
 */
#include <gtest/gtest.h>

#include "render/ByteMapping.h"

using namespace gq;

TEST(ByteMapping, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const QString text = BytesToText(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(TextToBytes(text), all);
}

TEST(ByteMapping, FollowsTheWesternCodePage) {
  EXPECT_EQ(ByteToChar(0x80), QChar(0x20AC));
  EXPECT_EQ(ByteToChar(0x81), QChar(0x0081));
  EXPECT_EQ(ByteToChar(0x99), QChar(0x2122));
  EXPECT_EQ(ByteToChar(0xE9), QChar(0x00E9));
  EXPECT_EQ(CharToByte(QChar(0x2019)), 0x92);
  EXPECT_EQ(CharToByte(QChar(0x00FF)), 0xFF);
}

TEST(ByteMapping, CharactersOutsideTheMappingBecomeQuestionMarks) {
  // Cyrillic, CJK and an emoji (one character, two UTF-16 units).
  const QString text = QString::fromUtf8(
      "a\xD0\x96"
      "b\xE6\xBC\xA2"
      "c\xF0\x9F\x98\x80"
      "d");
  // The emoji's surrogate pair yields a single question mark, so the text's eight UTF-16 units
  // come back as seven bytes.
  EXPECT_EQ(TextToBytes(text), "a?b?c?d");
}
