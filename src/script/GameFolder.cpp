/*
 * Works on folder paths as text alone, never asking the disk whether a folder exists. A typed
 * folder is normalised first and then checked name by name, while a path's depth is its count of
 * separators, which can serve as the number of levels to climb.
 */
#include "script/GameFolder.h"

#include "platform/FileSystem.h"

namespace gq {

std::optional<std::string> CleanGameFolder(std::string_view text, std::string& problem) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string();
  text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
  std::string folder(text);
  for (char& c : folder)
    if (c == '\\') c = '/';
  // Tested after backslashes are turned and before end slashes go, so a lone "\" is refused
  // instead of shrinking to the empty string, which means the script folder.
  if (folder.front() == '/' || (folder.size() > 1 && folder[1] == ':')) {
    problem = "it must be a path from the game's script folder, not from a disk";
    return std::nullopt;
  }
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  if (folder.find_first_of("\"\r\n") != std::string::npos) {
    problem =
        "the game's console cannot run a script whose path holds a double quote or a line "
        "break";
    return std::nullopt;
  }
  // For "names/fx" the names start at 0 and 6; start then becomes 9, past the size of 8, and the
  // loop ends.
  for (std::size_t start = 0; start <= folder.size();) {
    std::size_t end = folder.find('/', start);
    if (end == std::string::npos) end = folder.size();
    const std::string_view name = std::string_view(folder).substr(start, end - start);
    if (name.empty() || name == "." || name == "..") {
      problem = "each folder in it needs a name of its own (not \".\" or \"..\")";
      return std::nullopt;
    }
    start = end + 1;
  }
  return folder;
}

int ExecFolderDepth(std::string_view execPath) {
  int depth = 0;
  for (const char c : execPath) depth += c == '/' || c == '\\';
  return depth;
}

std::optional<std::string> FolderAbove(std::string folder, int levels) {
  for (; levels > 0; --levels) {
    if (folder.empty()) {
      folder = "../";
      continue;
    }
    std::string inner = folder.substr(0, folder.size() - 1);
    const std::size_t start = platform::FileNameStart(inner);
    // The top of the disk, or of a drive, has nothing above it.
    if (start == inner.size()) return std::nullopt;
    const std::string name = inner.substr(start);
    if (name == "..") {
      // Removing ".." would go down, so one level above "../" is "../../".
      folder += "../";
    } else {
      folder = inner.substr(0, start);
      // Dropping "." climbs nothing, so the level is given back: one above "a/./" passes "a/" and
      // ends empty.
      if (name == ".") ++levels;
    }
  }
  return folder;
}

}  // namespace gq
