// Saves run by the built glimmerquill-cli with a file call failing, or the program killed, at every
// call in turn (support/FaultShim.c), and every state a crash could leave rebuilt from the calls
// a save made (support/CrashReplay.h). Whatever happens, the script the player runs runs, in the
// console, either the whole old animation or the whole new one, and a save reported done is new.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "cli/CliRunner.h"
#include "script/ChainSave.h"
#include "script/ConsoleLimit.h"
#include "script/ScriptWriter.h"
#include "support/AsUser.h"
#include "support/ConsoleModel.h"
#include "support/CrashReplay.h"

using namespace gq;

namespace {

std::vector<std::string> Played(const std::map<std::string, std::string>& files,
                                std::string& failure) {
  const console::TConsoleRun run = console::RunScripts(files, "anim.cfg", 1u << 30, 0);
  failure = run.Failure;
  std::vector<std::string> played;
  for (const std::string& command : run.Commands)
    if (!console::ExecName(command)) played.push_back(command);
  return played;
}

std::vector<std::string> WholeCommands(const TFrameList& frames) {
  return console::Commands(WriteScript(frames, 125));
}

TFrameList RandomFrames(std::mt19937& random, int count, const std::string& tag) {
  TFrameList frames;
  for (int i = 0; i < count; ++i) {
    std::string name = "^" + std::to_string(random() % 10) + tag + std::to_string(i);
    name += std::string(random() % 30, static_cast<char>('a' + random() % 26));
    frames.Append({static_cast<std::int32_t>(20 + random() % 200), name});
  }
  return frames;
}

struct TScenario {
  TFrameList Old, New;
  std::uint64_t OldBuffer = 0, NewBuffer = 0;  // 0: saved whole
};

class SaveFaults : public TCliTest {
 protected:
  void SetUp() override {
    TCliTest::SetUp();
    Game = Dir / "game";
  }

  // The game's folder holds the old animation (and a file of the player's), the new one waits
  // outside it.
  void Prepare(const TScenario& s) {
    std::filesystem::remove_all(Game);
    std::filesystem::create_directory(Game);
    TAnimationSave old(PathBytes(Game / "anim.cfg"), s.Old, 125);
    if (s.OldBuffer) old.InParts(PartBytes(s.OldBuffer));
    old.Save();
    std::ofstream(Game / "notes.txt") << "the player's own";
    std::ofstream(Dir / "new.cfg", std::ios::binary) << WriteScript(s.New, 125);
  }

  TCliRun Save(const TScenario& s, const std::map<std::string, std::string>& fault) {
    std::vector<std::string> args = {"normalize", PathBytes(Dir / "new.cfg"),
                                     PathBytes(Game / "anim.cfg")};
    if (s.NewBuffer) {
      args.insert(args.end(), {"--parts", "--limit", std::to_string(s.NewBuffer)});
    } else {
      args.insert(args.end(), {"--limit", "none"});
    }
    return RunWithFaults(args, fault);
  }

  // Runs the command line with the fault library on the game's folder and the variables of `env`
  // set for it alone.
  TCliRun RunWithFaults(const std::vector<std::string>& args,
                        std::map<std::string, std::string> env, bool asUser = false) {
    env["LD_PRELOAD"] = GQ_FAULT_SHIM;
    env["GQ_FAULT_ROOT"] = PathBytes(Game);
    // A sanitized build's runtime wants to be first; the library only wraps file calls.
    const char* asan = std::getenv("ASAN_OPTIONS");
    env["ASAN_OPTIONS"] = std::string(asan ? asan : "") + ":verify_asan_link_order=0";
    std::map<std::string, std::optional<std::string>> before;
    for (const auto& [name, value] : env) {
      const char* old = std::getenv(name.c_str());
      before[name] = old ? std::optional<std::string>(old) : std::nullopt;
      SetEnvironment(name.c_str(), value);
    }
    TCliRun run;
    if (asUser) {
      // The user reaches the copies of the programs in the test's folder, wherever the build is.
      SetEnvironment("LD_PRELOAD", PathBytes(Dir / "bin" / "shim.so"));
      // The status on the first line, then standard error.
      const std::string result = AsUser([&] {
        const TCliRun user = RunProgram(PathBytes(Dir / "bin" / "cli").c_str(), args);
        return std::to_string(user.Status) + "\n" + user.Err;
      });
      const std::size_t end = result.find('\n');
      run.Status = end == std::string::npos ? -1 : std::stoi(result.substr(0, end));
      run.Err = end == std::string::npos ? result : result.substr(end + 1);
    } else {
      run = Run(args);
    }
    for (const auto& [name, value] : before) SetEnvironment(name.c_str(), value);
    ++Runs;
    return run;
  }

