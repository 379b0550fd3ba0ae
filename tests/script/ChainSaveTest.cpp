// Saving over a script that runs parts: which names the new parts take, which files the save may
// replace or remove, and what it leaves when it fails.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "script/ChainSave.h"
#include "script/ConsoleLimit.h"
#include "script/FileAccess.h"
#include "script/ScriptError.h"
#include "script/ScriptReader.h"
#include "support/TempFolderTest.h"

using namespace gq;

namespace {

// 60 frames of about 30 bytes: three or four parts of a 1,600-byte buffer.
TFrameList Frames(const std::string& tag, int count = 60) {
  TFrameList frames;
  for (int i = 0; i < count; ++i) frames.Append({100, "^1" + tag + std::to_string(i) + "abcdefgh"});
  return frames;
}

constexpr std::uint64_t Buffer = 1600;

class ChainSave : public TTempFolderTest {
 protected:
  TAnimationSave::TResult Save(const TFrameList& frames, bool inParts = true) {
    TAnimationSave save(Path("anim.cfg"), frames, 125);
    if (inParts) save.InParts(PartBytes(Buffer));
    return save.Save();
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Dir))
      if (entry.path().filename() != "cache") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
  }

  // The names Load reads from anim.cfg on through its parts (the last delay is not saved).
  std::vector<std::string> Loaded() const { return Names(LoadScript(Path("anim.cfg"), {}).Frames); }
  static std::vector<std::string> Names(const TFrameList& frames) {
    std::vector<std::string> names;
    for (int i = 0; i < frames.CfgCount(); ++i) names.emplace_back(frames.Name(i));
    return names;
  }
};

}  // namespace

TEST_F(ChainSave, NewPartsTakeNamesTheOldChainHasNotAndTheOldPartsGoAfter) {
  Save(Frames("a"));
  EXPECT_EQ(Files(),
            (std::vector<std::string>{"anim.cfg", "anim_2.cfg", "anim_3.cfg", "anim_4.cfg"}));
  // Shorter: the new parts beside the old, and the old ones removed once the first runs them.
  const TAnimationSave::TResult shorter = Save(Frames("b", 30));
  EXPECT_EQ(Files(), (std::vector<std::string>{"anim.cfg", "anim_2b.cfg"}));
  EXPECT_EQ(shorter.Removed,
            (std::vector<std::string>{Path("anim_2.cfg"), Path("anim_3.cfg"), Path("anim_4.cfg")}));
  EXPECT_EQ(Loaded(), Names(Frames("b", 30)));
  // And back to the first names.
  Save(Frames("c"));
  EXPECT_EQ(Files(),
            (std::vector<std::string>{"anim.cfg", "anim_2.cfg", "anim_3.cfg", "anim_4.cfg"}));
  EXPECT_EQ(Loaded(), Names(Frames("c")));
  // A whole script takes the parts away too.
  const TAnimationSave::TResult whole = Save(Frames("d", 3), false);
  EXPECT_EQ(Files(), std::vector<std::string>{"anim.cfg"});
  EXPECT_EQ(whole.Removed.size(), 3u);
}

TEST_F(ChainSave, AFileThatIsNoPartOfTheAnimationIsListedAndALinkIsReplacedItself) {
  std::ofstream(FsPath(Path("anim_2.cfg"))) << "name \"^1My other script\"\r\n";
  std::ofstream(FsPath(Path("victim.txt"))) << "kept";
  std::filesystem::create_symlink("victim.txt", FsPath(Path("anim_3.cfg")));
  // Not run by anim.cfg, so no part of its animation, though a script of the same look.
  std::ofstream(FsPath(Path("anim.cfg"))) << "name \"^2Old\"\r\n";

  const TFrameList frames = Frames("a");
  TAnimationSave save(Path("anim.cfg"), frames, 125);
  save.InParts(PartBytes(Buffer));
  EXPECT_EQ(save.Others(), (std::vector<std::string>{Path("anim_2.cfg"), Path("anim_3.cfg")}));
  EXPECT_TRUE(save.Stale().empty());
  save.Save();
  EXPECT_FALSE(std::filesystem::is_symlink(FsPath(Path("anim_3.cfg"))));
  EXPECT_EQ(Contents(Path("victim.txt")), "kept");
  EXPECT_EQ(Loaded(), Names(Frames("a")));
}

