// What a save of the built glimmerquill-cli may touch beside the animation it writes: nothing a
// chain's exec lines name unless it is one of the animation's own parts, no file that changed
// since the save began, no hidden file of the player's, and never the files of another save of
// the same animation running at the same time. The fault library (support/FaultShim.c) holds a
// save still at a chosen call, or kills it there, so that the order of two saves is fixed.

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "cli/CliRunner.h"
#include "platform/FileSystem.h"
#include "script/ChainSave.h"
#include "script/ConsoleLimit.h"
#include "script/ScriptWriter.h"
#include "support/ConsoleModel.h"

using namespace gq;

namespace {

TFrameList Frames(const std::string& tag, int count) {
  TFrameList frames;
  for (int i = 0; i < count; ++i)
    frames.Append({100, "^" + std::to_string(i % 10) + tag + std::to_string(i) + "abcdefghij"});
  return frames;
}

// The commands of a whole script of `frames`, as the console runs them.
std::vector<std::string> Commands(const TFrameList& frames) {
  return console::Commands(WriteScript(frames, 125));
}

constexpr std::uint64_t Buffer = 1400;

class SaveOwnership : public TCliTest {
 protected:
  void SetUp() override {
    TCliTest::SetUp();
    Game = Dir / "game";
    std::filesystem::create_directories(Game);
  }

  static void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // `frames` saved to `head` by the program itself, in parts of a `buffer`-byte console when given.
  static void SaveChain(const std::filesystem::path& head, const TFrameList& frames,
                        std::uint64_t buffer = 0) {
    TAnimationSave save(PathBytes(head), frames, 125);
    if (buffer) save.InParts(PartBytes(buffer));
    save.Save();
  }

  // A script of `frames` outside the game's folder, for normalize to read.
  std::string Source(const std::string& name, const TFrameList& frames) const {
    Write(Dir / name, WriteScript(frames, 125));
    return PathBytes(Dir / name);
  }

  // What the console runs for `first` (a path from `root`), the execs left out; "" when it runs
  // all of it, else why not.
  static std::vector<std::string> Played(const std::filesystem::path& root,
                                         const std::string& first, std::string& failure) {
    const console::TConsoleRun run =
        console::RunScripts(console::FilesUnder(root), first, 1u << 30, 0);
    failure = run.Failure;
    std::vector<std::string> played;
    for (const std::string& command : run.Commands)
      if (!console::ExecName(command)) played.push_back(command);
    return played;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Game))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The program started with `env` added to this process's environment; its output goes to
  // files named after `tag`.
  pid_t Start(std::vector<std::string> args, const std::map<std::string, std::string>& env,
              const std::string& tag) const {
    args.insert(args.begin(), GQ_CLI_PATH);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
      const std::string var = *e;
      if (!env.contains(var.substr(0, var.find('=')))) vars.push_back(var);
    }
    for (const auto& [name, value] : env) vars.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string out = Path(tag + ".out"), err = Path(tag + ".err");
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  TCliRun Finish(pid_t pid, const std::string& tag) const {
    TCliRun run;
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid)
      run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = Contents(Path(tag + ".out"));
    run.Err = Contents(Path(tag + ".err"));
    return run;
  }

  TCliRun RunWith(const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& env) const {
    return Finish(Start(args, env, "run"), "run");
  }

  // The fault library on the game's folder, holding the program still before its `n`-th call of
  // `kind` until Resume().
  std::map<std::string, std::string> PauseAt(const std::string& kind, int n) const {
    return {{"LD_PRELOAD", GQ_FAULT_SHIM},
            {"GQ_FAULT_ROOT", PathBytes(Game)},
            {"GQ_FAULT_CALL", kind},
            {"GQ_FAULT_AT", std::to_string(n)},
            {"GQ_FAULT_MODE", "pause"},
            {"GQ_FAULT_PAUSED", Path("paused")},
            {"GQ_FAULT_RESUME", Path("resume")},
            {"ASAN_OPTIONS", "verify_asan_link_order=0"}};
  }
  bool WaitPaused() const {
    for (int i = 0; i < 3000; ++i) {
      if (std::filesystem::exists(Dir / "paused")) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  void Resume() const { Write(Dir / "resume", ""); }

  std::vector<std::string> Normalize(const std::string& source, bool inParts) const {
    std::vector<std::string> args = {"normalize", source, PathBytes(Game / "anim.cfg")};
    if (inParts)
      args.insert(args.end(), {"--parts", "--limit", std::to_string(Buffer)});
    else
      args.insert(args.end(), {"--limit", "none"});
    return args;
  }

  std::filesystem::path Game;
};

}  // namespace

