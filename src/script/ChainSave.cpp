#include "script/ChainSave.h"

#include <algorithm>
#include <new>

#include "script/FileAccess.h"
#include "script/ScriptError.h"
#include "script/ScriptReader.h"
#include "script/ScriptSize.h"

namespace gq {

TAnimationSave::TAnimationSave(std::string head, const TFrameList& frames, int gameFps)
    : Head(std::move(head)), Frames(frames), GameFps(gameFps), PartNames(Head) {
  std::vector<std::string> later;
  TReadOptions options;
  options.OnNextScript = [&later](const std::string& path) { later.push_back(path); };
  try {
    LoadScript(Head, options);
  } catch (const TFileError&) {
    // A chain read part way names the scripts up to the one that failed; the save of the first
    // fails on its own if it cannot be written.
  } catch (const std::bad_alloc&) {
  }
  for (const std::string& path : later) {
    // Only the chain's own scripts: a link by a part's name may be anyone's.
    platform::TEntry entry;
    if (platform::EntryOf(path, entry) == 0 && entry.Kind == platform::TEntryKind::Regular)
      OldParts.push_back({path, entry.Id});
  }
  Whole();
}

bool TAnimationSave::IsOldPart(const std::string& path) const {
  platform::TEntry entry;
  if (platform::EntryOf(path, entry) != 0 || entry.Kind != platform::TEntryKind::Regular)
    return false;
  return std::any_of(OldParts.begin(), OldParts.end(),
                     [&entry](const TOldPart& part) { return part.Id == entry.Id; });
}

void TAnimationSave::FindOthers() {
  OtherFiles.clear();
  for (int part = 2; part <= Count(); ++part) {
    const std::string path = PartNames.Path(part);
    platform::TEntry entry;
    // A name that cannot be looked at is the save's to fail on.
    if (platform::EntryOf(path, entry) == 0 && entry.Kind != platform::TEntryKind::Missing)
      OtherFiles.push_back(path);
  }
  StaleFiles.clear();
  for (const TOldPart& part : OldParts) StaleFiles.push_back(part.Path);
}

void TAnimationSave::Whole() {
  PartNames = TPartNames(Head);
  PartList = {{0, Frames.CfgCount(), ScriptBytes(Frames, GameFps)}};
  FindOthers();
}

void TAnimationSave::InParts(std::uint64_t partBytes, const std::string& gameFolder) {
  for (int set = 0; set < TPartNames::Sets; ++set) {
    const TPartNames names(Head, set, gameFolder);
    std::vector<TScriptPart> parts = SplitScript(Frames, GameFps, partBytes, names);
    bool apart = true;
    for (int part = 2; apart && part <= static_cast<int>(parts.size()); ++part)
      apart = !IsOldPart(names.Path(part));
    if (apart) {
      PartNames = names;
      PartList = std::move(parts);
      FindOthers();
      return;
    }
  }
  throw TFileError(FileErrorMessage(
      "write", Head, "its chain of scripts already has every name its parts could take"));
}

TAnimationSave::TResult TAnimationSave::Save() {
  CheckScriptNames(Frames, "\"" + Head + "\"");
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
        PutFile(path, part(static_cast<std::size_t>(k) - 1));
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
  for (const std::string& path : StaleFiles) {
    if (platform::RemoveFile(path) == 0) result.Removed.push_back(path);
  }
  // The old chain's scripts coming back after a crash would run nothing: the first no longer
  // runs them.
  if (!result.Removed.empty()) platform::SyncFolderOf(Head);
  return result;
}

}  // namespace gq