TEST_F(ChainSave, AFailureBeforeTheFirstPartChangesLeavesTheOldAnimationAndNothingNew) {
  Save(Frames("a"));
  const std::vector<std::string> before = Files();
  // The second write of the save: one of the new later parts.
  int writes = 0;
  SetWriteProbe(
      {[&writes](std::uint64_t, std::size_t) { return ++writes == 2 ? ENOSPC : 0; }, nullptr});
  try {
    Save(Frames("b"));
    ADD_FAILURE() << "the save went on";
  } catch (const TFileError& error) {
    EXPECT_TRUE(std::string(error.what())
                    .ends_with(": No space left on device. Nothing was replaced: \"anim.cfg\" runs "
                               "the animation it ran "
                               "before"))
        << error.what();
  }
  SetWriteProbe({});
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(Loaded(), Names(Frames("a")));
}

// A symbolic link that another user put in a shared folder is not followed by a save to it.
TEST_F(ChainSave, TheScriptSavedToFollowsOnlyALinkOfTheUserOrOfTheFolderOwner) {
  std::ofstream(FsPath(Path("victim.txt"))) << "kept";
  std::filesystem::create_symlink("victim.txt", FsPath(Path("anim.cfg")));
  if (::lchown(Path("anim.cfg").c_str(), ::geteuid() + 4242, ::getegid()) != 0)
    GTEST_SKIP() << "giving a link to another user needs root";
  try {
    Save(Frames("a", 2), false);
    ADD_FAILURE() << "the save followed the link";
  } catch (const TFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot write \"" + Path("anim.cfg") + "\": " + std::strerror(EACCES));
  }
  EXPECT_EQ(Contents(Path("victim.txt")), "kept");
  // The folder's owner's link is followed: the folder is given to that user.
  if (::chown(PathBytes(Dir).c_str(), ::geteuid() + 4242, ::getegid()) != 0)
    GTEST_SKIP() << "no chown";
  Save(Frames("a", 2), false);
  EXPECT_NE(Contents(Path("victim.txt")), "kept");
}

// Whichever new part's name a file of the player's has, the first, a middle or the last, it is
// listed for the caller to ask about.
TEST_F(ChainSave, APlayersFileUnderAnyNewPartsNameIsListed) {
  const TFrameList frames = Frames("a");
  for (const char* name : {"anim_2.cfg", "anim_3.cfg", "anim_4.cfg"}) {
    for (const auto& entry : std::filesystem::directory_iterator(Dir))
      if (entry.path().filename() != "cache") std::filesystem::remove(entry.path());
    std::ofstream(FsPath(Path(name))) << "bind x quit\r\n";
    TAnimationSave save(Path("anim.cfg"), frames, 125);
    save.InParts(PartBytes(Buffer));
    ASSERT_EQ(save.Count(), 4);
    EXPECT_EQ(save.Others(), std::vector<std::string>{Path(name)});
    EXPECT_TRUE(save.Stale().empty());
  }
}

// A frame whose name shows nothing is refused in parts exactly as in one script, before any file
// is touched.
TEST_F(ChainSave, ANameThatShowsNothingIsRefusedWholeOrInParts) {
  TFrameList frames = Frames("a");
  frames.SetName(40, "^3^4");
  for (const bool inParts : {false, true}) {
    try {
      Save(frames, inParts);
      ADD_FAILURE() << "saved";
    } catch (const TFileError& error) {
      EXPECT_EQ(std::string(error.what()),
                "Cannot write \"" + Path("anim.cfg") + "\": the name of frame 41 shows nothing");
    }
    EXPECT_EQ(Files(), std::vector<std::string>{});
  }
}
