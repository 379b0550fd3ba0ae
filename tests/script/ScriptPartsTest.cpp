#include <gtest/gtest.h>

#include <map>
#include <random>

#include "script/ChainSave.h"
#include "script/ConsoleLimit.h"
#include "script/GameFolder.h"
#include "script/ScriptError.h"
#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "support/ConsoleModel.h"
#include "support/ReferenceReader.h"
#include "support/TempFolderTest.h"

using namespace gq;

namespace {

TFrameList Frames(std::initializer_list<TCfg> frames) {
  TFrameList list;
  for (const TCfg& f : frames) list.Append(f);
  return list;
}

// Four frames "aa" of 100 ms: each name line is 11 bytes, each wait line ("wait 6") 8; the
// animation's rate line is 19 bytes, the game's ("125") 20, and `exec p_K.cfg` 14: 107 in all.
TFrameList FourFrames() { return Frames({{100, "aa"}, {100, "aa"}, {100, "aa"}, {100, "aa"}}); }

constexpr const char* Head = "set com_maxfps 30\r\n";
constexpr const char* Tail = "set com_maxfps 125\r\n";
constexpr const char* Frame = "name \"aa\"\r\nwait 6\r\n";
constexpr const char* LastFrame = "name \"aa\"\r\n";

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::vector<std::string> WrittenParts(const TFrameList& frames, std::uint64_t partBytes,
                                      const TPartNames& names) {
  const std::vector<TScriptPart> parts = SplitScript(frames, 125, partBytes, names);
  std::vector<std::string> bytes;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    bytes.push_back(WriteScriptPart(frames, 125, parts, i, names));
    EXPECT_EQ(bytes.back().size(), parts[i].Bytes) << "part " << i + 1;
  }
  return bytes;
}

}  // namespace

