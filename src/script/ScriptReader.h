#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/FrameList.h"
#include "script/ScriptError.h"

namespace gq {

struct TUnknownCommand {
  std::string Token;
  int Line = 0;  // counted from 1
};

struct TReadOptions {
  int MinDelay = ComputeMinDelay(30);
  // Asked at the first unknown command only: true skips it and all later ones, false gives up.
  std::function<bool(const TUnknownCommand&)> AskIgnoreUnknown;
  // Told of every unknown command that is skipped.
  std::function<void(const TUnknownCommand&)> OnSkipped;
};

struct TReadResult {
  TFrameList Frames;
  bool IgnoreUnknown = false;  // unknown commands were met and skipped
  bool GaveUp = false;         // the user chose not to skip: Frames is empty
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

// Reads the script file at `path`. Throws TScriptReadError when it cannot be opened or read.
TReadResult LoadScript(const std::string& path, const TReadOptions& options);

}  // namespace gq
