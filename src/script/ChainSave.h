#pragma once

// Saving an animation over the one a script holds now, when either may be a chain of scripts that
// run one another (a script saved in parts). The first script, the one the player runs, is the
// commit point: the new later parts are written under names the old chain does not use and made
// durable first, then the first script is replaced in one step, and only then do the old parts
// go. Until that step the old animation runs whole, after it the new one.
//
// A save removes or replaces only what it proves to be the animation's own: a later part is a
// file in the first script's folder, under a part's name of that script (NAME_2.cfg,
// NAME_3b.cfg, ...), a regular file of the user's, whose bytes are exactly a later part as this
// program writes one (IsLaterPart). Whatever else a chain's exec lines name is never touched.
// One save of an animation runs at a time (TSaveLock), from the plan to the last removal.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/FrameList.h"
#include "platform/FileSystem.h"
#include "script/FileAccess.h"
#include "script/ScriptWriter.h"

namespace gq {

// Whether `path` is one of the animation's own later parts, as TAnimationSave proves it, for the
// animation whose first script is `head`.
bool IsOwnPart(const std::string& head, const std::string& path);

class TAnimationSave {
 public:
  // A save of `frames` to `head`: takes the animation's lock (TFileError when another save holds
  // it), reads the chain `head` runs now as Load would follow it, and finds the animation's own
  // parts beside it.
  TAnimationSave(std::string head, const TFrameList& frames, int gameFps);
  // The save reads the frames when it writes them: they must outlive it.
  TAnimationSave(std::string head, TFrameList&& frames, int gameFps) = delete;

  // Plans the save as one script.
  void Whole();
  // Plans the save in parts of at most `partBytes` (see SplitScript), under the first set of part
  // names that no script of the old chain has, for a game that runs them from `gameFolder` (see
  // TPartNames). Throws TFileError when a frame fits in no part.
  void InParts(std::uint64_t partBytes, const std::string& gameFolder = {});

  int Count() const { return static_cast<int>(PartList.size()); }
  const TPartNames& Names() const { return PartNames; }
  const std::vector<TScriptPart>& Parts() const { return PartList; }
  // Why the console could not run the planned chain, or empty.
  std::string ChainProblem() const { return PartNames.ChainProblem(Count()); }
  // What has a new part's name but is not the animation's own: a player's file, or a link someone
  // else put there. The save replaces them (the names themselves, never through a link), and only
  // them as they are now; it is the caller's to ask first.
  std::vector<std::string> Others() const;
  // The animation's own parts that the save removes once the new animation is in place: the old
  // chain's, and those that a save which did not finish left and nothing runs.
  std::vector<std::string> Stale() const;

  struct TResult {
    std::vector<std::string> Notices;  // what ReplaceFile told of the first script
    std::vector<std::string> Removed;  // the animation's old parts removed
    std::vector<std::string> Kept;     // old parts that changed since the save began: kept
  };
  // Writes the planned save. Throws TFileError when it fails before the first script is replaced:
  // the old animation is then as it was, and the new parts written so far are gone again. A
  // TNotDurableError means the first script was replaced but a crash may still undo that: the
  // old parts are kept for it. A file found under a new part's name that is not the one planned
  // for is never replaced: the save fails first.
  TResult Save();

 private:
  struct TFound {
    std::string Path;
    platform::TEntry Entry;
  };
  void Plan(const TPartNames& names, std::vector<TScriptPart> parts);
  bool InChain(const platform::TEntry& entry) const;
  const TFound* OwnPartAt(const std::string& path) const;

  TSaveLock Lock;
  std::string Head;
  const TFrameList& Frames;
  int GameFps;
  std::optional<unsigned> HeadMode;
  std::vector<platform::TFileId> Chain;  // the later scripts the first runs now, any of them
  std::vector<TFound> OwnParts;          // the animation's own parts beside the first script
  TPartNames PartNames;
  std::vector<TScriptPart> PartList;
  std::vector<TFound> Planned;  // what is under each new later part's name now (Kind Missing: none)
};

}  // namespace gq