  // Judges with `check` every state a kill after each call of the logged save leaves and every
  // state a crash then can leave; only those after the last call must be the new files.
  using TCheck = std::function<void(const std::map<std::string, std::string>& files, bool done,
                                    const std::string& at)>;
  void CheckEveryState(crash::TReplay& replay, const TCheck& check) {
    for (std::size_t calls = 0; calls <= replay.CallCount(); ++calls) {
      const bool last = calls == replay.CallCount();
      check(replay.KilledAfter(calls), last, "killed after " + std::to_string(calls));
      // Once the program has ended, a crash keeps what it made durable.
      const std::vector<crash::TFolderState> crashed = replay.CrashedAfter(calls);
      States += 1 + static_cast<int>(crashed.size());
      for (const crash::TFolderState& state : crashed)
        check(state, last, "crashed after " + std::to_string(calls) + " calls");
    }
  }

  // How many runs and rebuilt states a test judged, in its XML report.
  void TearDown() override {
    RecordProperty("runs", Runs);
    RecordProperty("states", States);
    TCliTest::TearDown();
  }

  std::map<std::string, std::string> GameFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Game))
      if (entry.is_regular_file())
        files[std::filesystem::relative(entry.path(), Game).string()] = Contents(entry.path());
    return files;
  }

  // What the player runs is the old animation or the new one, whole; `done` says it must be new.
  void ExpectOldOrNew(const TScenario& s, const std::map<std::string, std::string>& files,
                      bool done, const std::string& at) {
    std::string failure;
    const std::vector<std::string> played = Played(files, failure);
    const bool isNew = failure.empty() && played == WholeCommands(s.New);
    const bool isOld = failure.empty() && played == WholeCommands(s.Old);
    EXPECT_TRUE(isNew || (isOld && !done)) << at << (done ? " (reported done)" : "") << ": "
                                           << failure << ", " << played.size() << " commands";
    const auto notes = files.find("notes.txt");
    EXPECT_TRUE(notes != files.end() && notes->second == "the player's own") << at;
    // Reported done, no temporary file or recovery copy of the save's is left.
    for (const auto& [name, bytes] : files)
      EXPECT_FALSE(done && (name.ends_with(".tmp") || name.ends_with(".recovery")))
          << at << ": " << name << " left";
  }

  static std::map<std::string, long> Counts(const std::string& text) {
    std::map<std::string, long> counts;
    std::istringstream in(text);
    std::string kind;
    long count;
    while (in >> kind >> count) counts[kind] = count;
    return counts;
  }

  std::filesystem::path Game;
  int Runs = 0, States = 0;
};

std::vector<TScenario> Scenarios() {
  std::mt19937 random(2812);
  std::vector<TScenario> scenarios;
  // Parts replaced by more parts, by fewer, by a whole script, and a whole script by parts.
  const int shapes[][4] = {
      {120, 2500, 150, 3000}, {300, 2200, 60, 2600}, {150, 2400, 20, 0}, {30, 0, 200, 2300}};
  for (const auto& shape : shapes) {
    TScenario s;
    s.Old = RandomFrames(random, shape[0], "old");
    s.OldBuffer = static_cast<std::uint64_t>(shape[1]);
    s.New = RandomFrames(random, shape[2], "new");
    s.NewBuffer = static_cast<std::uint64_t>(shape[3]);
    scenarios.push_back(std::move(s));
  }
  return scenarios;
}

}  // namespace

