#pragma once

// Saving an animation over the one a script holds now, when either may be a chain of scripts that
// run one another (a script saved in parts). The first script, the one the player runs, is the
// commit point: the new later parts are written under names the old chain does not use and made
// durable first, then the first script is replaced in one step, and only then do the old chain's
// later scripts go. Until that step the old animation runs whole, after it the new one.

#include <cstdint>
#include <string>
#include <vector>

#include "model/FrameList.h"
#include "platform/FileSystem.h"
#include "script/ScriptWriter.h"

namespace gq {

class TAnimationSave {
 public:
  // A save of `frames` to `head`; reads the chain `head` runs now, as Load would follow it.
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
  // What has a new part's name but is no script of the old chain: a player's own file, or a link
  // someone else put there. The save replaces them (the names themselves, never through a link);
  // it is the caller's to ask first.
  const std::vector<std::string>& Others() const { return OtherFiles; }
  // The old chain's later scripts, which the save removes once the new animation is in place.
  const std::vector<std::string>& Stale() const { return StaleFiles; }

  struct TResult {
    std::vector<std::string> Notices;  // what ReplaceFile told of the first script
    std::vector<std::string> Removed;  // the old chain's scripts removed
  };
  // Writes the planned save. Throws TFileError when it fails before the first script is replaced:
  // the old animation is then as it was, and the new parts written so far are gone again. A
  // TNotDurableError means the first script was replaced but a crash may still undo that: the
  // old chain is kept for it.
  TResult Save();

 private:
  struct TOldPart {
    std::string Path;
    platform::TFileId Id;
  };
  bool IsOldPart(const std::string& path) const;
  void FindOthers();

  std::string Head;
  const TFrameList& Frames;
  int GameFps;
  std::vector<TOldPart> OldParts;
  TPartNames PartNames;
  std::vector<TScriptPart> PartList;
  std::vector<std::string> OtherFiles, StaleFiles;
};

}  // namespace gq
