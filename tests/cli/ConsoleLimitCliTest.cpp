#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/CliRunner.h"

namespace fs = std::filesystem;

// --limit and --parts: what the command line tells of scripts the game's console would not run,
// and the parts it writes instead.

namespace {

using TRun = gq::TCliRun;

class CliLimit : public gq::TCliTest {
 protected:
  std::string Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name.c_str()), std::ios::binary) << bytes;
    return Path(name.c_str());
  }
};

// A script of exactly `size` bytes: one frame and a comment that fills it up.
std::string ScriptOfSize(std::size_t size) {
  const std::string start = "name a\r\n//";
  return start + std::string(size - start.size() - 2, '-') + "\r\n";
}

// `count` frames of 100 ms, hand-written the way a player might.
std::string ManyFrames(int count) {
  std::string script = "set com_maxfps 30\r\n";
  for (int i = 0; i < count; ++i)
    script +=
        "name \"^" + std::to_string(i % 10) + "frame " + std::to_string(i) + "\"\r\nwait 6\r\n";
  return script + "set com_maxfps 125\r\n";
}

std::string Warning(const std::string& file, const std::string& size, const std::string& limit) {
  return file + ": " + size + " bytes; the console runs scripts of at most " + limit + " bytes\n";
}

}  // namespace

TEST_F(CliLimit, CheckWarnsOfEachScriptTheConsoleWouldNotRun) {
  const std::string fits = Put("fits.cfg", ScriptOfSize(16383));
  const std::string over = Put("over.cfg", ScriptOfSize(16384));
  TRun run = Run({"check", fits});
  EXPECT_EQ(run.Err, "1 frame, 20 ms\n");
  run = Run({"check", over});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "20\ta\n");
  EXPECT_EQ(run.Err, Warning(over, "16,384", "16,383") + "1 frame, 20 ms\n");

  struct Case {
    std::vector<std::string> Limit;
    std::string Warned;
  };
  const Case cases[] = {
      {{"--limit", "classic"}, Warning(over, "16,384", "16,383")},
      {{"--limit=modern"}, ""},
      {{"--limit", "none"}, ""},
      {{"--limit", "16385"}, ""},
      {{"--limit=1025"}, Warning(over, "16,384", "1,024")},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"check", over};
    args.insert(args.end(), c.Limit.begin(), c.Limit.end());
    run = Run(args);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, c.Warned + "1 frame, 20 ms\n") << c.Limit[0];
  }

  // Each script of a chain is run by the console on its own; messages name the one they are of.
  const std::string first = Put("a.cfg", "name a\r\nexec b.cfg\r\n");
  const std::string second = Put("b.cfg", "bind x y\r\n" + ScriptOfSize(20000));
  run = Run({"check", first});
  EXPECT_EQ(run.Out, "0\ta\n20\ta\n");
  EXPECT_EQ(run.Err, second + ":1: unknown command \"bind\" skipped\n" + first + ": runs " +
                         second +
                         ", which is not one of its own parts: a save of it keeps that file as it "
                         "is and no longer runs it\n" +
                         Warning(second, "20,010", "16,383") + "2 frames, 20 ms\n");
}

TEST_F(CliLimit, NormalizeWarnsOfTheScriptItWrites) {
  const std::string in = Put("in.cfg", ManyFrames(1000));
  const std::string out = Path("out.cfg");
  const TRun run = Run({"normalize", in, out});
  EXPECT_EQ(run.Status, 0);
  const std::string size = std::to_string(fs::file_size(out));
  ASSERT_GT(fs::file_size(out), 16384u);
  const std::string grouped = size.substr(0, size.size() - 3) + "," + size.substr(size.size() - 3);
  EXPECT_EQ(run.Err, Warning(out, grouped, "16,383") + "1000 frames, 100000 ms\n");
  EXPECT_FALSE(fs::exists(Path("out_2.cfg")));
}

