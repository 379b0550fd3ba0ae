#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/FileSystem.h"
#include "script/FileAccess.h"
#include "script/ScriptError.h"
#include "support/AsUser.h"
#include "support/TempFolderTest.h"

using namespace gq;
namespace fs = std::filesystem;

// Saves that a full disk, a failing write or a kill stops part way: the old bytes stay or come
// back, and after a kill a recovery copy holds them until the user takes it.

namespace {

constexpr const char* OldScript = "name \"^1old\"\r\n";

// Bytes that differ from place to place, so that a piece written in the wrong place shows.
std::string NewBytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i * 7 % 26);
  return bytes;
}

// Every write and reservation of the saves in this scope asks the probe given.
class TProbeScope {
 public:
  explicit TProbeScope(TWriteProbe probe) { SetWriteProbe(std::move(probe)); }
  ~TProbeScope() { SetWriteProbe({}); }
};

// A probe that fails the writes numbered in `failing` (from 1) with ENOSPC, and answers the
// reservation with `reserve`.
TWriteProbe FailingProbe(std::vector<int> failing, int reserve = 0) {
  auto count = std::make_shared<int>(0);
  TWriteProbe probe;
  probe.Write = [count, failing](std::uint64_t, std::size_t) {
    ++*count;
    return std::find(failing.begin(), failing.end(), *count) != failing.end() ? ENOSPC : 0;
  };
  probe.Reserve = [reserve] { return reserve; };
  return probe;
}

// Runs `save` in a child process that is killed as soon as a write to the file reaches `offset`.
// True when the kill ended it.
bool KilledPartWay(std::uint64_t offset, const std::function<void()>& save) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    SetWriteProbe({[offset](std::uint64_t at, std::size_t) {
                     if (at >= offset) ::raise(SIGKILL);
                     return 0;
                   },
                   {}});
    try {
      save();
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string Notice(const std::string& path, const std::string& copy) {
  return "An earlier save of \"" + path +
         "\" did not finish: the file as it was before that save is kept in \"" + copy + "\"";
}

class InPlaceSave : public TTempFolderTest {
 protected:
  // t.cfg holding OldScript, with a second name u.cfg: saves to it are written in place.
  void SetUp() override {
    TTempFolderTest::SetUp();
    Target = Path("t.cfg");
    std::ofstream(Target, std::ios::binary) << OldScript;
    fs::create_hard_link(Target, Dir / "u.cfg");
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string SaveError(std::string_view bytes) {
    try {
      ReplaceFile(Target, bytes);
    } catch (const TFileError& e) {
      return e.what();
    }
    return "saved";
  }
  static ino_t Inode(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  }

  std::string Target;
};

}  // namespace

TEST_F(InPlaceSave, AFailedWriteLeavesOrPutsBackTheOldBytes) {
  const std::string big = NewBytes(200'000);
  const std::string full = "Cannot write \"" + Path("t.cfg") + "\": No space left on device";
  const struct {
    const char* What;
    int Reserve;
    std::vector<int> Failing;
  } cases[] = {
      {"no room to set aside", ENOSPC, {}},
      {"first write, into the file cut to nothing", 0, {1}},
      {"second piece, after the first", 0, {2}},
      {"no reservation: the first piece", platform::NoReservation, {1}},
      {"no reservation: the last piece", platform::NoReservation, {4}},
  };
  const ino_t inode = Inode(Target);
  for (const auto& c : cases) {
    TProbeScope probe(FailingProbe(c.Failing, c.Reserve));
    EXPECT_EQ(SaveError(big), full) << c.What;
    EXPECT_EQ(Contents(Target), OldScript) << c.What;
    EXPECT_EQ(Contents(Path("u.cfg")), OldScript) << c.What;
    EXPECT_EQ(Inode(Target), inode) << c.What;
    EXPECT_EQ(Entries(), (std::vector<std::string>{"t.cfg", "u.cfg"})) << c.What;
  }
}

TEST_F(InPlaceSave, WritesTheNewBytesWithOrWithoutAReservation) {
  const std::string big = NewBytes(200'000);
  const struct {
    int Reserve;
    std::string Bytes;
  } cases[] = {
      {0, big},
      {platform::NoReservation, big},
      {0, "name \"x\"\r\n"},  // shorter than the file before
      {platform::NoReservation, "name \"y\"\r\n"},
  };
  const ino_t inode = Inode(Target);
  for (const auto& c : cases) {
    TProbeScope probe(FailingProbe({}, c.Reserve));
    EXPECT_EQ(SaveError(c.Bytes), "saved");
    EXPECT_TRUE(Contents(Target) == c.Bytes) << c.Bytes.size() << " bytes";
    EXPECT_TRUE(Contents(Path("u.cfg")) == c.Bytes);
    EXPECT_EQ(Inode(Target), inode);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"t.cfg", "u.cfg"}));
  }
}

