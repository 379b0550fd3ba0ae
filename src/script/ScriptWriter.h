#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/FrameList.h"
#include "script/ConsoleLimit.h"

namespace gq {

// Wait units (of 500 / AnimFPS ms) for a frame's delay, rounded half to even.
int WaitCount(int delay);

// The exact bytes of the config script for `frames`, ending with a frame rate of `gameFps`.
//
// A name is written between double quotes; the game's console has no escape inside them, so the
// bytes that would end the argument or the command line there (double quote, CR, LF) are left
// out of the written name, which is also kept to MaxTextLen characters (see ScriptName). A frame
// whose delay rounds to no wait gets no wait line. The frames themselves are not changed.
// A frame whose name shows nothing (ShowsNothing) would be written `name ""`: it is refused with
// TFileError, `Cannot write the script: the name of frame N shows nothing`.
std::string WriteScript(const TFrameList& frames, int gameFps);

// Throws TFileError, `Cannot write WHAT: the name of frame N shows nothing`, for the first frame
// whose name shows nothing.
void CheckScriptNames(const TFrameList& frames, const std::string& what);

// Writes the script to `path`, replacing any old file atomically: a failed save leaves the old
// file as it was. Throws TFileError with a message naming the file; a frame whose name shows
// nothing is refused so before the file is touched. Returns what the user must be told although
// the save went well (where a recovery copy is, see ReplaceFile), or nothing.
std::string SaveScript(const std::string& path, const TFrameList& frames, int gameFps);

// The files of a script saved in parts, all in the folder of the first, which has the name the
// user chose (NAME.cfg); part k from 2 on is NAME_k.cfg: the stem, "_k" and the first's extension,
// or ".cfg" when it has none, which the console's exec would add. A save that replaces a chain
// names its later parts apart from the old chain's, so that the old stays whole until the first
// part changes: set 1 names them NAME_kb.cfg, set 2 NAME_kc.cfg, and so on.
//
// The game runs the parts from `gameFolder` (see GameFolder.h: "" for its script folder itself,
// else a clean subfolder such as "names"), and the console opens an exec's file from its script
// folder: the exec of a part names it by its path from there.
class TPartNames {
 public:
  static constexpr int Sets = 26;
  explicit TPartNames(const std::string& firstPath, int set = 0, std::string gameFolder = {});
  int Set() const { return NameSet; }
  const std::string& GameFolder() const { return FGameFolder; }
  // Parts are counted from 1.
  std::string FileName(int part) const;
  std::string Path(int part) const;
  // The path the game opens a part by: "anim_2.cfg", or "names/anim_2.cfg" from a subfolder.
  std::string ExecPath(int part) const;
  // Where the game runs the parts from, as messages name it: "the game's script folder itself",
  // "the game's subfolder names/".
  std::string GamePlace() const;
  // What follows exec in the line that runs a part: its ExecPath; between double quotes when a
  // blank, a semicolon, "//", "/*" or "*/" in it would end the argument or the command, or when
  // it holds a byte outside printable ASCII, which a console may take for a blank. The line a
  // player types to run the animation is "exec " and ExecArgument(1).
  std::string ExecArgument(int part) const;
  // Why the console could not run a chain of `parts` parts by these names, or empty.
  std::string ChainProblem(int parts) const;
  // The part (2 or more) and the set that the file name `name` (no folder) has among the later
  // parts of the chain of this first script, in any set; nothing for any other name.
  struct TPartOfName {
    int Part = 0, Set = 0;
  };
  std::optional<TPartOfName> PartOfName(std::string_view name) const;

 private:
  std::string Folder, Stem, FirstExtension, Extension, FGameFolder;
  int NameSet = 0;
};

// A part of a script saved in parts: frames [First, First + Count), Bytes long.
struct TScriptPart {
  int First = 0;
  int Count = 0;
  std::uint64_t Bytes = 0;
  friend bool operator==(const TScriptPart&, const TScriptPart&) = default;
};

// What each part leaves pending in the console's buffer until the last part has run: the LF of
// its exec line and the line end the console adds to a script.
inline constexpr std::uint64_t PendingPerPart = 2;

// The parts of the script of `frames`, the first at most `partBytes` long and each after it
// PendingPerPart bytes shorter than the one before, so that every part finds the same room in
// the console beside what the parts before it left; each is filled with as many frames as it
// holds. Together they run what the whole script runs: only the first sets the
// animation's frame rate, only the last sets the game's back, each other part ends with the exec
// of the next; a frame's wait stays in the part of its name. A script that fits is one part, the
// whole script. A frame that fits in no part with the lines it needs there is refused with
// TFileError, naming the first part's file.
std::vector<TScriptPart> SplitScript(const TFrameList& frames, int gameFps, std::uint64_t partBytes,
                                     const TPartNames& names);

// The bytes of part `part` (counted from 0) of `parts`.
std::string WriteScriptPart(const TFrameList& frames, int gameFps,
                            const std::vector<TScriptPart>& parts, std::size_t part,
                            const TPartNames& names);
// The same bytes, handed to `sink` piece by piece; the names are the caller's to check first
// (CheckScriptNames), once for all the parts.
void WriteScriptPart(const TFrameList& frames, int gameFps, const std::vector<TScriptPart>& parts,
                     std::size_t part, const TPartNames& names,
                     const std::function<void(std::string_view)>& sink);

// Whether `bytes` are, to the byte, a later part that this program writes as part `part` of the
// chain `names` names: its lines are names and waits alone, and it ends either with the exec of
// the part after it in the same set or with the game's frame rate. What a save takes for a file of
// its own; a player's script, however it is named, has other lines.
bool IsLaterPart(std::string_view bytes, const TPartNames& names, int part);

// Copies `path` to `path` + ".bak", overwriting an older copy. Failure is not reported.
void BackupScript(const std::string& path);

}  // namespace gq
