/*
 * Checks that editing INI text through TIniFile leaves unrelated lines alone, and that reads and
 * number parsing accept just the forms listed. Each test builds the object from a string, so no
 * disk file is involved, and compares Text() or the returned values. The write cases run from a
 * table; the erase test is one sequence in which each step starts from the text left by the last.
 */
#include <gtest/gtest.h>

#include "support/SystemText.h"
#include "ui/settings/IniFile.h"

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
    ini.WriteString("Main", "Loop", "1");
    // Only a Before without any '\n', here the empty one, leaves the line end open, so its
    // expected text goes through NewFileLines. "[Other]\nx=1" already shows LF and is compared as
    // written.
    const bool newLineEnds = c.Before.find('\n') == std::string::npos;
    EXPECT_EQ(ini.Text(), newLineEnds ? NewFileLines(c.After) : c.After) << c.Name;
  }
}

TEST(IniFile, ReadsTrimmedValuesOfTheRightSection) {
  const TIniFile ini(
      "[Other]\nGameFPS=1\n[ MAIN ]\n; GameFPS=2\nGameFPS =  40 \nPath=\"C:\\a b\\\"\n"
      "Empty=\n");
  // The answer 40 rules out the 1 under [Other] and the commented 2, and needs "[ MAIN ]" to match
  // Main.
  EXPECT_EQ(ini.ReadString("Main", "gamefps"), "40");
  EXPECT_EQ(ini.ReadString("Main", "Path"), "C:\\a b\\");
  // A key with nothing after '=' gives an empty string, while an absent key or section gives
  // nullopt.
  EXPECT_EQ(ini.ReadString("Main", "Empty"), "");
  EXPECT_EQ(ini.ReadString("Main", "Loop"), std::nullopt);
  EXPECT_EQ(ini.ReadString("None", "GameFPS"), std::nullopt);
}

TEST(IniFile, ListsAndErasesWholeSections) {
  TIniFile ini("; mine\r\n[One]\r\na=1\r\n\r\n[Two]\r\nb=2\r\n[one]\r\nc=3\r\n[Three]\r\nd=4");
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"One", "Two", "Three"}));
  // Every section of the name goes, whatever its case; what lies around them stays.
  ini.EraseSection("ONE");
  // The blank line after a=1 goes too, as it belongs to the erased section.
  EXPECT_EQ(ini.Text(), "; mine\r\n[Two]\r\nb=2\r\n[Three]\r\nd=4");
  ini.EraseSection("Three");
  ini.EraseSection("Absent");
  EXPECT_EQ(ini.Text(), "; mine\r\n[Two]\r\nb=2\r\n");
  // The new section takes CR LF from the lines that remain.
  ini.WriteString("Four", "e", "5");
  EXPECT_EQ(ini.Text(), "; mine\r\n[Two]\r\nb=2\r\n[Four]\r\ne=5\r\n");
  EXPECT_EQ(TIniFile("no section\n").Sections(), std::vector<std::string>{});
}

TEST(IniFile, ParsesWholeNumbersAsTheSettingsFileHoldsThem) {
  // Hex may fill all 32 bits, so 0xFFFFFFFF wraps to -1, but decimal 2147483648 is refused.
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
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseIniInt(text), expected) << text;
}

}  // namespace
