#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace gq {

// Where each folder the player saves parts in sits in the game (see script/GameFolder.h), as the
// player told it once: kept in the settings file's section "GameFolders" (Folder1 and Place1,
// the newest first, at most MaxFolders), written as soon as an answer changes so that a second
// window sees it; every other line of the file stays as it was. A folder is named by its path as
// the system's bytes, ending in a separator.
class TGameFolders {
 public:
  static constexpr int MaxFolders = 64;

  // No path: answers are kept for the run only.
  explicit TGameFolders(QString settingsPath = {}) : FPath(std::move(settingsPath)) {}

  // The answers as the settings file holds them now; a pair whose place is not a clean subfolder
  // path is passed over.
  void Read();
  // The place of `folder` in the game, when the player told it.
  std::optional<std::string> Find(const std::string& folder) const;
  // Keeps `place` for `folder`, first. False when the settings file cannot be written; it is
  // kept for the run all the same.
  bool Remember(const std::string& folder, const std::string& place);

 private:
  struct TEntry {
    std::string Folder, Place;
  };
  QString FPath;
  std::vector<TEntry> FEntries;
};

}  // namespace gq
