#include "script/ChainSave.h"

#include <algorithm>
#include <new>
#include <tuple>

#include "script/FileAccess.h"
#include "script/ScriptError.h"
#include "script/ScriptReader.h"
#include "script/ScriptSize.h"

namespace gq {

namespace {

std::string FolderOf(const std::string& path) {
  return path.substr(0, platform::FileNameStart(path));
}

// Whether `path` is a later part of `head`'s animation (see ChainSave.h); `entry` what it is.
bool OwnPartEntry(const std::string& head, const std::string& path, platform::TEntry& entry) {
  const std::size_t nameStart = platform::FileNameStart(path);
  // In the first script's folder, however the path spells it.
  const auto folderId = [](std::string folder) {
    platform::TFileStatus status;
    return platform::StatusOf(folder.empty() ? "." : folder, status) == 0
               ? std::optional<platform::TFileId>(status.Id)
               : std::nullopt;
  };
  const std::string folder = path.substr(0, nameStart);
  if (folder != FolderOf(head) &&
      (!folderId(folder) || folderId(folder) != folderId(FolderOf(head))))
    return false;
  const auto part = TPartNames(head).PartOfName(std::string_view(path).substr(nameStart));
  if (!part || platform::EntryOf(path, entry) != 0 || entry.Kind != platform::TEntryKind::Regular ||
      !entry.Mine || entry.Size > MaxChainedScriptBytes)
    return false;
  try {
    const TFileBytes bytes = ReadFileBytes(path);
    platform::TEntry after;
    // Read whole, and still the file that was looked at.
    return bytes.ErrorNumber == 0 && platform::EntryOf(path, after) == 0 && after.SameAs(entry) &&
           IsLaterPart(bytes.View(), TPartNames(head, part->Set), part->Part);
  } catch (const TFileError&) {
  } catch (const std::bad_alloc&) {
  }
  return false;
}

}  // namespace

bool IsOwnPart(const std::string& head, const std::string& path) {
  platform::TEntry entry;
  return OwnPartEntry(head, path, entry);
}

TAnimationSave::TAnimationSave(std::string head, const TFrameList& frames, int gameFps)
    : Lock(head), Head(std::move(head)), Frames(frames), GameFps(gameFps), PartNames(Head) {
  HeadMode = FilePermissions(Head);

  TReadOptions options;
  options.OnNextScript = [this](const std::string& path) {
    platform::TEntry entry;
    if (platform::EntryOf(path, entry) == 0) Chain.push_back(entry.Id);
  };
  try {
    LoadScript(Head, options);
  } catch (const TFileError&) {
    // A chain read part way names the scripts up to the one that failed; the save of the first
    // fails on its own if it cannot be written.
  } catch (const std::bad_alloc&) {
  }

  // The later parts of this first script's chain, in any set of names, as this program writes
  // them: the animation's own, whether the first still runs them or a save that did not finish
  // left them.
  const std::string folder = FolderOf(Head);
  std::vector<std::string> names;
  platform::ListFolder(folder, names);
  // In the order the parts run, for the messages that name them.
  std::vector<std::tuple<int, int, std::string>> candidates;
  for (const std::string& name : names)
    if (const auto part = PartNames.PartOfName(name))
      candidates.emplace_back(part->Set, part->Part, name);
  std::sort(candidates.begin(), candidates.end());
  for (const auto& [set, part, name] : candidates) {
    TFound found{folder + name, {}};
    if (OwnPartEntry(Head, found.Path, found.Entry)) OwnParts.push_back(std::move(found));
  }
  Whole();
}

bool TAnimationSave::InChain(const platform::TEntry& entry) const {
  return entry.Kind != platform::TEntryKind::Missing &&
         std::find(Chain.begin(), Chain.end(), entry.Id) != Chain.end();
}

const TAnimationSave::TFound* TAnimationSave::OwnPartAt(const std::string& path) const {
  const auto found = std::find_if(OwnParts.begin(), OwnParts.end(),
                                  [&path](const TFound& part) { return part.Path == path; });
  return found == OwnParts.end() ? nullptr : &*found;
}

void TAnimationSave::Plan(const TPartNames& names, std::vector<TScriptPart> parts) {
  PartNames = names;
  PartList = std::move(parts);
  Planned.clear();
  for (int part = 2; part <= Count(); ++part) {
    TFound found{PartNames.Path(part), {}};
    // A name that cannot be looked at is the save's to fail on.
    platform::EntryOf(found.Path, found.Entry);
    Planned.push_back(std::move(found));
  }
}

void TAnimationSave::Whole() {
  Plan(TPartNames(Head), {{0, Frames.CfgCount(), ScriptBytes(Frames, GameFps)}});
}

void TAnimationSave::InParts(std::uint64_t partBytes, const std::string& gameFolder) {
  for (int set = 0; set < TPartNames::Sets; ++set) {
    const TPartNames names(Head, set, gameFolder);
    std::vector<TScriptPart> parts = SplitScript(Frames, GameFps, partBytes, names);
    bool apart = true;
    for (int part = 2; apart && part <= static_cast<int>(parts.size()); ++part) {
      platform::TEntry entry;
      apart = platform::EntryOf(names.Path(part), entry) != 0 || !InChain(entry);
    }
    if (apart) {
      Plan(names, std::move(parts));
      return;
    }
  }
  throw TFileError(FileErrorMessage(
      "write", Head, "its chain of scripts already has every name its parts could take"));
}

std::vector<std::string> TAnimationSave::Others() const {
  std::vector<std::string> others;
  for (const TFound& planned : Planned) {
    const TFound* own = OwnPartAt(planned.Path);
    if (planned.Entry.Kind != platform::TEntryKind::Missing &&
        !(own && own->Entry.SameAs(planned.Entry)))
      others.push_back(planned.Path);
  }
  return others;
}

std::vector<std::string> TAnimationSave::Stale() const {
  std::vector<std::string> stale;
  for (const TFound& own : OwnParts) {
    const bool replaced =
        std::any_of(Planned.begin(), Planned.end(),
                    [&own](const TFound& planned) { return planned.Path == own.Path; });
    if (!replaced) stale.push_back(own.Path);
  }
  return stale;
}

TAnimationSave::TResult TAnimationSave::Save() {
  CheckScriptNames(Frames, "\"" + Head + "\"");
  // Between the plan and now the caller may have asked the player; the names are replaced only
  // as they were when it asked.
  for (const TFound& planned : Planned) {
    platform::TEntry now;
    platform::EntryOf(planned.Path, now);
    if (!now.SameAs(planned.Entry))
      throw TFileError(FileErrorMessage(
          "write", Head,
          "\"" + planned.Path +
              "\", which a part would take the place of, changed while the save was being "
              "decided. Nothing was replaced"));
  }

  std::vector<std::string> written;
  const auto dropWritten = [&written] {
    for (const std::string& path : written) platform::RemoveFile(path);
    if (!written.empty()) platform::SyncFolderOf(written.front());
  };
  const auto part = [this](std::size_t index) {
    return [this, index](const TByteSink& sink) {
      WriteScriptPart(Frames, GameFps, PartList, index, PartNames, sink);
    };
  };

  TResult result;
  bool headTouched = false;
  try {
    // The later parts, durable before the first runs them; nothing runs them until then.
    for (int k = Count(); k >= 2; --k) {
      const std::string path = PartNames.Path(k);
      try {
        PutFile(path, part(static_cast<std::size_t>(k) - 1), HeadMode);
      } catch (const TNotDurableError&) {
        written.push_back(path);
        throw;
      }
      written.push_back(path);
    }
    headTouched = true;
    result.Notices.push_back(Count() == 1 ? SaveScript(Head, Frames, GameFps)
                                          : ReplaceFile(Head, part(0)));
  } catch (const TFileError& error) {
    // A first script in place but not yet durable may still come back as the old one after a
    // crash, which needs the old chain and finds the new parts harmless beside it.
    if (headTouched && dynamic_cast<const TNotDurableError*>(&error)) throw;
    dropWritten();
    if (headTouched) throw;
    throw TFileError(std::string(error.what()) + ". Nothing was replaced: \"" +
                     Head.substr(platform::FileNameStart(Head)) +
                     "\" runs the animation it ran before");
  }
  for (const std::string& path : Stale()) {
    const TFound* own = OwnPartAt(path);
    platform::TEntry now;
    if (platform::EntryOf(path, now) != 0 || now.Kind == platform::TEntryKind::Missing) continue;
    // Someone wrote it since it was found to be a part: it is theirs now.
    if (!now.SameAs(own->Entry)) {
      result.Kept.push_back(path);
      continue;
    }
    if (platform::RemoveFile(path) == 0) result.Removed.push_back(path);
  }
  // The old parts coming back after a crash would run nothing: the first no longer runs them,
  // and the next save takes them for its own again.
  if (!result.Removed.empty()) platform::SyncFolderOf(Head);
  return result;
}

}  // namespace gq