// A script that ends by running the player's own config, or a file further away, is read as a
// chain; no save of it ever removes what its last exec names.
TEST_F(SaveOwnership, WhatAChainsLastExecNamesIsNeverRemoved) {
  // The exec path of a file two folders up the disk from the game's folder, as deep as it takes.
  std::filesystem::path secret = Dir / "k" / "key.txt";
  std::string deep = PathBytes(secret.relative_path());
  const std::string game = PathBytes(Game);
  const std::size_t depth = std::count(game.begin(), game.end(), '/');
  while (static_cast<std::size_t>(std::count(deep.begin(), deep.end(), '/')) < depth)
    deep.insert(0, "x/");
  struct TCase {
    std::string Exec;
    std::filesystem::path File;
  };
  for (const TCase& c :
       {TCase{"myconfig.cfg", Game / "myconfig.cfg"},
        TCase{"notes/diary.txt", Dir / "notes" / "diary.txt"}, TCase{deep, secret}}) {
    for (const bool inParts : {false, true}) {
      SCOPED_TRACE(c.Exec + (inParts ? " (in parts)" : ""));
      Write(
          Game / "anim.cfg",
          "set com_maxfps 30\r\nname \"^1a\"\r\nwait 3\r\nname \"^2b\"\r\nexec " + c.Exec + "\r\n");
      Write(c.File, "bind x \"say mine\"\r\n");
      const TCliRun run = Run(Normalize(Source("new.cfg", Frames("n", 80)), inParts));
      EXPECT_EQ(run.Status, 0) << run.Err;
      EXPECT_EQ(Contents(PathBytes(c.File)), "bind x \"say mine\"\r\n");
    }
  }
  // Read as a chain (the config beside it is run), the config is named as not the animation's.
  Write(Game / "anim.cfg", "name \"^1a\"\r\nexec myconfig.cfg\r\n");
  const TCliRun check = Run({"check", PathBytes(Game / "anim.cfg")});
  EXPECT_NE(check.Err.find("runs " + PathBytes(Game / "myconfig.cfg") +
                           ", which is not one of its own parts"),
            std::string::npos)
      << check.Err;
}

// Two saves of one animation at once: the second waits for the first or fails naming it, and the
// chain left is one of them whole, never a mix.
TEST_F(SaveOwnership, TwoSavesOfOneAnimationNeverInterleave) {
  const TFrameList a = Frames("a", 90), b = Frames("b", 70);
  const std::string sourceA = Source("a.cfg", a), sourceB = Source("b.cfg", b);
  for (const bool waitsLongEnough : {false, true}) {
    SCOPED_TRACE(waitsLongEnough ? "the first ends while the second waits" : "the second gives up");
    std::filesystem::remove_all(Game);
    std::filesystem::create_directories(Game);
    SaveChain(Game / "anim.cfg", Frames("old", 60), Buffer);
    std::filesystem::remove(Dir / "paused");
    std::filesystem::remove(Dir / "resume");
    // The first stands still before it puts its first part in place.
    const pid_t first = Start(Normalize(sourceA, true), PauseAt("rename", 1), "first");
    ASSERT_TRUE(WaitPaused());
    std::thread resume;
    if (waitsLongEnough)
      resume = std::thread([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Resume();
      });
    const TCliRun second = Run(Normalize(sourceB, true));
    if (resume.joinable()) resume.join();
    Resume();
    const TCliRun firstRun = Finish(first, "first");
    EXPECT_EQ(firstRun.Status, 0) << firstRun.Err;
    std::string failure;
    const std::vector<std::string> played = Played(Game, "anim.cfg", failure);
    EXPECT_EQ(failure, "");
    if (waitsLongEnough) {
      EXPECT_EQ(second.Status, 0) << second.Err;
      EXPECT_EQ(played, Commands(b));
    } else {
      EXPECT_EQ(second.Status, 1);
      EXPECT_NE(second.Err.find("another save of it is running (glimmerquill-cli, process " +
                                std::to_string(first) + ")"),
                std::string::npos)
          << second.Err;
      EXPECT_EQ(played, Commands(a));
    }
    // Nothing of the program's own is left: no lock, no temporary file, no old part.
    for (const std::string& name : Names())
      EXPECT_TRUE(name == "anim.cfg" || name.starts_with("anim_")) << name;
  }
}

