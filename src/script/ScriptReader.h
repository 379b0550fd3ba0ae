#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Constants.h"
#include "model/FrameList.h"
#include "script/ConsoleLimit.h"
#include "script/ScriptError.h"

namespace gq {

// How much of an unknown command's token a message shows: a token can be as long as its file,
// and a message must neither hold a copy of that nor fill a screen or a terminal with it.
inline constexpr std::size_t ShownTokenLength = 100;

// `token` as messages show it: its first ShownTokenLength bytes, then "..." when there are more.
std::string ShownToken(std::string_view token);

struct TUnknownCommand {
  std::string Token;  // as ShownToken shows it
  int Line = 0;       // counted from 1
};

// The most bytes a later script of a chain may have to be read: far more than any part (which the
// console takes whole into its buffer) or any script a player writes by hand. A larger one is
// told of (OnExecNotRead) and not read.
inline constexpr std::uint64_t MaxChainedScriptBytes = std::uint64_t{64} << 20;

// A chain of scripts that comes back to one read already: `Script` ends, on line `Line`, with the
// exec of `Target`.
struct TExecLoop {
  std::string Script;
  int Line = 0;
  std::string Target;
};

struct TReadOptions {
  int MinDelay = ComputeMinDelay(AnimFPS);
  // Asked at the first unknown command only: true skips it and all later ones, false gives up.
  // Without a callback, unknown commands are skipped.
  std::function<bool(const TUnknownCommand&)> AskIgnoreUnknown;
  // Told of every unknown command that is skipped.
  std::function<void(const TUnknownCommand&)> OnSkipped;
  // Told of every name kept to its first MaxTextLen characters, with its line (counted from 1).
  std::function<void(int line)> OnNameCut;
  // Told of every name a double quote was left out of (only an unquoted name can hold one).
  std::function<void(int line)> OnQuoteLeftOut;
  // Told of each further script of a chain, by its path, before it is read: line numbers told
  // after it are its own.
  std::function<void(const std::string& path)> OnNextScript;
  // Told when a chain comes back to a script read already; the reading ends there.
  std::function<void(const TExecLoop&)> OnExecLoop;
  // Told of an exec whose file name is longer than the console takes (MaxExecPath): the console
  // would run a name cut short, so the chain is not followed there.
  std::function<void(const TExecLoop&)> OnExecTooLong;
  // Told of an exec whose file is there but is not read, and why ("it is not a regular file",
  // "it is larger than ..."): the chain ends there.
  std::function<void(const TExecLoop&, const std::string& why)> OnExecNotRead;
  // Where the game runs the first script from, when known (see GameFolder.h): "" for its script
  // folder itself, or a subfolder such as "names".
  std::optional<std::string> GameFolder;
  // Told at the first script of a chain run from GameFolder, a subfolder, that ends with the exec
  // of a bare name: the game opens that name in its script folder, not beside the script, and
  // stops there. The reading goes on beside it, so that all of the animation is there to be
  // saved again.
  std::function<void(const TExecLoop&)> OnExecFromRoot;
};

// A script file read, and its size.
struct TScriptFile {
  std::string Path;
  std::uint64_t Size = 0;
};

struct TReadResult {
  TFrameList Frames;
  bool IgnoreUnknown = false;  // unknown commands were met and skipped
  bool GaveUp = false;         // the user chose not to skip: Frames is empty
  // The files read, in order: the script and those its chain led to (LoadScript).
  std::vector<TScriptFile> Scripts;
  // The subfolder of the game's script folder that the chain's first exec named its next script
  // from ("names" for `exec names/anim_2.cfg`, "" for a bare name); nothing for one script. A
  // chain saved again runs from there.
  std::optional<std::string> ExecFolder;
};

// Reads a script held in memory.
TReadResult ReadScript(std::string_view bytes, const TReadOptions& options);

// A read that failed part way: the message names the file; Frames holds what was read.
class TScriptReadError : public TFileError {
 public:
  TScriptReadError(const std::string& message, TFrameList frames)
      : TFileError(message), Frames(std::move(frames)) {}
  TFrameList Frames;
};

// A read that ran out of memory: nothing of the file is kept, and a window loading it keeps the
// document it had.
class TScriptMemoryError : public TScriptReadError {
 public:
  explicit TScriptMemoryError(const std::string& message) : TScriptReadError(message, {}) {}
};

// Reads the script file at `path`, and on through a chain of scripts: when a script's last command
// is `exec OTHER` (blanks or tabs between), OTHER (".cfg" added when it has no extension, as the
// console adds it; at most MaxExecPath bytes) names a file the game would run and that file was
// not read already, it is read on as the same animation, at the frame rate reached, its unknown
// commands asked about no more than the first's. A bare file name is looked for in the folder of
// `path`; a path through folders, "names/anim_2.cfg", from the game's script folder as the
// console opens it. That folder is the one GameFolder names, when known; otherwise only a path
// whose folders lead from it back to the folder of `path` is followed (the folder of `path`
// walked up as many levels as OTHER has folders is taken for it), so that no exec reaches above
// the game's script folder. Only a regular file (not a link) of at most MaxChainedScriptBytes is
// read. An exec back to a file read already ends the reading there (OnExecLoop); an exec of a
// file that is not there, or not read, or that is not the last command, is an unknown command.
//
// Throws TScriptReadError when a file cannot be opened or read or is not a regular file,
// TScriptMemoryError when there is no memory for it.
//
// A first file that cannot be opened gives no frames; a later one, those read before it. When
// reading fails part way, the lines before the failure are read as usual (unknown commands are
// asked about as they come) and the error carries their frames, with the last delay as read (not
// raised to MinDelay); if the user gave up at an unknown command before the failure, the result is
// returned and nothing is thrown.
TReadResult LoadScript(const std::string& path, const TReadOptions& options);

// What LoadScript does with `bytes`, the part of a file read before a failure described by
// `message`: always throws TScriptReadError, unless the user gives up first.
TReadResult ReadScriptBeforeError(std::string_view bytes, const std::string& message,
                                  const TReadOptions& options);

}  // namespace gq
