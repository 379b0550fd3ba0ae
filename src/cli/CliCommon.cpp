/*
 * Turns option text into values, reads a script and its chain into frames, and saves frames back,
 * wording what happened as messages on standard error. ReadScriptArg hands the reader a set of
 * callbacks and returns a status only when the command must stop; SaveAnimation returns one in
 * every case. A TFileError thrown while loading or saving is caught here and becomes
 * ExitFileError, so callers only pass statuses on. In WholeNumberIn, by contrast, an empty result
 * means that the text was refused.
 */
#include "cli/CliCommon.h"

#include <charconv>
#include <cstdio>

#include "cli/TerminalText.h"
#include "model/Constants.h"
#include "script/ChainSave.h"
#include "script/ConsoleLimit.h"
#include "script/FileAccess.h"
#include "script/GameFolder.h"
#include "script/ScriptError.h"
#include "script/ScriptSize.h"

namespace gq::cli {

int UsageError(std::string_view message, const char* usage, const char* help) {
  ReportError(std::string(Program) + ": " + std::string(message));
  // `usage` must end with its own line break, as "Try" follows it directly.
  std::fprintf(stderr, "%sTry '%s %s'.\n", usage, Program, help);
  return ExitUsage;
}

int FileError(std::string_view message) {
  ReportError(std::string(Program) + ": " + std::string(message));
  return ExitFileError;
}

std::optional<int> WholeNumberIn(std::string_view text, int min, int max) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12x" leaves ptr short of end and is
  // refused. It takes no leading space or "+", and a number too large for an int comes back as an
  // error.
  if (text.empty() || error != std::errc() || ptr != end || value < min || value > max)
    return std::nullopt;
  return value;
}

bool IsValueOption(std::string_view arg, std::string_view name) {
  // The sizes are compared first, so arg[name.size()] is read only when it exists. The "=" test
  // keeps "--scaled" from passing for "--scale".
  return arg.starts_with(name) && (arg.size() == name.size() || arg[name.size()] == '=');
}

std::optional<std::string_view> OptionValue(std::string_view name, int argc, char** argv, int& i) {
  const std::string_view arg = argv[i];
  // A longer argument has "=" right after the name: in "--scale=2" the name is 7 characters and
  // the value starts at 8. "--scale=" gives an empty value, not nullopt.
  if (arg.size() > name.size()) return arg.substr(name.size() + 1);
  if (i + 1 >= argc) return std::nullopt;
  // Moving `i` keeps the caller's loop from taking the value for an argument of its own. The next
  // argument is taken even when it starts with a dash, so "-5" can be a value.
  return argv[++i];
}

namespace {

// The folder of a script given as a path through folders from the current folder, taken for the
// game's script folder: "names" for names/anim.cfg; unknown for any other path.
std::optional<std::string> GameFolderOfPath(std::string_view path) {
  while (path.starts_with("./")) path.remove_prefix(2);
  // In "names/fx/anim.cfg" the last separator is at 8, which leaves "names/fx"; a bare "anim.cfg"
  // has no folder to tell.
  const std::size_t end = path.find_last_of("/\\");
  if (end == std::string_view::npos) return std::nullopt;
  std::string problem;
  const std::string_view folders = path.substr(0, end);
  const std::optional<std::string> clean = CleanGameFolder(folders, problem);
  // A folder whose length changed in cleaning was not written as a plain path of folders, so it
  // counts as unknown.
  if (!clean || clean->size() != folders.size()) return std::nullopt;
  return clean;
}

}  // namespace

std::optional<std::string> GameFolderOption(std::string_view value, std::string& error) {
  std::string problem;
  std::optional<std::string> folder = CleanGameFolder(value, problem);
  if (!folder) error = "--game-folder \"" + std::string(value) + "\": " + problem;
  return folder;
}