// A save killed part way leaves its lock; the next save takes it over, and removes the parts the
// killed one left that nothing runs (and names them), whether it saves in parts or whole.
TEST_F(SaveOwnership, AKilledSavesLockAndOrphanPartsAreTakenOverByTheNext) {
  for (const bool nextInParts : {true, false}) {
    SCOPED_TRACE(nextInParts ? "next in parts" : "next whole");
    std::filesystem::remove_all(Game);
    std::filesystem::create_directories(Game);
    SaveChain(Game / "anim.cfg", Frames("old", 60), Buffer);
    const std::vector<std::string> oldParts = Names();
    // Killed once the new first script runs the new parts, before the old ones go.
    std::map<std::string, std::string> kill = PauseAt("unlink", 1);
    kill["GQ_FAULT_MODE"] = "kill";
    const TCliRun killed = RunWith(Normalize(Source("k.cfg", Frames("k", 80)), true), kill);
    EXPECT_EQ(killed.Status, -1) << killed.Err;
    std::string failure;
    EXPECT_EQ(Played(Game, "anim.cfg", failure), Commands(Frames("k", 80)));
    ASSERT_GT(Names().size(), oldParts.size());

    const TFrameList next = Frames("z", nextInParts ? 75 : 5);
    const TCliRun run = Run(Normalize(Source("z.cfg", next), nextInParts));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(Played(Game, "anim.cfg", failure), Commands(next));
    EXPECT_EQ(failure, "");
    EXPECT_NE(run.Err.find("left from the earlier save"), std::string::npos) << run.Err;
    const std::vector<std::string> left = Names();
    TAnimationSave plan(PathBytes(Game / "anim.cfg"), next, 125);
    if (nextInParts) plan.InParts(PartBytes(Buffer));
    EXPECT_EQ(left.size(), static_cast<std::size_t>(plan.Count()));
  }
}

// An old part that someone replaced while the save ran is no longer the animation's: it stays,
// and the save says so.
TEST_F(SaveOwnership, AFileSwappedInUnderAnOldPartsNameSurvives) {
  SaveChain(Game / "anim.cfg", Frames("old", 60), Buffer);
  ASSERT_TRUE(std::filesystem::exists(Game / "anim_2.cfg"));
  // The whole script's first rename is the one that puts it in place.
  const pid_t save =
      Start(Normalize(Source("new.cfg", Frames("n", 4)), false), PauseAt("rename", 1), "save");
  ASSERT_TRUE(WaitPaused());
  Write(Game / "mine.cfg", "name \"^3the player's own\"\r\n");
  std::filesystem::rename(Game / "mine.cfg", Game / "anim_2.cfg");
  Resume();
  const TCliRun run = Finish(save, "save");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(Contents(PathBytes(Game / "anim_2.cfg")), "name \"^3the player's own\"\r\n");
  EXPECT_NE(run.Err.find("kept " + PathBytes(Game / "anim_2.cfg")), std::string::npos) << run.Err;
  EXPECT_FALSE(std::filesystem::exists(Game / "anim_3.cfg"));
}