TEST_F(CliLimit, NormalizeWritesPartsThatReadBackAsTheWholeScript) {
  const std::string in = Put("in.cfg", ManyFrames(1300));
  const std::string whole = Path("whole.cfg");
  ASSERT_EQ(Run({"normalize", in, whole, "--limit", "none"}).Err, "1300 frames, 130000 ms\n");
  // A part left over from an earlier, longer save stays as it was.
  const std::string leftover = Put("p_9.cfg", "name old\r\n");

  const std::string first = Path("p.cfg");
  const TRun run = Run({"normalize", in, first, "--parts"});
  EXPECT_EQ(run.Status, 0);
  std::vector<std::string> parts = {first};
  for (int k = 2; fs::exists(Path(("p_" + std::to_string(k) + ".cfg").c_str())) && k < 9; ++k)
    parts.push_back(Path(("p_" + std::to_string(k) + ".cfg").c_str()));
  // 36 kB in parts of at most 15,360 bytes.
  ASSERT_EQ(parts.size(), 3u);
  std::string named = first + ": saved as 3 scripts that run one after the other:";
  for (const std::string& part : parts) {
    named += " " + part;
    EXPECT_LE(fs::file_size(part), 16384u - 1024u) << part;
  }
  EXPECT_EQ(run.Err, named + "\n" + first +
                         ": they run from the game's script folder itself: keep them there and "
                         "run exec p.cfg\n1300 frames, 130000 ms\n");
  EXPECT_EQ(Contents(leftover), "name old\r\n");
  EXPECT_TRUE(Contents(parts[0]).ends_with("exec p_2.cfg\r\n"));
  EXPECT_TRUE(Contents(parts[1]).ends_with("exec p_3.cfg\r\n"));

  const TRun chain = Run({"check", first}), alone = Run({"check", whole});
  EXPECT_EQ(chain.Out, alone.Out);
  // No part is more than the console runs (the last frame's delay is not written).
  EXPECT_EQ(chain.Err, "1300 frames, 129920 ms\n");

  // A script the console runs whole is written whole.
  EXPECT_EQ(Run({"normalize", in, Path("q.cfg"), "--parts", "--limit", "modern"}).Status, 0);
  EXPECT_EQ(Contents(Path("q.cfg")), Contents(whole));
  EXPECT_FALSE(fs::exists(Path("q_2.cfg")));
}

