/*
 * Checks TIniFile's edits and lookups on text in memory, the numbers ParseIniInt accepts, and
 * ReadIniFile's size limit on real files. The write tests compare the whole text after the edits,
 * so a change to any byte outside the written lines fails them. The lookup tests mix reads with
 * edits, copies and moves of one object, since an answer must follow the lines that object holds
 * now.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "settings/IniFileRead.h"
#include "support/SystemText.h"

using namespace gq;

namespace {

struct TWriteCase {
  const char* Name;
  std::string Before;
  std::string After;
};

// Each case writes Main/GameFPS=64 and then Main/Loop=1. A file with no line end of its own
// takes the system's for new lines (LF below).
const TWriteCase WriteCases[] = {
    {"empty file gets the section and the keys in order", "", "[Main]\nGameFPS=64\nLoop=1\n"},
    {"foreign sections, keys and comments stay",
     "; mine\n[Other]\nx = 1\n\n[Main]\nColour=red\n; note\n\n[Last]\ny=2",
     "; mine\n[Other]\nx = 1\n\n[Main]\nColour=red\n; note\nGameFPS=64\nLoop=1\n\n[Last]\ny=2"},
    {"existing keys are changed in place, whatever their case and blanks",
     "[main]\n  loop = 0\nA=b\ngamefps=125\n", "[main]\nloop=1\nA=b\ngamefps=64\n"},
    {"CR LF line ends are kept and used for new lines", "[Other]\r\nx=1\r\n",
     "[Other]\r\nx=1\r\n[Main]\r\nGameFPS=64\r\nLoop=1\r\n"},
    {"a last line without an end gets one before the new section", "[Other]\nx=1",
     "[Other]\nx=1\n[Main]\nGameFPS=64\nLoop=1\n"},
    {"a last line without an end gets one before a key added to its section", "[Main]\nA=1",
     "[Main]\nA=1\nGameFPS=64\nLoop=1\n"},
    {"a commented-out key is not the key", "[Main]\n;GameFPS=1\n",
     "[Main]\n;GameFPS=1\nGameFPS=64\nLoop=1\n"},
    {"a UTF-8 byte-order mark is no part of the first header and stays",
     "\xEF\xBB\xBF[Main]\r\nGameFPS=125\r\n", "\xEF\xBB\xBF[Main]\r\nGameFPS=64\r\nLoop=1\r\n"},
    {"the first of two sections of the same name is used", "[Main]\nA=1\n[Main]\nGameFPS=3\n",
     "[Main]\nA=1\nGameFPS=64\nLoop=1\n[Main]\nGameFPS=3\n"},
};

TEST(IniFile, WritesChangeOnlyTheirOwnLines) {
  for (const TWriteCase& c : WriteCases) {
    TIniFile ini(c.Before);
    ini.WriteString("Main", "GameFPS", "64");
    // This write must find the section the first one may have just created and put its key after
    // GameFPS, not open a second [Main].
    ini.WriteString("Main", "Loop", "1");
    // Text without any LF has no line end to copy, so its expected result is converted to the
    // system's; "[Other]\nx=1" has one and is compared as it stands.
    const bool newLineEnds = c.Before.find('\n') == std::string::npos;
    EXPECT_EQ(ini.Text(), newLineEnds ? NewFileLines(c.After) : c.After) << c.Name;
  }
}

TEST(IniFile, ReadsTrimmedValuesOfTheRightSection) {
  const TIniFile ini(
      "[Other]\nGameFPS=1\n[ MAIN ]\n; GameFPS=2\nGameFPS =  40 \nPath=\"C:\\a b\\\"\n"
      "Empty=\n");
  // The same key is 1 under [Other] and 2 in a comment, so 40 shows that the header matched
  // despite its blanks and capitals and that the comment was passed over.
  EXPECT_EQ(ini.ReadString("Main", "gamefps"), "40");
  // The outer quotes go, and the backslash before the closing one is plain text, not an escape.
  EXPECT_EQ(ini.ReadString("Main", "Path"), "C:\\a b\\");
  // A key with nothing after "=" is present and empty, which differs from the nullopt of an absent
  // key or section.
  EXPECT_EQ(ini.ReadString("Main", "Empty"), "");
  EXPECT_EQ(ini.ReadString("Main", "Loop"), std::nullopt);
  EXPECT_EQ(ini.ReadString("None", "GameFPS"), std::nullopt);
}

TEST(IniFile, ListsAndErasesWholeSections) {
  TIniFile ini("; mine\r\n[One]\r\na=1\r\n\r\n[Two]\r\nb=2\r\n[one]\r\nc=3\r\n[Three]\r\nd=4");
  // [one] repeats [One] in another case, so the name is listed once, in its first spelling and
  // place.
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"One", "Two", "Three"}));
  // Every section of the name goes, whatever its case; what lies around them stays.
  ini.EraseSection("ONE");
  // The blank line after a=1 belongs to the erased section and goes with it, while the comment
  // above the first header belongs to none and stays.
  EXPECT_EQ(ini.Text(), "; mine\r\n[Two]\r\nb=2\r\n[Three]\r\nd=4");
  ini.EraseSection("Three");
  ini.EraseSection("Absent");
  EXPECT_EQ(ini.Text(), "; mine\r\n[Two]\r\nb=2\r\n");
  ini.WriteString("Four", "e", "5");
  EXPECT_EQ(ini.Text(), "; mine\r\n[Two]\r\nb=2\r\n[Four]\r\ne=5\r\n");
  EXPECT_EQ(TIniFile("no section\n").Sections(), std::vector<std::string>{});
}

TEST(IniFile, LooksUpWhatIsThereAfterEveryChange) {
  TIniFile ini("[A]\nx=1\n[B]\ny=2\n[a]\nz=3\n[B]\ny=9\n");
  EXPECT_EQ(ini.ReadString("b", "Y"), "2");
  // A key added to the first section moves every line after it.
  ini.WriteString("A", "w", "0");
  // The new key moves [B] from the third line to the fourth, so a position kept from the lookup
  // above would now be wrong.
  EXPECT_EQ(ini.ReadString("B", "y"), "2");
  EXPECT_EQ(ini.ReadString("A", "w"), "0");
  EXPECT_EQ(ini.ReadString("A", "z"), std::nullopt);  // the second [a] is not read
  // Copies and moves answer from their own lines.
  TIniFile copy = ini;
  copy.EraseSection("A");
  EXPECT_EQ(copy.ReadString("A", "x"), std::nullopt);
  EXPECT_EQ(copy.ReadString("B", "y"), "2");
  EXPECT_EQ(ini.ReadString("A", "x"), "1");
  TIniFile moved = std::move(copy);
  EXPECT_EQ(moved.ReadString("b", "y"), "2");
  // Assignment gives the moved-from object a value again, and the write to the other one that
  // follows must not show in it.
  copy = moved;
  moved.WriteString("B", "y", "5");
  EXPECT_EQ(copy.ReadString("B", "y"), "2");
  EXPECT_EQ(moved.ReadString("B", "y"), "5");
  EXPECT_EQ(moved.Text(), "[B]\ny=5\n[B]\ny=9\n");
  EXPECT_EQ(moved.Sections(), std::vector<std::string>{"B"});
}

TEST(IniFile, ParsesWholeNumbersAsTheSettingsFileHoldsThem) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"125", 125},
      {"0x40", 64},
      {"0X1f", 31},
      {"-5", -5},
      {"+7", 7},
      {"0", 0},
      {"abc", {}},
      {"", {}},
      {"12abc", {}},
      {"0x", {}},
      {"0xZ", {}},
      {"+-5", {}},
      {"2147483647", 2147483647},
      {"2147483648", {}},
      {"0xFFFFFFFF", -1},
      {"0x100000000", {}},
  };
  // Decimal text must fit an int, so 2147483648 is refused, but hex may fill all 32 bits and is
  // read as their signed value: 0xFFFFFFFF gives -1, and 0x100000000 needs a 33rd bit.
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseIniInt(text), expected) << text;
}

TEST_F(IniFileRead, ReadsARegularFileUpToTheLimit) {
  // An absent file gives an empty result and does not throw.
  EXPECT_FALSE(ReadIniFile(Path("absent.ini")));
  Put("small.ini", "[Main]\r\nLoop=1\r\n");
  const auto ini = ReadIniFile(Path("small.ini"));
  ASSERT_TRUE(ini);
  EXPECT_EQ(ini->Text(), "[Main]\r\nLoop=1\r\n");

  // The limit itself is read; a byte more is refused with a reason, not read at all.
  const std::string big = "[Main]\nLoop=1\n;" + std::string(2 * 1024 * 1024 - 16, 'x') + "\n";
  // The text before the filler takes 15 bytes and the last line end 1, hence the 16 taken off. The
  // checks below mean nothing unless the size is exactly the limit, so a mismatch stops the test
  // here.
  ASSERT_EQ(big.size(), MaxIniFileSize);
  Put("big.ini", big);
  ASSERT_TRUE(ReadIniFile(Path("big.ini")));
  EXPECT_EQ(ReadIniFile(Path("big.ini"))->ReadString("main", "loop"), "1");
  Put("bigger.ini", big + "x");
  EXPECT_EQ(Error(Path("bigger.ini")), "Cannot read \"" + Path("bigger.ini") +
                                           "\": the file is larger than 2 MiB, the most a "
                                           "settings file may take");
}

}  // namespace
