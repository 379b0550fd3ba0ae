/*
 * Checks how scripts reach and leave the disk: saving, loading, a read that fails part way, and
 * the backup copy. Most cases work on real files in the fixture's folder, comparing exact bytes,
 * permission bits, error texts and the folder's listing. The failed-read case works on a string in
 * memory. Two cases touch state of the whole process, the umask and the file size limit with its
 * signal, and put it back before they check results. The read-only case starts this program again
 * when it runs as root.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "support/TempFolderTest.h"

using namespace gq;
namespace fs = std::filesystem;

namespace {

class ScriptFile : public gq::TTempFolderTest {
 protected:
  // Takes a full path, not a name in the folder, and empties a file that is already there before
  // writing.
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Sorted because a directory iterator promises no order. Comparing the whole list shows up a
  // temporary file left by a save.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Follows links, and gives 0 when the file cannot be examined, so a missing file fails a
  // comparison with a real mode.
  static unsigned Mode(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
};

// The script of TwoFrames() with the game's 125 frames a second, written out by hand.
constexpr const char* TwoFramesScript =
    "set com_maxfps 30\r\nname \"^1Abc\"\r\nwait 6\r\nname \"Abc\"\r\nset com_maxfps 125\r\n";

// A wait lasts 500 / rate ms, so at 30 the six waits make 6 * 500 / 30 = 100 ms. The 250 of the
// last frame appears nowhere in the script.
TFrameList TwoFrames() {
  TFrameList frames;
  frames.Append({100, "^1Abc"});
  frames.Append({250, "Abc"});
  return frames;
}

}  // namespace

TEST_F(ScriptFile, SavesAndLoadsBack) {
  const std::string path = Path("anim.cfg");
  SaveScript(path, TwoFrames(), 125);
  EXPECT_EQ(Contents(path), TwoFramesScript);
  EXPECT_EQ(Entries(), std::vector<std::string>{"anim.cfg"});

  const TReadResult read = LoadScript(path, TReadOptions{});
  // The last frame comes back with 20 instead of 250, as no wait follows its name.
  EXPECT_EQ(read.Frames.ToVector(), (std::vector<TCfg>{{100, "^1Abc"}, {20, "Abc"}}));
}

TEST_F(ScriptFile, ReplacingKeepsPermissionsAndLinks) {
  const std::string path = Path("anim.cfg");
  Put(path, "old");
  ::chmod(path.c_str(), 0640);
  SaveScript(path, TwoFrames(), 125);
  EXPECT_EQ(Mode(path), 0640u);
  EXPECT_EQ(Contents(path), TwoFramesScript);

  // A new file gets the usual mode under the umask.
  const mode_t mask = ::umask(022);
  SaveScript(Path("new.cfg"), TwoFrames(), 125);
  ::umask(mask);
  // 0666 less the mask 022 leaves 0644.
  EXPECT_EQ(Mode(Path("new.cfg")), 0644u);

  // Saving through a link writes its target and leaves the link in place.
  fs::create_symlink("anim.cfg", Dir / "link.cfg");
  TFrameList one;
  one.Append({20, "x"});
  SaveScript(Path("link.cfg"), one, 125);
  EXPECT_TRUE(fs::is_symlink(Dir / "link.cfg"));
  // A lone frame is also the last one, so neither a wait nor a rate is written.
  EXPECT_EQ(Contents(path), "name \"x\"\r\n");
}

TEST_F(ScriptFile, FailedSavesNameTheFileAndLeaveNothingBehind) {
  struct Case {
    std::string path;
    std::string message;
  };
  fs::create_directory(Dir / "folder");
  Put(Path("plain"), "");
  // The parent folder is missing, the target is itself a folder, or the parent is a plain file.
  const Case cases[] = {
      {Path("missing/anim.cfg"),
       "Cannot write \"" + Path("missing/anim.cfg") + "\": No such file or directory"},
      {Path("folder"), "Cannot write \"" + Path("folder") + "\": not a regular file"},
      {Path("plain/anim.cfg"), "Cannot write \"" + Path("plain/anim.cfg") + "\": Not a directory"},
  };
  for (const Case& c : cases) {
    try {
      SaveScript(c.path, TwoFrames(), 125);
      ADD_FAILURE() << "saved " << c.path;
    } catch (const TFileError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "plain"}));
}

TEST_F(ScriptFile, ASaveThatFailsPartWayLeavesTheOldScript) {
  const std::string path = Path("anim.cfg");
  Put(path, "name \"old\"\r\n");
  TFrameList big;
  // Each name line takes at least 23 bytes, so the script is over 23,000 bytes, well past the
  // limit of 4096 set below.
  for (int i = 0; i < 1000; ++i) big.Append({100, "frame number " + std::to_string(i)});

  // A file size limit makes the write fail after its first bytes, even for root.
  rlimit old;
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit limited = old;
  limited.rlim_cur = 4096;
  // By default this signal ends the process. Ignored, it lets the write fail with EFBIG, the "File
  // too large" expected below.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &limited);
  // Kept until the limit is lifted, so that reporting a failed check is not itself limited. It
  // stays empty if the save throws nothing, which fails the comparison.
  std::string message;
  try {
    SaveScript(path, big, 125);
  } catch (const TFileError& e) {
    message = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(message, "Cannot write \"" + path + "\": File too large");
  EXPECT_EQ(Contents(path), "name \"old\"\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"anim.cfg"});
}

TEST_F(ScriptFile, AReadOnlyScriptIsNotReplaced) {
  if (::geteuid() == 0) {
    // Root may write any file, and CI runs as root: run this case again as an ordinary user.
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    // Resolved here because in the child /proc/self/exe would name setpriv, not this test program.
    const std::string self = fs::read_symlink("/proc/self/exe");
    const std::string uid = "--reuid=" + std::to_string(nobody->pw_uid);
    const std::string gid = "--regid=" + std::to_string(nobody->pw_gid);
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Limits the child to this one case. It is no longer root there, so it skips this branch and
    // does not start another child.
    const std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    // The strings above own these pointers and must outlive the spawn call. The null pointer ends
    // the list.
    const char* argv[] = {"setpriv",    uid.c_str(),    gid.c_str(), "--clear-groups",
                          self.c_str(), filter.c_str(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(
        ::posix_spawnp(&child, "setpriv", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // setpriv replaces itself with the test program, so this status is the result of the case run
    // as nobody.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the case failed as nobody";
    return;
  }
  // Renaming a new file over this one would need write permission on the folder alone, so the mode
  // of the old script has to be respected separately.
  const std::string path = Path("anim.cfg");
  Put(path, "old");
  ::chmod(path.c_str(), 0444);
  try {
    SaveScript(path, TwoFrames(), 125);
    ADD_FAILURE() << "saved over a read-only file";
  } catch (const TFileError& e) {
    EXPECT_EQ(e.what(), "Cannot write \"" + path + "\": Permission denied");
  }
  EXPECT_EQ(Contents(path), "old");
}

TEST_F(ScriptFile, LoadErrorsNameTheFile) {
  const std::pair<std::string, std::string> cases[] = {
      {Path("missing.cfg"),
       "Cannot open \"" + Path("missing.cfg") + "\": No such file or directory"},
      {Dir.string(), "Cannot read \"" + Dir.string() + "\": not a regular file"},
  };
  for (const auto& [path, message] : cases) {
    try {
      LoadScript(path, TReadOptions{});
      ADD_FAILURE() << "loaded " << path;
    } catch (const TScriptReadError& e) {
      EXPECT_EQ(e.what(), message);
      // The error carries the frames read before it, and here nothing was read.
      EXPECT_EQ(e.Frames.CfgCount(), 0);
    }
  }
}

TEST(ReadScriptBeforeError, KeepsTheFramesOfTheLinesReadWhole) {
  // The last line has no line end, so "name c" may be only part of a line and gives no frame. At
  // the default rate, wait 6 is 100 ms and wait 3 is 50 ms.
  const std::string bytes = "name a\r\nwait 6\r\nname b\r\nwait 3\r\nname c";  // cut in a line
  try {
    ReadScriptBeforeError(bytes, "Cannot read \"x\": Input/output error", TReadOptions{});
    ADD_FAILURE() << "no error";
  } catch (const TScriptReadError& e) {
    EXPECT_STREQ(e.what(), "Cannot read \"x\": Input/output error");
    // The last delay is as read: the read never reached its end.
    EXPECT_EQ(e.Frames.ToVector(), (std::vector<TCfg>{{100, "a"}, {50, "b"}}));
  }

  // Giving up, or an empty pair of quotes, ends the reading before the failure is met.
  TReadOptions giveUp;
  giveUp.AskIgnoreUnknown = [](const TUnknownCommand&) { return false; };
  EXPECT_TRUE(ReadScriptBeforeError("name a\nbind x\nname", "m", giveUp).GaveUp);
  EXPECT_EQ(ReadScriptBeforeError("name a\n\"\"\nna", "m", TReadOptions{}).Frames.ToVector(),
            (std::vector<TCfg>{{20, "a"}}));
}

TEST_F(ScriptFile, BackupCopiesOverAnOlderCopy) {
  const std::string path = Path("anim.cfg");
  Put(path, "name \"a\"\r\n");
  Put(path + ".bak", "older");
  // The copy replaces the older .bak, and the script itself stays in place unchanged.
  BackupScript(path);
  EXPECT_EQ(Contents(path + ".bak"), "name \"a\"\r\n");
  EXPECT_EQ(Contents(path), "name \"a\"\r\n");

  // No file, no copy, no error.
  EXPECT_NO_THROW(BackupScript(Path("missing.cfg")));
  EXPECT_FALSE(fs::exists(Dir / "missing.cfg.bak"));
}
