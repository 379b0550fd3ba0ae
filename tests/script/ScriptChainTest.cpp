#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "script/ScriptReader.h"
#include "support/TempFolderTest.h"

using namespace gq;

// Load reads on through a chain of scripts, each ending with the exec of the next in its folder.

namespace {

class ScriptChain : public TTempFolderTest {
 protected:
  std::string Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(FsPath(Path(name)), std::ios::binary) << bytes;
    return Path(name);
  }

  struct TLoad {
    std::vector<TCfg> Frames;
    std::vector<std::string> Asked, Next;
    std::vector<TExecLoop> Loops;
    std::vector<TScriptFile> Scripts;
  };
  TLoad Load(const char* name) const {
    TLoad load;
    TReadOptions options;
    options.AskIgnoreUnknown = [&](const TUnknownCommand& c) {
      load.Asked.push_back(c.Token + ":" + std::to_string(c.Line));
      return true;
    };
    options.OnSkipped = [&](const TUnknownCommand& c) {
      if (load.Asked.empty() || load.Asked.back() != c.Token + ":" + std::to_string(c.Line))
        load.Asked.push_back("skipped " + c.Token + ":" + std::to_string(c.Line));
    };
    options.OnNextScript = [&](const std::string& path) { load.Next.push_back(path); };
    options.OnExecLoop = [&](const TExecLoop& loop) { load.Loops.push_back(loop); };
    TReadResult result = LoadScript(Path(name), options);
    load.Frames = result.Frames.ToVector();
    load.Scripts = result.Scripts;
    return load;
  }
};

}  // namespace

TEST_F(ScriptChain, ReadsOnAtTheRateReachedWithTheWaitsCarriedOver) {
  Put("a.cfg", "set com_maxfps 125\r\nname a\r\nwait 10\r\nexec b.cfg\r\n// the end\r\n");
  // A wait before the first name of a part still belongs to the frame before.
  Put("b.cfg", "wait 10\r\nname b; wait 25;exec \"c c.cfg\"");
  Put("c c.cfg", "name c\r\nwait 1\r\n");
  const TLoad load = Load("a.cfg");
  EXPECT_EQ(load.Frames, (std::vector<TCfg>{{80, "a"}, {100, "b"}, {20, "c"}}));
  EXPECT_TRUE(load.Asked.empty());
  EXPECT_EQ(load.Next, (std::vector<std::string>{Path("b.cfg"), Path("c c.cfg")}));
  ASSERT_EQ(load.Scripts.size(), 3u);
  EXPECT_EQ(load.Scripts[1].Path, Path("b.cfg"));
  EXPECT_EQ(load.Scripts[1].Size, 39u);
}

TEST_F(ScriptChain, AnExecThatIsNotTheLastCommandOrLeadsNowhereIsUnknown) {
  struct Case {
    const char* Script;
    std::vector<std::string> Asked;
  };
  Put("b.cfg", "name b");
  const Case cases[] = {
      {"name a\r\nexec b.cfg\r\nname x", {"exec:2"}},
      {"name a; exec b.cfg; wait 1", {"exec:1"}},
      {"name a\r\nexec missing.cfg", {"exec:2"}},
      {"name a\r\nexec sub/b.cfg", {"exec:2"}},
      // The name on the next line is no argument of the exec.
      {"name a\r\nexec\r\nb.cfg", {"exec:2", "skipped b.cfg:3"}},
  };
  for (const Case& c : cases) {
    Put("a.cfg", c.Script);
    const TLoad load = Load("a.cfg");
    EXPECT_EQ(load.Asked, c.Asked) << c.Script;
    EXPECT_TRUE(load.Next.empty()) << c.Script;
  }
  // EXEC in any case, the name quoted or not, is followed.
  Put("a.cfg", "name a\r\nEXEC \"b.cfg\"");
  EXPECT_EQ(Load("a.cfg").Frames, (std::vector<TCfg>{{0, "a"}, {20, "b"}}));
}