TEST(SplitScript, PartsByTheirSizeAroundEachBoundary) {
  const TPartNames names("dir/p.cfg");
  struct Case {
    std::uint64_t PartBytes;
    std::vector<std::string> Parts;
  };
  const std::string exec2 = "exec p_2.cfg\r\n", exec3 = "exec p_3.cfg\r\n";
  const Case cases[] = {
      // The whole script fits: it is the one part, as Save writes it.
      {107, {Head + Repeat(Frame, 3) + LastFrame + Tail}},
      // A byte short: the last frame and the game's rate go on.
      {106, {Head + Repeat(Frame, 3) + exec2, std::string(LastFrame) + Tail}},
      {71, {Head + Repeat(Frame, 2) + exec2, Frame + std::string(LastFrame) + Tail}},
      // Room for the next name line but not for its wait as well: the part ends before the name.
      // Each part after the first is 2 bytes shorter, for the line ends the one before leaves
      // pending: 69 bytes of the second part do not fit in 68.
      {70,
       {Head + std::string(Frame) + exec2, Repeat(Frame, 2) + exec3,
        std::string(LastFrame) + Tail}},
      {52,
       {Head + std::string(Frame) + exec2, Frame + exec3, Frame + std::string("exec p_4.cfg\r\n"),
        std::string(LastFrame) + Tail}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrittenParts(FourFrames(), c.PartBytes, names), c.Parts) << c.PartBytes;
}

TEST(SplitScript, AFrameLargerThanAPartIsRefused) {
  const TPartNames names("dir/p.cfg");
  // The first part needs 19 + 19 + 14 bytes for its first frame.
  try {
    SplitScript(FourFrames(), 125, 51, names);
    ADD_FAILURE() << "no error";
  } catch (const TFileError& e) {
    EXPECT_STREQ(e.what(),
                 "Cannot write \"dir/p.cfg\": frame 1 needs 52 bytes with the commands around it "
                 "in a part, and a part holds at most 51");
  }
  // A long name further on: 9 + 255 bytes, its wait and the exec after it, in the second part.
  const TFrameList frames = Frames({{100, "aa"}, {100, std::string(255, 'x')}, {100, "aa"}});
  try {
    SplitScript(frames, 125, 280, names);
    ADD_FAILURE() << "no error";
  } catch (const TFileError& e) {
    EXPECT_STREQ(e.what(),
                 "Cannot write \"dir/p.cfg\": frame 2 needs 286 bytes with the commands around it "
                 "in a part, and a part holds at most 278");
  }
}

TEST(PartNames, NamesExecArgumentsAndTheLongestPath) {
  struct Case {
    const char* First;
    const char* Second;  // path of part 2
    const char* Exec12;  // what follows exec for part 12
  };
  const Case cases[] = {
      {"/d/anim.cfg", "/d/anim_2.cfg", "anim_12.cfg"},
      {"anim.txt", "anim_2.txt", "anim_12.txt"},
      {"/d/a.b.cfg", "/d/a.b_2.cfg", "a.b_12.cfg"},
      // The console's exec would look for a name without an extension with ".cfg".
      {"/d/anim", "/d/anim_2.cfg", "anim_12.cfg"},
      {"/d/.cfg", "/d/.cfg_2.cfg", ".cfg_12.cfg"},
      // Blanks, semicolons and "//" would end the argument or the command.
      {"/d/my anim.cfg", "/d/my anim_2.cfg", "\"my anim_12.cfg\""},
      {"/d/a;b.cfg", "/d/a;b_2.cfg", "\"a;b_12.cfg\""},
      {"/d/a\tb.cfg", "/d/a\tb_2.cfg", "\"a\tb_12.cfg\""},
      // A console may take bytes past ASCII for blanks.
      {"/d/caf\xc3\xa9.cfg", "/d/caf\xc3\xa9_2.cfg", "\"caf\xc3\xa9_12.cfg\""},
      {"/d/\xe9.cfg", "/d/\xe9_2.cfg", "\"\xe9_12.cfg\""},
      {"/d/a\x7f.cfg", "/d/a\x7f_2.cfg", "\"a\x7f_12.cfg\""},
  };
  for (const Case& c : cases) {
    const TPartNames names(c.First);
    EXPECT_EQ(names.Path(1), c.First);
    EXPECT_EQ(names.Path(2), c.Second);
    EXPECT_EQ(names.ExecArgument(12), c.Exec12);
  }

  // The names of a save that replaces a chain, apart from the old ones.
  EXPECT_EQ(TPartNames("/d/anim.cfg", 1).Path(2), "/d/anim_2b.cfg");
  EXPECT_EQ(TPartNames("/d/anim", 2).ExecArgument(12), "anim_12c.cfg");
  EXPECT_EQ(TPartNames("/d/anim.cfg", 1).FileName(1), "anim.cfg");

  // 63 characters after exec are taken; 64 are not. The first part is never exec'd by a part.
  const std::string stem(57, 's');
  EXPECT_EQ(TPartNames("/d/" + stem + ".cfg").ChainProblem(9), "");  // 57 + "_9.cfg"
  EXPECT_EQ(TPartNames("/d/" + stem + ".cfg").ChainProblem(10),
            "the game's console takes at most 63 characters of a script's path after exec, and \"" +
                stem + "_10.cfg\" has 64");
  EXPECT_EQ(TPartNames("/d/" + stem + "xxxx.cfg").ChainProblem(1), "");
  for (const char* name : {"/d/a\"b.cfg", "/d/a\nb.cfg"}) {
    EXPECT_EQ(TPartNames(name).ChainProblem(2),
              "the game's console cannot run a script whose name holds a double quote, a "
              "backslash or a line break")
        << name;
  }
}

// The exec of a part saved for each place in the game names it by its path from the game's
// script folder, quoted by the rules of a bare name, within the console's 63 characters in all.
TEST(PartNames, ExecLinesForEachPlaceInTheGame) {
  struct Case {
    const char* First;
    const char* GameFolder;
    const char* Exec2;
    const char* Place;
  };
  const Case cases[] = {
      {"/d/anim.cfg", "", "anim_2.cfg", "the game's script folder itself"},
      {"/d/anim.cfg", "names", "names/anim_2.cfg", "the game's subfolder names/"},
      {"/d/anim", "names/fx", "names/fx/anim_2.cfg", "the game's subfolder names/fx/"},
      {"/d/my anim.cfg", "names", "\"names/my anim_2.cfg\"", "the game's subfolder names/"},
      {"/d/anim.cfg", "my names", "\"my names/anim_2.cfg\"", "the game's subfolder my names/"},
      {"/d/anim.cfg", "a;b", "\"a;b/anim_2.cfg\"", "the game's subfolder a;b/"},
      {"/d/anim.cfg", "caf\xc3\xa9", "\"caf\xc3\xa9/anim_2.cfg\"",
       "the game's subfolder caf\xc3\xa9/"},
      // "/*" and "*/" open and close the console's comments, wherever the folders put them.
      {"/d/anim.cfg", "a/*b", "\"a/*b/anim_2.cfg\"", "the game's subfolder a/*b/"},
      {"/d/*anim.cfg", "x", "\"x/*anim_2.cfg\"", "the game's subfolder x/"},
      {"/d/anim.cfg", "c*/d", "\"c*/d/anim_2.cfg\"", "the game's subfolder c*/d/"},
      {"/d/a*.cfg", "", "a*_2.cfg", "the game's script folder itself"},
  };
  for (const Case& c : cases) {
    const TPartNames names(c.First, 1, c.GameFolder);
    EXPECT_EQ(names.ExecArgument(2),
              std::string(c.Exec2).insert(std::string(c.Exec2).find("_2") + 2, "b"))
        << c.GameFolder;
    EXPECT_EQ(TPartNames(c.First, 0, c.GameFolder).ExecArgument(2), c.Exec2);
    EXPECT_EQ(names.GamePlace(), c.Place);
    // The files themselves are beside the first, wherever the game runs them from.
    EXPECT_EQ(names.Path(2).substr(0, 3), "/d/");
  }

  // 63 characters of path after exec, the folders counted in.
  const std::string stem(48, 's');
  const TPartNames names("/d/" + stem + ".cfg", 0, "names/fx");
  EXPECT_EQ(names.ExecPath(9).size(), 63u);
  EXPECT_EQ(names.ChainProblem(9), "");
  EXPECT_EQ(names.ChainProblem(10),
            "the game's console takes at most 63 characters of a script's path after exec, and "
            "\"names/fx/" +
                stem + "_10.cfg\" has 64");
}

TEST(GameFolder, CleanPathsAndTheFoldersAbove) {
  const std::pair<const char*, std::optional<std::string>> typed[] = {
      {"", ""},
      {"  ", ""},
      {"names", "names"},
      {" names/fx/ ", "names/fx"},
      {"names\\fx\\", "names/fx"},
      {"my names", "my names"},
      {"/names", std::nullopt},
      {"\\names", std::nullopt},
      {"C:\\games", std::nullopt},
      {"names//fx", std::nullopt},
      {"..", std::nullopt},
      {"names/./fx", std::nullopt},
      {"a\"b", std::nullopt},
      {"a\nb", std::nullopt},
  };
  for (const auto& [text, clean] : typed) {
    std::string problem;
    EXPECT_EQ(CleanGameFolder(text, problem), clean) << text;
    EXPECT_EQ(problem.empty(), clean.has_value()) << text;
  }

  const std::tuple<std::string, int, std::optional<std::string>> above[] = {
      {"/g/names/", 1, "/g/"}, {"/g/names/fx/", 2, "/g/"}, {"names/", 1, ""},
      {"", 1, "../"},          {"../", 1, "../../"},       {"./", 1, "../"},
      {"a/./", 1, ""},         {"/g/", 2, std::nullopt},   {"/", 1, std::nullopt},
      {"/g/", 0, "/g/"},
  };
  for (const auto& [folder, levels, up] : above)
    EXPECT_EQ(FolderAbove(folder, levels), up) << folder << " " << levels;
  EXPECT_EQ(ExecFolderDepth("names\\fx/a.cfg"), 2);
}

TEST(ConsoleLimit, TextsAndTheByteTheConsoleAdds) {
  EXPECT_EQ(GroupedNumber(0), "0");
  EXPECT_EQ(GroupedNumber(999), "999");
  EXPECT_EQ(GroupedNumber(1000), "1,000");
  EXPECT_EQ(GroupedNumber(1234567), "1,234,567");
  EXPECT_EQ(ConsoleLimitWarning("a.cfg", 41230, 16384),
            "a.cfg: 41,230 bytes; the console runs scripts of at most 16,383 bytes");
  // The script and the line end the console adds must both fit.
  EXPECT_FALSE(PassesConsoleLimit(16383, 16384));
  EXPECT_TRUE(PassesConsoleLimit(16384, 16384));
  EXPECT_FALSE(PassesConsoleLimit(1u << 30, NoConsoleLimit));

  const std::pair<const char*, std::optional<std::uint64_t>> words[] = {
      {"classic", 16384}, {"modern", 131072}, {"none", 0},        {"1025", 1025},
      {"1024", {}},       {"65536", 65536},   {"2147483648", {}}, {"Classic", {}},
      {"+2000", {}},      {"2000 ", {}},      {"", {}},           {"0", {}},
  };
  for (const auto& [text, bytes] : words) EXPECT_EQ(ParseConsoleLimit(text), bytes) << text;
}

namespace {

class PartsInTheConsole : public TTempFolderTest {};

// Names of every kind a save writes (codes, a caret before a digit, long ones, a quote left out)
// and delays from none to minutes.
TFrameList RandomFrames(std::mt19937& random, int count) {
  static const char* const pieces[] = {"^1", "^2x", "ab", "^^5", "q\"t", "~~~~", " ", ";", "//"};
  static const int delays[] = {0, 8, 9, 20, 25, 40, 100, 250, 1000, 60000};
  TFrameList frames;
  for (int i = 0; i < count; ++i) {
    std::string name = "f" + std::to_string(i);
    const int length = std::uniform_int_distribution<int>(0, 40)(random) == 0 ? 300 : 6;
    for (int j = 0; j < length; ++j) name += pieces[random() % std::size(pieces)];
    frames.Append({delays[random() % std::size(delays)], name});
  }
  return frames;
}

std::vector<TCfg> Frames(const reference::TRefResult& ref) {
  std::vector<TCfg> frames;
  for (const auto& f : ref.Frames) frames.push_back({static_cast<std::int32_t>(f.Delay), f.Name});
  return frames;
}

std::string Joined(const std::vector<std::string>& commands) {
  std::string text;
  for (const std::string& c : commands) text += c + "\r\n";
  return text;
}

}  // namespace

// Saved in parts, a script runs in the console, one part after the other each fitting beside the
// margin's worth of other commands and what the parts before it left pending, exactly the commands
// of the whole script; the reference reader reads the same frames from both, and so does Load from
// the first part. Saved for a subfolder of the game's script folder, the parts run when the player
// runs the first by its path from there, as the console opens every exec from there.
TEST_F(PartsInTheConsole, RunWhatTheWholeScriptRuns) {
  std::mt19937 random(2207);
  for (const std::string gameFolder : {"", "names", "names/my fx"}) {
    const std::string prefix = gameFolder.empty() ? "" : gameFolder + "/";
    std::filesystem::create_directories(FsPath(Path("root/" + prefix)));
    const std::string first = Path("root/" + prefix + "anim.cfg");
    for (const std::uint64_t buffer :
         {std::uint64_t{3000}, std::uint64_t{8192}, ClassicConsoleBuffer}) {
      for (const int count : {2, 40, 700}) {
        const TFrameList frames = RandomFrames(random, count);
        const std::string whole = WriteScript(frames, 125);
        TAnimationSave save(first, frames, 125);
        save.InParts(PartBytes(buffer), gameFolder);
        save.Save();
        const TPartNames& names = save.Names();
        const std::vector<TScriptPart>& parts = save.Parts();

        const std::map<std::string, std::string> files = console::FilesUnder(FsPath(Path("root")));
        for (std::size_t k = 1; k <= parts.size(); ++k) {
          const std::string& bytes = files.at(prefix + names.FileName(static_cast<int>(k)));
          EXPECT_LE(bytes.size(), buffer - 1024) << "part " << k;
        }
        const std::string at = "folder \"" + gameFolder + "\", buffer " + std::to_string(buffer) +
                               ", " + std::to_string(count) + " frames, " +
                               std::to_string(parts.size()) + " parts";
        // The margin leaves room for 1,023 bytes of other commands beside each part and its line
        // end, whatever the parts before it left.
        const console::TConsoleRun run =
            console::RunScripts(files, prefix + "anim.cfg", buffer, 1023);
        ASSERT_EQ(run.Failure, "") << at;
        EXPECT_EQ(run.Scripts.size(), parts.size()) << at;
        std::vector<std::string> played;
        for (const std::string& command : run.Commands)
          if (!console::ExecName(command)) played.push_back(command);
        const console::TConsoleRun alone =
            console::RunScripts({{"w.cfg", whole}}, "w.cfg", 1u << 30, 0);
        EXPECT_EQ(played, alone.Commands) << at;

        const std::vector<TCfg> expected = Frames(reference::RefRead(whole));
        EXPECT_EQ(Frames(reference::RefRead(Joined(played))), expected) << at;
        EXPECT_EQ(LoadScript(first, {}).Frames.ToVector(), expected) << at;
        // The whole script would not have run in this console.
        if (PassesConsoleLimit(whole.size(), buffer)) {
          EXPECT_NE(console::RunScripts({{"w.cfg", whole}}, "w.cfg", buffer, 0).Failure, "") << at;
        }
      }
    }
  }
}