std::optional<int> ReadScriptArg(const std::string& path, bool strict, TReadResult& result,
                                 const std::optional<std::string>& gameFolder) {
  // The script being read: the one given, then those of its chain.
  std::string script = path;
  // `script` is captured by reference: once OnNextScript changes it, later messages name the
  // script being read then.
  const auto at = [&](int line) { return script + ":" + std::to_string(line) + ": "; };
  TReadOptions options;
  // The folder given by the caller wins over the one guessed from the path; when neither is known,
  // the option stays empty.
  options.GameFolder = gameFolder ? gameFolder : GameFolderOfPath(path);
  options.OnExecFromRoot = [&](const TExecLoop& exec) {
    ReportError(at(exec.Line) + "runs " + exec.Target +
                " from the game's script folder, not from " + options.GameFolder.value_or("") +
                "/");
  };
  options.OnExecNotRead = [&](const TExecLoop& exec, const std::string& why) {
    ReportError(at(exec.Line) + "exec \"" + exec.Target + "\" not read: " + why +
                "; the chain of scripts ends here");
  };
  options.AskIgnoreUnknown = [&](const TUnknownCommand& c) {
    if (strict) ReportError(at(c.Line) + "unknown command \"" + c.Token + "\"");
    // False makes the reader give up, which shows below as GaveUp. True goes on, and OnSkipped
    // then reports what was passed over.
    return !strict;
  };
  options.OnNameCut = [&](int line) {
    ReportError(at(line) + "name cut to " + std::to_string(MaxTextLen) + " characters");
  };
  options.OnQuoteLeftOut = [&](int line) {
    ReportError(at(line) + "double quote left out of a name");
  };
  options.OnSkipped = [&](const TUnknownCommand& c) {
    ReportError(at(c.Line) + "unknown command \"" + c.Token + "\" skipped");
  };
  options.OnNextScript = [&](const std::string& next) { script = next; };
  options.OnExecTooLong = [&](const TExecLoop& exec) {
    ReportError(at(exec.Line) + "exec \"" + exec.Target + "\": the console takes at most " +
                std::to_string(MaxExecPath) + " characters of a script's name and fails " +
                "there; the chain of scripts ends here");
  };
  options.OnExecLoop = [&](const TExecLoop& loop) {
    ReportError(at(loop.Line) + "\"" + loop.Target +
                "\" was read already; the chain of scripts ends here");
  };
  try {
    result = LoadScript(path, options);
  } catch (const TFileError& e) {
    return FileError(e.what());
  }
  // The unknown command was reported in the callback, so only the status is left to give.
  if (result.GaveUp) return ExitUnknownCommand;
  return std::nullopt;
}

int SaveAnimation(const std::string& path, const TFrameList& frames, int gameFps,
                  std::uint64_t limit, bool inParts, const std::string& gameFolder, bool replace,
                  const std::function<void()>& report) {
  // The size of the whole script, needed only for the warning when it is not saved in parts.
  const std::uint64_t size = ScriptBytes(frames, gameFps);
  try {
    TAnimationSave save(path, frames, gameFps);
    // The parts are set up before the checks below, which ask about the chain and the files it
    // would replace.
    if (inParts) save.InParts(PartBytes(limit), gameFolder);
    if (const std::string problem = save.ChainProblem(); !problem.empty())
      return FileError(FileErrorMessage("write", path, problem));
    // Without `replace`, the files in the way are listed and the save is refused before Save()
    // runs.
    if (const std::vector<std::string> others = save.Others(); !others.empty() && !replace) {
      std::string list;
      for (const std::string& other : others) list += " " + other;
      return FileError(FileErrorMessage("write", path,
                                        "its parts would replace files that are "
                                        "no part of the animation saved there "
                                        "(--replace replaces them):" +
                                            list));
    }
    const TAnimationSave::TResult result = save.Save();
    // Saving in parts is itself the answer to the limit, so the warning is for a whole script
    // only.
    if (!inParts && PassesConsoleLimit(size, limit))
      ReportError(ConsoleLimitWarning(path, size, limit));
    if (save.Count() > 1) {
      std::string written = path + ": saved as " + std::to_string(save.Count()) +
                            " scripts that run one after the other:";
      // Parts are numbered from 1, and part 1 is the one to run by exec.
      for (int part = 1; part <= save.Count(); ++part) written += " " + save.Names().Path(part);
      ReportError(written);
      ReportError(path + ": they run from " + save.Names().GamePlace() +
                  ": keep them there and run exec " + save.Names().ExecArgument(1));
    }
    if (!result.Removed.empty()) {
      std::string removed = path + ": removed";
      for (const std::string& stale : result.Removed) removed += " " + stale;
      ReportError(removed + ", left from the earlier save");
    }
    if (!result.Kept.empty()) {
      std::string kept = path + ": kept";
      for (const std::string& changed : result.Kept) kept += " " + changed;
      ReportError(kept + ", parts of an earlier save that changed since this save began");
    }
    // Still inside the try block: a TFileError thrown by `report` would also end as a file error,
    // although the save is done.
    if (report) report();
    for (const std::string& notice : result.Notices)
      if (!notice.empty()) ReportError(std::string(Program) + ": " + notice);
  } catch (const TFileError& e) {
    return FileError(e.what());
  }
  return ExitOk;
}

std::string FrameCount(long long count) {
  return std::to_string(count) + (count == 1 ? " frame" : " frames");
}

void ReportTotal(const TFrameList& frames) {
  const std::string line =
      FrameCount(frames.CfgCount()) + ", " + std::to_string(frames.TotalDuration()) + " ms\n";
  // Standard error keeps the total out of any frames sent to standard output.
  std::fputs(line.c_str(), stderr);
}

}  // namespace gq::cli
