#pragma once

// Where a folder of scripts sits in the game. The console opens the file of an `exec` from the
// root of the game's folder for scripts, never beside the script that runs it, so a chain kept
// in a subfolder must name its parts by their path from that root: `exec names/anim_2.cfg`.

#include <optional>
#include <string>
#include <string_view>

namespace gq {

// A subfolder of the game's script folder as `exec` names it: folder names joined by "/"
// ("names", "names/fx"); empty for the script folder itself.
//
// The text a player typed, as such a path: blanks around it and slashes at its ends left out,
// backslashes (which the game takes as slashes too) written as slashes. Nothing, with `problem`
// told why, when it names no subfolder the console can open: a path from the disk's root or a
// drive, an empty folder name, "." or "..", a double quote or a line break.
std::optional<std::string> CleanGameFolder(std::string_view text, std::string& problem);

// The same for a path that is already clean, for messages: "names/", or "" for the root.
inline std::string GameFolderPrefix(const std::string& folder) {
  return folder.empty() ? folder : folder + "/";
}

// How many folders a path of `exec` goes through before its file: "a.cfg" none, "names/a.cfg"
// one. Either slash ends a folder's name, as in the game.
int ExecFolderDepth(std::string_view execPath);

// The folder `levels` above `folder` (a path ending in a separator, or empty for the current
// folder), found from the path's text alone; nothing when the path has no such folder.
std::optional<std::string> FolderAbove(std::string folder, int levels);

}  // namespace gq