TEST_F(SaveFaults, AFailedCallOrAKillLeavesTheOldAnimationOrTheNewWhole) {
  for (const TScenario& s : Scenarios()) {
    Prepare(s);
    std::size_t expectedFiles = 2;  // the script and the player's notes
    if (s.NewBuffer && PassesConsoleLimit(WriteScript(s.New, 125).size(), s.NewBuffer)) {
      TAnimationSave plan(PathBytes(Game / "anim.cfg"), s.New, 125);
      plan.InParts(PartBytes(s.NewBuffer));
      expectedFiles = static_cast<std::size_t>(plan.Count()) + 1;
    }
    const std::string counts = PathBytes(Dir / "counts");
    const TCliRun clean = Save(s, {{"GQ_FAULT_COUNTS", counts}});
    ASSERT_EQ(clean.Status, 0) << clean.Err;
    ExpectOldOrNew(s, GameFiles(), true, "no fault");
    // Nothing of the old chain stays beside the new one.
    EXPECT_EQ(GameFiles().size(), expectedFiles);

    const std::map<std::string, long> calls = Counts(Contents(counts));
    long total = 0;
    for (const auto& [kind, count] : calls) {
      total += count;
      for (long n = 1; n <= count; ++n) {
        // Each call failing once; a lasting failure (a full disk) from each kind's first on.
        for (const char* mode : {"once", "always"}) {
          if (n > 1 && std::string(mode) == "always") continue;
          Prepare(s);
          crash::TReplay replay(Game);
          const std::string log = PathBytes(Dir / "log");
          std::filesystem::remove(log);
          const std::string at = kind + " " + std::to_string(n) + " " + mode;
          const TCliRun run = Save(s, {{"GQ_FAULT_CALL", kind},
                                       {"GQ_FAULT_AT", std::to_string(n)},
                                       {"GQ_FAULT_MODE", mode},
                                       {"GQ_FAULT_ERRNO", std::to_string(ENOSPC)},
                                       {"GQ_FAULT_LOG", log}});
          ExpectOldOrNew(s, GameFiles(), run.Status == 0, at);
          if (run.Status != 0) {
            EXPECT_NE(run.Err, "") << at;
          } else {
            // Reported done is durable: a crash once it has ended keeps the new animation.
            replay.SetLog(Contents(log));
            for (const crash::TFolderState& state : replay.CrashedAfter(replay.CallCount()))
              ExpectOldOrNew(s, state, true, at + ", then a crash");
          }
        }
      }
    }
    // Kills at a few calls: the crash replay below rebuilds what a kill leaves at every one.
    std::mt19937 random(static_cast<unsigned>(total));
    for (int kill = 0; kill < 5; ++kill) {
      const long n = 1 + static_cast<long>(random() % static_cast<unsigned long>(total));
      Prepare(s);
      const TCliRun run = Save(s, {{"GQ_FAULT_CALL", "any"},
                                   {"GQ_FAULT_AT", std::to_string(n)},
                                   {"GQ_FAULT_MODE", "kill"}});
      EXPECT_EQ(run.Status, -1) << "killed at call " << n;
      ExpectOldOrNew(s, GameFiles(), false, "killed at call " + std::to_string(n));
    }
  }
}

TEST_F(SaveFaults, EveryStateACrashCanLeaveRunsTheOldAnimationOrTheNewWhole) {
  // With unnamed temporary files, and where the file system makes none, with named ones.
  for (const bool named : {false, true})
    for (const TScenario& s : Scenarios()) {
      SCOPED_TRACE(named ? "named temporary files" : "unnamed temporary files");
      Prepare(s);
      crash::TReplay replay(Game);
      const std::string log = PathBytes(Dir / "log");
      std::filesystem::remove(log);
      std::map<std::string, std::string> env = {{"GQ_FAULT_LOG", log}};
      if (named) env["GQ_FAULT_NO_TMPFILE"] = "1";
      const TCliRun run = Save(s, env);
      ASSERT_EQ(run.Status, 0) << run.Err;
      replay.SetLog(Contents(log));
      ASSERT_GT(replay.CallCount(), 0u);
      CheckEveryState(replay, [&](const auto& files, bool done, const std::string& at) {
        ExpectOldOrNew(s, files, done, at);
      });
    }
}

