#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "script/ScriptReader.h"

namespace gq::cli {

inline constexpr const char* Program = "glimmerquill-cli";

// Exit statuses, the same for every command.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFileError = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitUnknownCommand = 3;

// Says "glimmerquill-cli: MESSAGE" on standard error, made safe for the terminal, then `usage`
// and the command that tells more (`help`, such as "gif --help"); returns ExitUsage.
int UsageError(std::string_view message, const char* usage, const char* help);

// Says "glimmerquill-cli: MESSAGE" on standard error, made safe for the terminal, and returns
// ExitFileError.
int FileError(std::string_view message);

// An option's number: decimal digits with an optional "-", from `min` to `max`, nothing else.
std::optional<int> WholeNumberIn(std::string_view text, int min, int max);

// Whether `arg` is the option `name` ("--scale") that takes a value: "--scale" with the value in
// the next argument, or "--scale=VALUE".
bool IsValueOption(std::string_view arg, std::string_view name);
// The value of the option at argv[i], which IsValueOption found to be `name`; when it is in the
// next argument, `i` moves on to it. Nullopt when no value follows.
std::optional<std::string_view> OptionValue(std::string_view name, int argc, char** argv, int& i);

// Reads `path` as Load does, through its chain of scripts, answering the unknown-command question
// Yes (or No with `strict`) and reporting skipped commands, cut names, quotes left out and a chain
// that comes back to a script read already on standard error. Messages carry
// a script's bytes and file names, so they are made safe for the terminal. Returns an exit status
// when the frames are not to be used.
//
// The script runs in the game from `gameFolder` (see GameFolder.h), when given; else from the
// folder `path` names as a path from the current folder ("names" for names/anim.cfg), taken for
// the game's script folder. An exec of a bare name from a subfolder is told of, as the game runs
// it from its script folder.
std::optional<int> ReadScriptArg(const std::string& path, bool strict, TReadResult& result,
                                 const std::optional<std::string>& gameFolder = std::nullopt);

// The value of --game-folder, cleaned; a usage error's message when it is none.
std::optional<std::string> GameFolderOption(std::string_view value, std::string& error);

// Saves `frames` to `path` as the window's Save does, in place of the animation there, its chain of
// parts included: in parts for a console buffer of `limit` bytes when `inParts` (for a game that
// runs them from `gameFolder`), else whole, with
// the console limit's warning on standard error when the script passes `limit`. A file that has
// a new part's name but is no part of the old animation is replaced only when `replace`. Tells
// what was written and removed on standard error; returns an exit status.
// `report` has its say once the save is done, before any word of a recovery copy.
int SaveAnimation(const std::string& path, const TFrameList& frames, int gameFps,
                  std::uint64_t limit, bool inParts, const std::string& gameFolder, bool replace,
                  const std::function<void()>& report = {});

// "1 frame", "2 frames".
std::string FrameCount(long long count);

// Says "N frames, T ms" on standard error, once a command has done its work with the frames: a
// command that fails says only why.
void ReportTotal(const TFrameList& frames);

}  // namespace gq::cli
