#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "support/AsUser.h"
#include "support/TempFolderTest.h"

using namespace gq;
namespace fs = std::filesystem;

// Scripts are regular files: what else a path can name is refused, never read without end,
// waited on, or replaced by a file.

namespace {

class FileKinds : public gq::TTempFolderTest {
 protected:
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static TFrameList OneFrame() {
    TFrameList frames;
    frames.Append({20, "x"});
    return frames;
  }
  static std::string SaveError(const std::string& path) {
    try {
      SaveScript(path, OneFrame(), 125);
    } catch (const TFileError& e) {
      return e.what();
    }
    return "saved";
  }
  static std::string LoadError(const std::string& path) {
    try {
      LoadScript(path, TReadOptions{});
    } catch (const TScriptReadError& e) {
      return e.what();
    }
    return "loaded";
  }
};

}  // namespace

TEST_F(FileKinds, OnlyRegularFilesAreReadOrReplaced) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
  fs::create_directory(Dir / "folder");
  fs::create_symlink(Dir / "fifo", Dir / "fifo.cfg");
  fs::create_symlink("/dev/zero", Dir / "zero.cfg");
  fs::create_symlink("folder", Dir / "folder.cfg");
  // A FIFO with no writer would block the read; /dev/zero would fill the memory.
  for (const char* name : {"fifo", "fifo.cfg", "zero.cfg", "folder", "folder.cfg"}) {
    EXPECT_EQ(LoadError(Path(name)), "Cannot read \"" + Path(name) + "\": not a regular file");
    EXPECT_EQ(SaveError(Path(name)), "Cannot write \"" + Path(name) + "\": not a regular file");
  }
  EXPECT_EQ(LoadError("/dev/urandom"), "Cannot read \"/dev/urandom\": not a regular file");
  struct stat st;
  ASSERT_EQ(::lstat(Path("fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(fs::is_symlink(Dir / "fifo.cfg"));
}

TEST_F(FileKinds, LinksStayWhatTheyWere) {
  // A script with two names is written in place, so both names keep showing one file.
  const std::string path = Path("anim.cfg");
  Put(path, "old");
  fs::create_hard_link(path, Dir / "other.cfg");
  struct stat before, after, other;
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  SaveScript(path, OneFrame(), 125);
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  ASSERT_EQ(::stat(Path("other.cfg").c_str(), &other), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(other.st_ino, before.st_ino);
  EXPECT_EQ(Contents(Path("other.cfg")), "name \"x\"\r\n");

  // A link to a script not made yet creates it (through a chain of links, relative ones too).
  fs::create_directory(Dir / "sub");
  fs::create_symlink("sub/new.cfg", Dir / "first.cfg");
  fs::create_symlink("first.cfg", Dir / "link.cfg");
  SaveScript(Path("link.cfg"), OneFrame(), 125);
  EXPECT_TRUE(fs::is_symlink(Dir / "link.cfg"));
  EXPECT_TRUE(fs::is_symlink(Dir / "first.cfg"));
  EXPECT_EQ(Contents(Path("sub/new.cfg")), "name \"x\"\r\n");
}

TEST_F(FileKinds, AWritableScriptInAFolderThatTakesNoFileIsWrittenInPlace) {
  fs::create_directory(Dir / "locked");
  const std::string path = Path("locked/anim.cfg");
  Put(path, "old");
  GiveToUser(Dir);
  ::chmod((Dir / "locked").c_str(), 0555);
  const std::string result = AsUser([&] { return SaveError(path); });
  ::chmod((Dir / "locked").c_str(), 0755);
  EXPECT_EQ(result, "saved");
  EXPECT_EQ(Contents(path), "name \"x\"\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir / "locked"), {}), 1);
}

#if defined(__SANITIZE_ADDRESS__)
#define GQ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GQ_ASAN 1
#endif
#endif

TEST_F(FileKinds, AFileTooBigForTheMemoryIsAReadError) {
#ifdef GQ_ASAN
  GTEST_SKIP() << "the address sanitizer ends the process on a failed allocation";
#else
  // Where the system promises any amount of memory the allocation would not fail.
  std::ifstream overcommit("/proc/sys/vm/overcommit_memory");
  int mode = 0;
  overcommit >> mode;
  if (mode == 1) GTEST_SKIP() << "memory is overcommitted without limit";
  // 15 TiB with no blocks on the disk: more than any test machine can hold.
  const std::string path = Path("huge.cfg");
  Put(path, "");
  if (::truncate(path.c_str(), off_t{15} << 40) != 0) GTEST_SKIP() << "no sparse file here";
  try {
    LoadScript(path, TReadOptions{});
    ADD_FAILURE() << "loaded 15 TiB";
  } catch (const TScriptMemoryError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot read \"" + path + "\": Cannot allocate memory");
    EXPECT_TRUE(e.Frames.Empty());
  }
#endif
}
