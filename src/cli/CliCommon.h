#pragma once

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

// Reads `path` as Load does, answering the unknown-command question Yes (or No with `strict`)
// and reporting skipped commands, cut names and the total on standard error. Messages carry a
// script's bytes and file names, so they are made safe for the terminal; frame lines on standard
// output stay the stored bytes. Returns an exit status when the frames are not to be used.
std::optional<int> ReadScriptArg(const std::string& path, bool strict, TReadResult& result);

}  // namespace gq::cli