TEST_F(ScriptChain, EachFileIsReadOnceAndTheUnknownQuestionAskedOnce) {
  Put("a.cfg", "name a\r\nbind x y\r\nexec b.cfg");
  Put("b.cfg", "name b\r\nunbindall\r\nexec a.cfg");
  const TLoad load = Load("a.cfg");
  EXPECT_EQ(load.Frames, (std::vector<TCfg>{{0, "a"}, {20, "b"}}));
  EXPECT_EQ(load.Asked, (std::vector<std::string>{"bind:2", "skipped unbindall:2"}));
  ASSERT_EQ(load.Loops.size(), 1u);
  EXPECT_EQ(load.Loops[0].Script, Path("b.cfg"));
  EXPECT_EQ(load.Loops[0].Line, 3);
  EXPECT_EQ(load.Loops[0].Target, Path("a.cfg"));

  // A script that runs itself, by another of its names.
  Put("self.cfg", "name s\r\nexec link.cfg");
  std::filesystem::create_hard_link(Dir / "self.cfg", Dir / "link.cfg");
  const TLoad self = Load("self.cfg");
  EXPECT_EQ(self.Frames, (std::vector<TCfg>{{20, "s"}}));
  EXPECT_EQ(self.Loops.size(), 1u);
}

// A folder, a FIFO or a huge file by an exec's name is no script: it is named, and the chain ends
// with the frames before it.
TEST_F(ScriptChain, AnExecOfAFileThatIsNoScriptIsNamedAndNotRead) {
  Put("a.cfg", "name a\r\nwait 6\r\nexec b.cfg");
  std::filesystem::create_directory(Dir / "b.cfg");
  Put("c.cfg", "name c\r\nwait 6\r\nexec d.cfg");
  Put("d.cfg", "");
  std::filesystem::resize_file(Dir / "d.cfg", MaxChainedScriptBytes + 1);
  for (const char* first : {"a.cfg", "c.cfg"}) {
    TReadOptions options;
    std::vector<std::string> told;
    options.OnExecNotRead = [&](const TExecLoop& exec, const std::string& why) {
      told.push_back(exec.Target + ": " + why);
    };
    const TReadResult result = LoadScript(Path(first), options);
    EXPECT_EQ(result.Frames.CfgCount(), 1) << first;
    ASSERT_EQ(told.size(), 1u) << first;
    EXPECT_EQ(
        told[0],
        std::string(first) == "a.cfg"
            ? Path("b.cfg") + ": it is not a regular file"
            : Path("d.cfg") + ": it is larger than 64 MiB, more than a script of a chain is read");
  }
}

// The exec is followed as the console runs it: a tab is a blank, ".cfg" goes after a name without
// an extension, and a name longer than the console takes is cut there, so it is not followed.
TEST_F(ScriptChain, FollowsTheExecAsTheConsoleRunsIt) {
  Put("target.cfg", "name t\r\n");
  Put("tab.cfg", "name a\r\nexec\ttarget.cfg\r\n");
  Put("tabs.cfg", "name a\r\nexec \t target.cfg\t\r\n");
  Put("bare.cfg", "name a\r\nexec target\r\n");
  for (const char* first : {"tab.cfg", "tabs.cfg", "bare.cfg"}) {
    const TLoad load = Load(first);
    // Two names in a row: the first has no wait of its own.
    EXPECT_EQ(load.Frames, (std::vector<TCfg>{{0, "a"}, {20, "t"}})) << first;
    EXPECT_TRUE(load.Asked.empty()) << first;
  }

  const std::string long63 = std::string(59, 'l') + ".cfg", long64 = "l" + long63;
  Put(long63.c_str(), "name t\r\n");
  Put(long64.c_str(), "name t\r\n");
  Put("long63.cfg", "name a\r\nexec " + long63 + "\r\n");
  Put("long64.cfg", "name a\r\nexec " + long64 + "\r\n");
  EXPECT_EQ(Load("long63.cfg").Frames.size(), 2u);

  std::vector<TExecLoop> cut;
  TReadOptions options;
  options.OnExecTooLong = [&cut](const TExecLoop& exec) { cut.push_back(exec); };
  const TReadResult result = LoadScript(Path("long64.cfg"), options);
  EXPECT_EQ(result.Frames.CfgCount(), 1);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].Script, Path("long64.cfg"));
  EXPECT_EQ(cut[0].Line, 2);
  EXPECT_EQ(cut[0].Target, long64);
}