TEST_F(InPlaceSave, ACopyThatCouldNotBePutBackIsNamedAndKeptWhileItIsAllThereIs) {
  const std::string copy = Target + ".recovery";
  {
    // The write fails, and so does putting the old bytes back.
    TProbeScope probe(FailingProbe({2, 3}));
    EXPECT_EQ(SaveError(NewBytes(200'000)),
              "Cannot write \"" + Target +
                  "\": No space left on device. Its earlier contents are "
                  "in \"" +
                  copy + "\".");
  }
  EXPECT_EQ(Contents(copy), OldScript);

  // Put back from nothing, the file was left empty: the copy is all there is of the old bytes,
  // and the next save keeps it and says where.
  EXPECT_EQ(Contents(Target), "");
  EXPECT_EQ(ReplaceFile(Target, std::string_view("name \"new\"\r\n")), Notice(Target, copy));
  EXPECT_EQ(Contents(Path("u.cfg")), "name \"new\"\r\n");
  EXPECT_EQ(Contents(copy), OldScript);
}

TEST_F(InPlaceSave, AKillLeavesTheCopyBesideTheFileAndAStartOfTheNewBytes) {
  const std::string big = NewBytes(200'000);
  ASSERT_TRUE(KilledPartWay(64 << 10, [&] { ReplaceFile(Target, big); }));
  const std::string copy = Target + ".recovery";
  EXPECT_EQ(Contents(copy), OldScript);
  // Nothing of the old bytes after the new: only the new script's start.
  EXPECT_EQ(Contents(Target), big.substr(0, 64 << 10));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"t.cfg", "t.cfg.recovery", "u.cfg"}));
  EXPECT_EQ(RecoveryCopyOf(Target), copy);

  // The next save keeps a fresh copy, of the bytes the file holds now, in its place until it is
  // done; then none is left.
  std::string copied;
  {
    TProbeScope probe(TWriteProbe{[&](std::uint64_t, std::size_t) {
                                    if (copied.empty()) copied = Contents(copy);
                                    return 0;
                                  },
                                  {}});
    EXPECT_EQ(ReplaceFile(Target, big), "");
  }
  EXPECT_TRUE(copied == big.substr(0, 64 << 10));
  EXPECT_TRUE(Contents(Path("u.cfg")) == big);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"t.cfg", "u.cfg"}));
}

TEST_F(InPlaceSave, InAFolderThatTakesNoFileTheCopyGoesToTheCache) {
  // A single name this time: the folder alone makes the save write in place.
  fs::remove(Dir / "u.cfg");
  fs::create_directory(Dir / "locked");
  const std::string path = Path("locked/t.cfg");
  fs::rename(Target, path);
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  const std::string copy = Path("cache") + "/glimmerquill/" + std::to_string(st.st_dev) + "-" +
                           std::to_string(st.st_ino) + ".recovery";
  GiveToUser(Dir);
  ::chmod((Dir / "locked").c_str(), 0555);
  const std::string big = NewBytes(200'000);
  const std::string result = AsUser([&] {
    if (!KilledPartWay(64 << 10, [&] { ReplaceFile(path, big); })) return std::string("not killed");
    std::string said = ReplaceFile(path, big);
    said += "|" + Contents(copy) + "|";
    said += Contents(path) == big ? "new" : "not new";
    // Where the cache cannot take the copy either, nothing is written.
    ::setenv("XDG_CACHE_HOME", (path + "/cache").c_str(), 1);
    try {
      ReplaceFile(path, std::string_view("name \"x\"\r\n"));
    } catch (const TFileError& e) {
      said += std::string("|") + e.what();
    }
    return said + "|" + (Contents(path) == big ? "new" : "not new");
  });
  ::chmod((Dir / "locked").c_str(), 0755);
  // The copy went with the save that finished.
  EXPECT_EQ(result, "||new|Cannot keep a copy of \"" + path +
                        "\" before writing it in place: Not a directory|new");
}

TEST_F(InPlaceSave, AKillDuringAnOrdinarySaveLeavesNoTemporaryFile) {
  fs::remove(Dir / "u.cfg");
  ASSERT_TRUE(KilledPartWay(100'000, [&] {
    ReplaceFile(Target, [](const TByteSink& sink) {
      for (int i = 0; i < 4; ++i) sink(NewBytes(50'000));
    });
  }));
  EXPECT_EQ(Contents(Target), OldScript);
  EXPECT_EQ(Entries(), std::vector<std::string>{"t.cfg"});
}