// Only the program's own temporary files, and only those no running save holds, are cleaned up.
TEST_F(SaveOwnership, HiddenFilesThatLookLikeTemporaryOnesSurvive) {
  const std::vector<std::string> lookAlikes = {".anim.cfg.20261218",
                                               ".anim.cfg.original",
                                               ".anim.cfg.recovery",
                                               ".anim_2.cfg.abcdefgh",
                                               ".glimmerquill-anim.cfg.abcdefgh.tmp~",
                                               ".glimmerquill-anim.cfg.abcdefg.tmp",
                                               ".glimmerquill-anim.cfg.ABCDEFGH.tmp"};
  for (const std::string& name : lookAlikes) Write(Game / name, "the player's " + name);
  // One the program left when it was killed, and one a running save holds.
  Write(Game / ".glimmerquill-anim.cfg.k3j4h5g6.tmp", "left");
  Write(Game / ".glimmerquill-anim.cfg.live0000.tmp", "being written");
  const int live =
      ::open(PathBytes(Game / ".glimmerquill-anim.cfg.live0000.tmp").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  for (const bool inParts : {true, false}) {
    const TCliRun run = Run(Normalize(Source("new.cfg", Frames("n", 80)), inParts));
    ASSERT_EQ(run.Status, 0) << run.Err;
  }
  ::close(live);
  for (const std::string& name : lookAlikes)
    EXPECT_EQ(Contents(PathBytes(Game / name)), "the player's " + name) << name;
  EXPECT_FALSE(std::filesystem::exists(Game / ".glimmerquill-anim.cfg.k3j4h5g6.tmp"));
  EXPECT_TRUE(std::filesystem::exists(Game / ".glimmerquill-anim.cfg.live0000.tmp"));
}

// "/*" opens a comment of the console's: an exec line that held it bare would run another file.
TEST_F(SaveOwnership, AnExecLineNeverHoldsACommentOpeningBare) {
  ASSERT_EQ(console::Commands("exec a/*b/anim_2.cfg\r\n"), std::vector<std::string>{"exec a"});
  const TFrameList frames = Frames("n", 80);
  struct TCase {
    std::string Folder, Name;
  };
  for (const TCase& c :
       {TCase{"a/*b", "anim.cfg"}, TCase{"x", "*anim.cfg"}, TCase{"c*/d", "anim.cfg"}}) {
    SCOPED_TRACE(c.Folder + "/" + c.Name);
    const std::filesystem::path root = Dir / "root";
    std::filesystem::remove_all(root);
    const std::string head = PathBytes(root / FsPath(c.Folder) / FsPath(c.Name));
    Write(FsPath(head), "");
    const TCliRun run = Run({"normalize", Source("new.cfg", frames), head, "--parts", "--limit",
                             std::to_string(Buffer), "--game-folder", c.Folder});
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::string failure;
    EXPECT_EQ(Played(root, c.Folder + "/" + c.Name, failure), Commands(frames));
    EXPECT_EQ(failure, "");
    // The line the player is told to type, as it must be typed.
    EXPECT_NE(run.Err.find("run exec \"" + c.Folder + "/" + c.Name + "\""), std::string::npos)
        << run.Err;
  }
}

TEST_F(SaveOwnership, PartsTakeTheFirstScriptsPermissions) {
  for (const unsigned mode : {0600u, 0640u, 0664u}) {
    SaveChain(Game / "anim.cfg", Frames("old", 3));
    ::chmod(PathBytes(Game / "anim.cfg").c_str(), mode);
    const TCliRun run = Run(Normalize(Source("new.cfg", Frames("n", 80)), true));
    ASSERT_EQ(run.Status, 0) << run.Err;
    for (const std::string& name : Names()) {
      struct stat st;
      ASSERT_EQ(::stat(PathBytes(Game / name).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, mode) << name;
    }
  }
}

// What a chain may reach when it is read, and what is announced of the files beside it.
TEST_F(SaveOwnership, ReadingAChainReachesOnlyRegularFilesOfASaneSize) {
  // A huge file (sparse: it takes no room) is named, not read.
  Write(Game / "anim.cfg", "name \"^1a\"\r\nexec big.cfg\r\n");
  { std::ofstream big(Game / "big.cfg", std::ios::binary); }
  std::filesystem::resize_file(Game / "big.cfg", std::uint64_t{1536} << 20);
  TCliRun run = Run({"check", PathBytes(Game / "anim.cfg")});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Err.find("big.cfg\" not read: it is larger than 64 MiB"), std::string::npos)
      << run.Err;
  std::filesystem::remove(Game / "big.cfg");
  // A FIFO never ends: not read either.
  ASSERT_EQ(::mkfifo(PathBytes(Game / "big.cfg").c_str(), 0600), 0);
  run = Run({"check", PathBytes(Game / "anim.cfg")});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Err.find("not read: it is not a regular file"), std::string::npos) << run.Err;

  // A recovery copy planted as a link to someone else's file is no copy of a failed save.
  Write(Game / "other.txt", "not a script");
  std::filesystem::create_symlink("other.txt", Game / "anim.cfg.recovery");
  run = Run({"check", PathBytes(Game / "anim.cfg")});
  EXPECT_EQ(run.Err.find("did not finish"), std::string::npos) << run.Err;
}

// Recovery copies and locks go to the cache folder only when it is the user's alone.
TEST_F(SaveOwnership, ACacheFolderOthersMayWriteIsRefused) {
  const std::filesystem::path cache = Dir / "cache" / "glimmerquill";
  std::filesystem::create_directories(cache);
  std::string folder;
  EXPECT_EQ(platform::CacheFolder(true, folder), 0);
  std::filesystem::permissions(cache, std::filesystem::perms::all);
  EXPECT_EQ(platform::CacheFolder(true, folder), platform::NotPrivate);
  EXPECT_EQ(platform::CacheFolder(false, folder), platform::NotPrivate);
}

// A chain whose exec lines take backslashes, as the game does, is saved again for the same
// subfolder of the game.
TEST_F(SaveOwnership, AChainWithBackslashesKeepsItsGameFolder) {
  const std::filesystem::path names = Dir / "root" / "names";
  Write(names / "anim.cfg",
        "set com_maxfps 30\r\nname \"^1a\"\r\nwait 3\r\nexec names\\anim_2.cfg\r\n");
  std::string part2;
  for (int i = 0; i < 60; ++i) part2 += "name \"^2frame " + std::to_string(i) + "\"\r\nwait 3\r\n";
  Write(names / "anim_2.cfg", part2 + "set com_maxfps 125\r\n");
  // Read from a path the game's folder cannot be told from: the chain says where it runs.
  const TCliRun run =
      Run({"effect", "cycle", "^1Hello there", "--append", PathBytes(names / "anim.cfg"), "--parts",
           "--limit", std::to_string(Buffer)});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(Contents(PathBytes(names / "anim.cfg")).find("exec names/anim_2"), std::string::npos);
  std::string failure;
  const std::vector<std::string> played = Played(Dir / "root", "names/anim.cfg", failure);
  EXPECT_EQ(failure, "");
  EXPECT_GT(played.size(), 10u);
}