// Parts for a subfolder of the game's script folder name each other by their path from there;
// check, run from the script folder, follows them, and warns of a chain whose bare execs the game
// would look for in the script folder.
TEST_F(CliLimit, PartsForASubfolderOfTheGame) {
  fs::create_directories(Path("names"));
  const std::string in = Put("in.cfg", ManyFrames(1300));
  TRun run = Run({"normalize", in, Path("names/p.cfg"), "--parts", "--game-folder", "names\\"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Err.find("p.cfg: they run from the game's subfolder names/: keep them there and "
                         "run exec names/p.cfg\n"),
            std::string::npos)
      << run.Err;
  EXPECT_TRUE(Contents(Path("names/p.cfg")).ends_with("exec names/p_2.cfg\r\n"));
  EXPECT_TRUE(Contents(Path("names/p_2.cfg")).ends_with("exec names/p_3.cfg\r\n"));

  ASSERT_EQ(Run({"normalize", in, Path("whole.cfg"), "--limit", "none"}).Status, 0);
  WorkFolder = Path("");
  const TRun whole = Run({"check", "whole.cfg"});
  run = Run({"check", "names/p.cfg"});
  EXPECT_EQ(run.Out, whole.Out);
  EXPECT_EQ(run.Err, "1300 frames, 129920 ms\n");
  // Normalized in place, the chain keeps the folder its execs named.
  ASSERT_EQ(Run({"normalize", "names/p.cfg", "names/p.cfg"}).Status, 0);
  EXPECT_TRUE(Contents(Path("names/p.cfg")).ends_with("exec names/p_2b.cfg\r\n"));

  // Saved for the script folder itself but kept in names/: the game stops after the first part.
  ASSERT_EQ(Run({"normalize", "in.cfg", "names/q.cfg", "--parts"}).Status, 0);
  run = Run({"check", "names/q.cfg"});
  EXPECT_EQ(run.Out, whole.Out);
  const std::size_t line = run.Err.find(':', run.Err.find(':') + 1);
  EXPECT_EQ(run.Err.substr(0, 12), "names/q.cfg:");
  EXPECT_EQ(run.Err.substr(line),
            ": runs q_2.cfg from the game's script folder, not from names/\n"
            "1300 frames, 129920 ms\n");
  // Told where the game runs it from, check believes it.
  EXPECT_EQ(Run({"check", "names/q.cfg", "--game-folder", ""}).Err, "1300 frames, 129920 ms\n");
  WorkFolder = Path("names");
  EXPECT_EQ(Run({"check", "q.cfg"}).Err, "1300 frames, 129920 ms\n");
  EXPECT_EQ(Run({"check", "q.cfg", "--game-folder=names"}).Err.substr(0, 6), "q.cfg:");

  // The 63 characters after exec count the folders.
  WorkFolder.clear();
  const std::string stem(40, 's');
  run = Run({"normalize", in, Path(("names/" + stem + ".cfg").c_str()), "--parts", "--game-folder",
             "names/fx/more/deeper"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("after exec, and \"names/fx/more/deeper/" + stem + "_3.cfg\" has 67"),
            std::string::npos)
      << run.Err;
}

TEST_F(CliLimit, PartsTheConsoleCouldNotRunAreNotWritten) {
  // No frame fits in a part of a 1,025-byte buffer: the first needs its name line, its wait, the
  // animation's rate and the exec of the next.
  std::string names = "name a";
  for (const char c : {'x', 'y', 'z', 'w'}) names += "; wait 6; name " + std::string(250, c);
  const std::string in = Put("in.cfg", names);
  const std::string out = Path("out.cfg");
  TRun run = Run({"normalize", in, out, "--parts", "--limit", "1025"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "glimmerquill-cli: Cannot write \"" + out +
                         "\": frame 1 needs 53 bytes with the commands around it in a part, and "
                         "a part holds at most 1\n");
  EXPECT_FALSE(fs::exists(out));

  // 57 characters and "_12.cfg" are more than exec takes.
  const std::string stem(57, 's');
  const std::string longName = Path((stem + ".cfg").c_str());
  const std::string twelve = Put("twelve.cfg", ManyFrames(400));
  run = Run({"normalize", twelve, longName, "--parts", "--limit", "2048"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "glimmerquill-cli: Cannot write \"" + longName +
                         "\": the game's console takes at most 63 characters of a script's path "
                         "after exec, and \"" +
                         stem + "_12.cfg\" has 64\n");
  EXPECT_FALSE(fs::exists(longName));
}

TEST_F(CliLimit, UsageErrors) {
  const std::string file = Put("anim.cfg", "name a");
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"check", file, "--limit"},
           {"check", file, "--limit", "1024"},
           {"check", file, "--limit=big"},
           {"check", file, "--parts"},
           {"check", file, "--game-folder", "../up"},
           {"check", file, "--game-folder", "/abs"},
           {"check", file, "--game-folder"},
       }) {
    const TRun run = Run(args);
    EXPECT_EQ(run.Status, 2) << testing::PrintToString(args);
    EXPECT_NE(run.Err.find("Usage: glimmerquill-cli"), std::string::npos);
  }
  EXPECT_EQ(Run({"check", file, "--limit=big"}).Err.substr(0, 120),
            std::string("glimmerquill-cli: --limit must be classic, modern, none or a number of "
                        "bytes from 1025 to 2147483647, not \"big\"\nUsage: glimmerquill-cli")
                .substr(0, 120));
}