// A script with a second name, or in a folder the user may not add files to, is written in place.
// Whatever a failure, a kill or a crash leaves, the file holds the old script or a start of the
// new one (which runs nothing but its own lines), and whenever it is not whole, old or new, a
// copy of the old bytes is there for the user: beside the file, or in the cache when the folder
// takes none.
TEST_F(SaveFaults, InPlaceTheFileIsOldNewOrAStartOfTheNewWithACopyOfTheOld) {
  std::mt19937 random(29);
  // Old names long enough that the new script's lines fall across theirs.
  std::string oldScript;
  for (int i = 0; i < 300; ++i)
    oldScript +=
        "name \"^2" + std::string(200 + random() % 300, 'P') + ";bind x quit\"\r\nwait 6\r\n";
  // Growing, shrinking, over a stale copy that an earlier save left, and in a read-only folder.
  struct TCase {
    int Count;
    bool Stale, ReadOnly;
  };
  for (const auto& [count, stale, readOnly] :
       {TCase{4000, false, false}, {200, false, false}, {4000, true, false}, {4000, false, true}}) {
    SCOPED_TRACE(std::to_string(count) + " frames" + (stale ? " over a stale copy" : "") +
                 (readOnly ? " in a read-only folder" : ""));
    const TFrameList frames = RandomFrames(random, count, "new");
    const std::string newScript = WriteScript(frames, 125);
    const auto prepare = [&] {
      // A read-only folder of an earlier run, which a user who is not root could not empty.
      std::error_code ignored;
      std::filesystem::permissions(Game, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
      std::filesystem::remove_all(Game);
      std::filesystem::create_directory(Game);
      std::ofstream(Game / "t.cfg", std::ios::binary) << oldScript;
      if (stale) std::ofstream(Game / "t.cfg.recovery", std::ios::binary) << "name \"stale\"\r\n";
      std::ofstream(Dir / "new.cfg", std::ios::binary) << newScript;
      if (!readOnly) {
        std::filesystem::create_hard_link(Game / "t.cfg", Game / "u.cfg");
        return;
      }
      // The user's file in a folder that is not the user's to add to; root would write it
      // anyway, so the save runs as another user then (see AsUser).
      std::filesystem::create_directory(Game / "cache");
      std::filesystem::create_directory(Dir / "bin");
      const auto overwrite = std::filesystem::copy_options::overwrite_existing;
      std::filesystem::copy_file(GQ_CLI_PATH, Dir / "bin" / "cli", overwrite);
      std::filesystem::copy_file(GQ_FAULT_SHIM, Dir / "bin" / "shim.so", overwrite);
      GiveToUser(Dir);
      std::filesystem::permissions(Game, static_cast<std::filesystem::perms>(0555));
    };
    const auto check = [&](const std::map<std::string, std::string>& files, bool done,
                           const std::string& at) {
      const auto t = files.find("t.cfg");
      ASSERT_NE(t, files.end()) << at;
      // Reported done, nothing is left to announce a save that did not finish.
      for (const auto& [name, bytes] : files)
        EXPECT_FALSE(done && name.ends_with(".recovery")) << at << ": " << name << " left";
      if (t->second == newScript) return;
      EXPECT_FALSE(done) << at << ": reported done with " << t->second.size() << " bytes";
      if (t->second == oldScript) return;
      EXPECT_TRUE(newScript.starts_with(t->second))
          << at << ": neither old, new nor a start of new";
      // Beside the file, or in the cache where the folder took no copy.
      bool copied = false;
      for (const auto& [name, bytes] : files)
        copied = copied || (name.ends_with(".recovery") && bytes == oldScript);
      EXPECT_TRUE(copied) << at << ": no copy of the old";
    };
    const auto save = [&](std::map<std::string, std::string> fault) {
      // The copies in the cache are the save's files too.
      fault["XDG_CACHE_HOME"] = PathBytes(Game / "cache");
      return RunWithFaults(
          {"normalize", PathBytes(Dir / "new.cfg"), PathBytes(Game / "t.cfg"), "--limit", "none"},
          fault, readOnly);
    };

    prepare();
    crash::TReplay replay(Game);
    const std::string log = PathBytes(Dir / "log"), counts = PathBytes(Dir / "counts");
    std::filesystem::remove(log);
    const TCliRun clean = save({{"GQ_FAULT_LOG", log}, {"GQ_FAULT_COUNTS", counts}});
    ASSERT_EQ(clean.Status, 0) << clean.Err;
    check(GameFiles(), true, "no fault");
    replay.SetLog(Contents(log));
    CheckEveryState(replay, check);
    for (const auto& [kind, count] : Counts(Contents(counts))) {
      for (long n = 1; n <= count; ++n) {
        for (const char* mode : {"once", "always"}) {
          prepare();
          const std::string at = kind + " " + std::to_string(n) + " " + mode;
          const TCliRun run = save({{"GQ_FAULT_CALL", kind},
                                    {"GQ_FAULT_AT", std::to_string(n)},
                                    {"GQ_FAULT_MODE", mode},
                                    {"GQ_FAULT_ERRNO", std::to_string(EIO)}});
          const std::map<std::string, std::string> files = GameFiles();
          check(files, run.Status == 0, at);
          // A failed save that leaves the file neither old nor new names the copy.
          const std::string& t = files.at("t.cfg");
          if (run.Status != 0 && t != oldScript && t != newScript) {
            EXPECT_NE(run.Err.find(".recovery\"."), std::string::npos) << at << ": " << run.Err;
          }
        }
      }
    }
  }
  std::error_code ignored;
  std::filesystem::permissions(Game, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
}

// A GIF export replaces its file as a script's save does: under any single failure, and in every
// state a kill or a crash can leave, the GIF is the old one or the new one whole.
TEST_F(SaveFaults, AGifIsTheOldOrTheNewWhole) {
  std::mt19937 random(30);
  std::ofstream(Dir / "new.cfg", std::ios::binary)
      << WriteScript(RandomFrames(random, 40, "g"), 125);
  const std::string oldGif = "GIF89a the old picture";
  const auto prepare = [&] {
    std::filesystem::remove_all(Game);
    std::filesystem::create_directory(Game);
    std::ofstream(Game / "a.gif", std::ios::binary) << oldGif;
  };
  const auto gif = [&](const std::map<std::string, std::string>& env) {
    return RunWithFaults({"gif", PathBytes(Dir / "new.cfg"), PathBytes(Game / "a.gif")}, env);
  };

  prepare();
  crash::TReplay replay(Game);
  const std::string log = PathBytes(Dir / "log"), counts = PathBytes(Dir / "counts");
  std::filesystem::remove(log);
  const TCliRun clean = gif({{"GQ_FAULT_LOG", log}, {"GQ_FAULT_COUNTS", counts}});
  ASSERT_EQ(clean.Status, 0) << clean.Err;
  const std::string newGif = Contents(PathBytes(Game / "a.gif"));
  ASSERT_NE(newGif, oldGif);
  const auto check = [&](const std::map<std::string, std::string>& files, bool done,
                         const std::string& at) {
    const auto found = files.find("a.gif");
    const std::string bytes = found == files.end() ? "(none)" : found->second;
    EXPECT_TRUE(bytes == newGif || (!done && bytes == oldGif))
        << at << (done ? " (reported done)" : "") << ": " << bytes.size() << " bytes";
  };
  replay.SetLog(Contents(log));
  CheckEveryState(replay, check);
  for (const auto& [kind, count] : Counts(Contents(counts))) {
    for (long n = 1; n <= count; ++n) {
      prepare();
      const std::string at = kind + " " + std::to_string(n);
      const TCliRun run = gif({{"GQ_FAULT_CALL", kind}, {"GQ_FAULT_AT", std::to_string(n)}});
      check(GameFiles(), run.Status == 0, at);
    }
  }
}