// An exec names its script by its path from the game's script folder, which is as many folders
// above the first script as the path goes through; a bare name is read beside it, though a game
// that runs the chain from a subfolder would look for it in the script folder, which is told.
TEST_F(ScriptChain, ExecPathsAreOpenedFromTheGameScriptFolder) {
  std::filesystem::create_directories(FsPath(Path("root/names/fx")));
  std::filesystem::create_directories(FsPath(Path("root/other")));
  Put("root/names/b.cfg", "name b");
  Put("root/names/my b.cfg", "name mb");
  Put("root/names/fx/c.cfg", "name c");
  Put("root/other/d.cfg", "name d");
  Put("root/b.cfg", "name rootb");
  struct Case {
    const char* First;  // from the test's folder
    const char* Exec;
    const char* GameFolder;          // nullptr: not known
    std::vector<std::string> Names;  // of the frames read
    bool ToldFromRoot;
  };
  const Case cases[] = {
      {"root/names/a.cfg", "names/b.cfg", "names", {"a", "b"}, false},
      // Not knowing the game's folder, a path that leads back to the first script's folder.
      {"root/names/a.cfg", "names\\b.cfg", nullptr, {"a", "b"}, false},
      {"root/names/a.cfg", "names/b", nullptr, {"a", "b"}, false},
      {"root/names/a.cfg", "\"names/my b.cfg\"", nullptr, {"a", "mb"}, false},
      // Any folder of the game's script folder, when that folder is known; not knowing it, no
      // other folder, since a path of any depth could then reach any folder of the disk.
      {"root/names/a.cfg", "other/d.cfg", "names", {"a", "d"}, false},
      {"root/names/a.cfg", "other/d.cfg", nullptr, {"a"}, false},
      {"root/names/fx/a.cfg", "names/fx/c.cfg", "names/fx", {"a", "c"}, false},
      {"root/names/fx/a.cfg", "names/fx/c.cfg", nullptr, {"a", "c"}, false},
      // Known to be the game's script folder itself, root/names/ holds no names/.
      {"root/names/a.cfg", "names/b.cfg", "", {"a"}, false},
      // Two folders up from root/names/ is no place that holds names/.
      {"root/names/a.cfg", "names/fx/c.cfg", nullptr, {"a"}, false},
      {"root/names/a.cfg", "missing/b.cfg", nullptr, {"a"}, false},
      // The console opens no path with a folder of no name, "." or "..".
      {"root/names/a.cfg", "../names/b.cfg", nullptr, {"a"}, false},
      {"root/names/a.cfg", "names//b.cfg", nullptr, {"a"}, false},
      {"root/names/a.cfg", "./b.cfg", nullptr, {"a"}, false},
      {"root/names/a.cfg", "/names/b.cfg", nullptr, {"a"}, false},
      // A bare name: beside the script, and told of when the game runs it from a subfolder.
      {"root/names/a.cfg", "b.cfg", nullptr, {"a", "b"}, false},
      {"root/names/a.cfg", "b.cfg", "names", {"a", "b"}, true},
      {"root/a.cfg", "b.cfg", "", {"a", "rootb"}, false},
  };
  for (const Case& c : cases) {
    Put(c.First, std::string("name a\r\nexec ") + c.Exec + "\r\n");
    TReadOptions options;
    if (c.GameFolder) options.GameFolder = c.GameFolder;
    std::vector<TExecLoop> told;
    options.OnExecFromRoot = [&](const TExecLoop& exec) { told.push_back(exec); };
    const TReadResult result = LoadScript(Path(c.First), options);
    std::vector<std::string> names;
    for (const TCfg& frame : result.Frames.ToVector()) names.push_back(frame.Name);
    EXPECT_EQ(names, c.Names) << c.First << ": exec " << c.Exec;
    ASSERT_EQ(told.size(), c.ToldFromRoot ? 1u : 0u) << c.Exec;
    if (c.ToldFromRoot) {
      EXPECT_EQ(told[0].Script, Path(c.First));
      EXPECT_EQ(told[0].Line, 2);
      EXPECT_EQ(told[0].Target, "b.cfg");
    }
  }

  // Where the chain runs from, for a save of it to keep.
  Put("root/names/fx/a.cfg", "name a\r\nexec names\\fx/c.cfg\r\n");
  EXPECT_EQ(LoadScript(Path("root/names/fx/a.cfg"), {}).ExecFolder, "names/fx");
  Put("root/a.cfg", "name a\r\nexec b.cfg\r\n");
  EXPECT_EQ(LoadScript(Path("root/a.cfg"), {}).ExecFolder, "");
  Put("root/a.cfg", "name a\r\n");
  EXPECT_EQ(LoadScript(Path("root/a.cfg"), {}).ExecFolder, std::nullopt);
}
