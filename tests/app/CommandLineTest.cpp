/*
 * Feeds JudgeCommandLine a table of argument lists and compares three results for each row: the
 * returned status, the file handed back through the reference, and the exact text on standard
 * error. An accepted line gives no status and no text; a refused one gives status 2, a message and
 * no file.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

using namespace gq;

namespace {

struct TCase {
  const char* What;
  std::vector<std::string> Arguments;  // after the program's name
  // Unset when the command line is accepted, 2 when it is refused.
  std::optional<int> Status;
  std::optional<std::string> File;
  std::string Err;
};

// The file argument reaches Load as the bytes given, whatever their encoding; what is no file is
// refused before any window opens.
TEST(CommandLine, TheFileArgumentIsKeptByteForByte) {
  int argc = 1;
  char name[] = "glimmerquill";
  char* argv[] = {name, nullptr};
  // QCoreApplication refers to argc and argv for as long as it lives, so both are locals declared
  // before it.
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Glimmerquill"));

  const TCase cases[] = {
      {"no file", {}, std::nullopt, std::nullopt, ""},
      {"UTF-8", {"caf\xC3\xA9 \xE2\x82\xAC.cfg"}, std::nullopt, "caf\xC3\xA9 \xE2\x82\xAC.cfg", ""},
      {"no valid UTF-8", {"bad\xFF\xE9\x80.cfg"}, std::nullopt, "bad\xFF\xE9\x80.cfg", ""},
      {"a path with folders", {"/tmp/d\xE9j\xE0/a.cfg"}, std::nullopt, "/tmp/d\xE9j\xE0/a.cfg", ""},
      {"after Qt's own options and their values",
       {"-platform", "offscreen", "--style", "fusion", "-reverse", "x y.cfg"},
       std::nullopt,
       "x y.cfg",
       ""},
      {"a name that starts with a dash, after --",
       {"--", "-dash.cfg"},
       std::nullopt,
       "-dash.cfg",
       ""},
      {"two files",
       {"a.cfg", "b\xFF.cfg"},
       2,
       std::nullopt,
       "glimmerquill: only one file can be opened at a time\n"},
      {"an unknown option",
       {"--bogus", "a.cfg"},
       2,
       std::nullopt,
       "glimmerquill: Unknown option 'bogus'.\n"},
      {"an unknown option in other bytes",
       {"-x\xFF"},
       2,
       std::nullopt,
       "glimmerquill: Unknown option 'x\xFF'.\n"},
  };
  for (const TCase& c : cases) {
    // The program's name goes first, as in argv, so a row's own arguments start at index 1.
    std::vector<std::string> arguments = {"glimmerquill"};
    arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
    // Fresh for each row, so that a file from the row before cannot pass for this one's.
    std::optional<std::string> file;
    testing::internal::CaptureStderr();
    const std::optional<int> status = JudgeCommandLine(arguments, file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Err) << c.What;
    EXPECT_EQ(status, c.Status) << c.What;
    EXPECT_EQ(file, c.File) << c.What;
  }
}

}  // namespace
