#include <sys/stat.h>

#include <filesystem>

#include "settings/IniFileRead.h"

using namespace gq;

namespace {

namespace fs = std::filesystem;

// A FIFO with no writer would hold the program before its window shows; /dev/zero would fill
// the memory.
TEST_F(IniFileRead, OnlyRegularFilesAreRead) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
  fs::create_directory(Dir / "folder");
  fs::create_symlink(Dir / "fifo", Dir / "fifo.ini");
  fs::create_symlink("/dev/zero", Dir / "zero.ini");
  for (const char* name : {"fifo", "fifo.ini", "zero.ini", "folder"})
    EXPECT_EQ(Error(Path(name)), "Cannot read \"" + Path(name) + "\": not a regular file");
  fs::create_symlink("absent", Dir / "dangling.ini");
  EXPECT_FALSE(ReadIniFile(Path("dangling.ini")));
}

}  // namespace
