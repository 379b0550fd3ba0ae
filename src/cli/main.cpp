// glimmerquill-cli: reads config scripts as the program's Load does, for checking them and
// rewriting them in bulk.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliCommon.h"
#include "cli/EffectCommand.h"
#include "cli/FrameOutput.h"
#include "cli/GameFpsOption.h"
#include "cli/TerminalText.h"
#include "model/Constants.h"
#include "platform/System.h"
#include "script/ChainSave.h"
#include "script/ConsoleLimit.h"
#include "script/FileAccess.h"
#include "script/ScriptReader.h"
#include "script/ScriptSize.h"
#include "script/ScriptWriter.h"

namespace gq {
namespace {

using namespace cli;

constexpr const char* Usage =
    "Usage: glimmerquill-cli check FILE [--strict] [--limit L] [--game-folder PATH]\n"
    "       glimmerquill-cli normalize IN OUT [--game-fps N] [--strict] [--limit L] [--parts]\n"
    "                                         [--game-folder PATH] [--replace]\n"
    "       glimmerquill-cli gif IN.cfg OUT.gif [options] (gif --help tells more)\n"
    "       glimmerquill-cli effect KIND NAME [options]   (effect --help tells more)\n"
    "       glimmerquill-cli --help | --version\n";

// A printf format whose three %d take MinGameFPS, MaxGameFPS and DefaultGameFPS, as Run passes
// them. The console sizes are written out as text and do not follow the constants, so a change to
// those has to be made here as well.
constexpr const char* Help =
    "Reads config scripts of animated names as Glimmerquill's File > Load does.\n"
    "\n"
    "  check FILE       Prints one line per frame: the delay in ms, a tab, the name.\n"
    "                   Reports each skipped unknown command on standard error as\n"
    "                   FILE:LINE: unknown command \"TOKEN\" skipped\n"
    "                   and ends with a line \"N frames, T ms\". A script whose last\n"
    "                   command is exec of another script is read on through that\n"
    "                   one, as the game's console runs it: a bare name in the\n"
    "                   script's folder, a path such as names/anim_2.cfg from the\n"
    "                   game's script folder (as many folders up as the path has).\n"
    "  normalize IN OUT Reads IN as check does and writes its frames to OUT exactly as\n"
    "                   Glimmerquill saves them. OUT is replaced only once it is written\n"
    "                   whole; IN and OUT may be the same file.\n"
    "  gif IN OUT       Reads IN as check does and draws its frames in the game's\n"
    "                   colours as an animated GIF, OUT, that loops as the window's\n"
    "                   Play with Loop does. gif --help tells its options: the scale,\n"
    "                   the width, the font and the last frame's time.\n"
    "  effect KIND NAME Makes an animation from one name: a colour cycle, a sweep, a\n"
    "                   gradient and more (effect --list names them all, with the\n"
    "                   presets). Prints the frames as check does, or writes them to\n"
    "                   a script, or adds them to the end of one. effect --help tells\n"
    "                   its options.\n"
    "\n"
    "Options of check and normalize:\n"
    "  --strict         Stop at the first unknown command instead of skipping it.\n"
    "  --game-fps N     (normalize) The frame rate the script restores at its end,\n"
    "                   a whole number from %d to %d; %d unless given.\n"
    "  --limit L        The game console's buffer: classic (16,384 bytes, the default),\n"
    "                   modern (131,072 bytes), none, or a number of bytes. A script\n"
    "                   read (check) or written (normalize) that the console would not\n"
    "                   run is told of on standard error as\n"
    "                   FILE: N bytes; the console runs scripts of at most M bytes\n"
    "                   where M, a byte less than L, leaves room for the line end the\n"
    "                   console adds.\n"
    "  --parts          (normalize) Writes a script the console would not run as parts\n"
    "                   that run one after the other: OUT, then OUT_2.cfg, OUT_3.cfg, ...\n"
    "                   in the same folder, each 1,024 bytes short of the limit (and 2\n"
    "                   shorter than the one before), each but the last ending with\n"
    "                   the exec of the next. When OUT runs such parts already, the new\n"
    "                   ones are OUT_2b.cfg, OUT_3b.cfg, ... (or back the other way), so\n"
    "                   that OUT runs the old animation whole until it is replaced; the\n"
    "                   old parts go then. A script read as parts is written as parts\n"
    "                   without --parts.\n"
    "  --game-folder PATH\n"
    "                   (check) The subfolder of the game's script folder FILE runs\n"
    "                   from, such as names or names/fx; unless given, the folder FILE\n"
    "                   names from the current one (names for names/anim.cfg). A\n"
    "                   script there whose exec names a bare file is told of: the\n"
    "                   game looks for that file in its script folder, not beside it.\n"
    "                   (normalize) The subfolder the game runs OUT's parts from: each\n"
    "                   part's exec names the next by its path from the game's script\n"
    "                   folder (names/OUT_2.cfg), at most 63 characters in all. Unless\n"
    "                   given, a chain read keeps the folder its execs named; else\n"
    "                   the game's script folder itself.\n"
    "  --replace        (normalize) A file that has a new part's name but is no part of\n"
    "                   the animation OUT holds is replaced; without it, normalize\n"
    "                   refuses and names the file.\n"
    "  --help           Show this help.\n"
    "  --version        Show the program's version.\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 usage error,\n"
    "3 an unknown command met with --strict.\n";

// Adds this usage text and the "--help" hint to cli::UsageError, so that the callers give the
// message alone and return the result as the exit status.
int UsageError(const std::string& message) { return cli::UsageError(message, Usage, "--help"); }

// What the user asked for, filled by ParseArgs and only read afterwards. Options are collected
// whatever the command is; Run then refuses those that do not belong to it.
struct TArgs {
  std::string Command;
  std::vector<std::string> Files;
  bool Strict = false;
  bool Help = false;
  bool Version = false;
  int GameFps = DefaultGameFPS;
  // GameFps alone cannot tell whether the option was used, since the user may give the default
  // value itself. Check refuses the option even then, so its presence is kept apart.
  bool GameFpsGiven = false;
  std::uint64_t Limit = ClassicConsoleBuffer;
  bool Parts = false;
  bool Replace = false;
  // No value means that the option was not given: Check hands that on to the reader, while
  // Normalize falls back on the folder the script's own execs named.
  std::optional<std::string> GameFolder;
};

// Parses the arguments; returns an exit status when they are a usage error.
std::optional<int> ParseArgs(int argc, char** argv, TArgs& args) {
  // Set by "--", so that "check -- -x.cfg" reads a file named -x.cfg.
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      // The first plain word is the command and the others are files, wherever options stand
      // between them. After --help even the first word goes to Files, which does no harm because
      // Run prints the help before it looks at either.
      if (args.Command.empty() && !args.Help)
        args.Command = arg;
      else
        args.Files.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      // Only noted here. The loop goes on, so a wrong option after --help or --version is still a
      // usage error.
      args.Help = true;
    } else if (arg == "--version") {
      args.Version = true;
    } else if (arg == "--strict") {
      args.Strict = true;
    } else if (arg == "--parts") {
      args.Parts = true;
    } else if (arg == "--replace") {
      args.Replace = true;
    } else if (IsValueOption(arg, "--limit")) {
      const auto value = OptionValue("--limit", argc, argv, i);
      if (!value) return UsageError("--limit needs a value");
      const auto limit = ParseConsoleLimit(*value);
      if (!limit)
        return UsageError("--limit must be classic, modern, none or a number of bytes from " +
                          std::to_string(MinConsoleBuffer) + " to " +
                          std::to_string(MaxConsoleBuffer) + ", not \"" + std::string(*value) +
                          "\"");
      args.Limit = *limit;
    } else if (IsValueOption(arg, "--game-folder")) {
      const auto value = OptionValue("--game-folder", argc, argv, i);
      if (!value) return UsageError("--game-folder needs a value");
      std::string error;
      args.GameFolder = GameFolderOption(*value, error);
      // GameFolderOption gives no value for a folder it refuses and leaves the reason in `error`,
      // which is why no message is put together here.
      if (!args.GameFolder) return UsageError(error);
    } else if (IsValueOption(arg, "--game-fps")) {
      const auto value = OptionValue("--game-fps", argc, argv, i);
      if (!value) return UsageError("--game-fps needs a value");
      const auto fps = ParseGameFps(*value);
      if (!fps) return UsageError(GameFpsError(*value));
      args.GameFps = *fps;
      args.GameFpsGiven = true;
    } else {
      return UsageError("unknown option \"" + std::string(arg) + "\"");
    }
  }
  return std::nullopt;
}

// Prints the frames first, then what is noteworthy about the scripts they came from. Those notes
// do not change the exit status: a script too long for the console still ends with 0.
int Check(const TArgs& args) {
  TReadResult result;
  if (const auto status = ReadScriptArg(args.Files[0], args.Strict, result, args.GameFolder))
    return *status;

  // PrintFrames has told of the failure itself, so the status is all that is left to return; the
  // notes and the total are skipped.
  if (!cli::PrintFrames(result.Frames)) return ExitFileError;
  // Relies on a successful read leaving at least one entry, the first being the script the chain
  // starts from.
  const std::string& first = result.Scripts.front().Path;
  // Starts at 1, as the first script is the one the others are compared with.
  for (std::size_t i = 1; i < result.Scripts.size(); ++i) {
    if (!IsOwnPart(first, result.Scripts[i].Path))
      ReportError(first + ": runs " + result.Scripts[i].Path +
                  ", which is not one of its own parts: a save of it keeps that file as it is "
                  "and no longer runs it");
  }
  // The limit holds for each script by itself, not for the chain: with a limit of 16,384, three
  // scripts of 10,000 bytes raise no warning, though they come to 30,000.
  for (const TScriptFile& script : result.Scripts) {
    if (PassesConsoleLimit(script.Size, args.Limit))
      ReportError(ConsoleLimitWarning(script.Path, script.Size, args.Limit));
    // An empty string means that there is no recovery copy to tell of.
    if (const std::string copy = RecoveryCopyOf(script.Path); !copy.empty())
      ReportError(script.Path +
                  ": a save of it did not finish; the file as it was before that "
                  "save is in \"" +
                  copy + "\"");
  }
  ReportTotal(result.Frames);
  return ExitOk;
}

// Reads all of IN into memory before anything is written, which is what lets IN and OUT be the
// same file.
int Normalize(const TArgs& args) {
  TReadResult result;
  // The game folder is not passed as Check does: for normalize the option says where OUT will run,
  // not where IN does.
  if (const auto status = ReadScriptArg(args.Files[0], args.Strict, result)) return *status;
  const std::string& out = args.Files[1];
  // The size the animation would have as one script, with the frame rate it restores at its end.
  // It decides about parts together with the limit: a chain whose frames now need 5,000 bytes is
  // written whole under a limit of 16,384, even with --parts.
  const std::uint64_t size = ScriptBytes(result.Frames, args.GameFps);
  // What was read as a chain is written as one: a whole script would not run in the console.
  const bool inParts =
      (args.Parts || result.Scripts.size() > 1) && PassesConsoleLimit(size, args.Limit);
  // The option wins over the folder the chain's execs named, and without either the folder is
  // empty, which is the game's script folder itself. An empty folder given by option still counts
  // as given.
  const std::string gameFolder =
      args.GameFolder ? *args.GameFolder : result.ExecFolder.value_or(std::string());
  // The total is handed over as a callback instead of being reported here after the call, so
  // SaveAnimation decides when it appears. The callback refers to `result`, which lives until this
  // function returns.
  return cli::SaveAnimation(out, result.Frames, args.GameFps, args.Limit, inParts, gameFolder,
                            args.Replace, [&result] { ReportTotal(result.Frames); });
}

// A usage error in the options comes before the help, the help before the version, and both before
// the command is looked at. So --help works with no command or a wrong one.
int Run(int argc, char** argv) {
  TArgs args;
  if (const auto status = ParseArgs(argc, argv, args)) return *status;
  if (args.Help) {
    std::fputs(Usage, stdout);
    std::fputs("\n", stdout);
    std::printf(Help, MinGameFPS, MaxGameFPS, DefaultGameFPS);
    return ExitOk;
  }
  if (args.Version) {
    // The same answer as the window program's.
    std::printf("%s %s\n", ProductName, ProductVersion);
    return ExitOk;
  }
  if (args.Command.empty()) return UsageError("no command given");

  std::size_t files;
  if (args.Command == "check") {
    // An option without meaning for check is refused instead of ignored, so the user is not left
    // thinking it had an effect. Normalize takes all the options ParseArgs knows and needs no such
    // tests.
    if (args.GameFpsGiven) return UsageError("--game-fps belongs to normalize, not check");
    if (args.Parts) return UsageError("--parts belongs to normalize, not check");
    if (args.Replace) return UsageError("--replace belongs to normalize, not check");
    files = 1;
  } else if (args.Command == "normalize") {
    files = 2;
  } else {
    // "gif" and "effect" also end here when they are not the first argument, as in "--strict gif a
    // b", because main looks for them in that place alone.
    return UsageError("unknown command \"" + args.Command + "\"");
  }
  // Check reads Files[0] and Normalize also Files[1] without looking at the size, so the count has
  // to be exact before either is called.
  if (args.Files.size() != files)
    return UsageError(args.Command + " takes " + (files == 1 ? "one file" : "two files") +
                      ", not " + std::to_string(args.Files.size()));
  return args.Command == "check" ? Check(args) : Normalize(args);
}

}  // namespace
}  // namespace gq

namespace gq {
// Declared by hand, so it must keep the name, namespace and parameters of the definition in
// GifCommand.cpp; a difference would show only when linking.
int GifCommand(int argc, char** argv);
}

int main(int rawArgc, char** rawArgv) {
  gq::platform::RestrictLibrarySearch();
  gq::platform::PrepareStandardStreams();
  // The arguments as the user gave them (on Windows, UTF-8 from the wide command line).
  std::vector<std::string> arguments = gq::platform::CommandLineArguments(rawArgc, rawArgv);
  // These pointers lead into the strings of `arguments`, which must not grow or change from here
  // on: a short string may hold its characters inside itself, and moving it would leave its
  // pointer dangling.
  std::vector<char*> argvBytes;
  for (std::string& argument : arguments) argvBytes.push_back(argument.data());
  // Closes the array as C's argv is closed. The count below is taken from `arguments` and so
  // leaves this null out.
  argvBytes.push_back(nullptr);
  const int argc = static_cast<int>(arguments.size());
  char** argv = argvBytes.data();

  // Each command gets the arguments in its own form: gif the whole array, which it reads from
  // index 2, effect only what follows its name, and Run the whole array from index 1. The argc
  // tests keep the closing null from being read as a string when no argument is given.
  int status;
  if (argc > 1 && std::string_view(argv[1]) == "gif")
    status = gq::GifCommand(argc, argv);
  else if (argc > 1 && std::string_view(argv[1]) == "effect")
    status = gq::cli::RunEffect(argc - 2, argv + 2);
  else
    status = gq::Run(argc, argv);
  // The help and the list of effects are answers too: one that never reached its reader is no
  // success. (The frame printers report their own failures.)
  if (status == gq::cli::ExitOk && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
    // Reached only from a status of 0, so a command that failed keeps its own status. Besides the
    // flush, ferror is asked because an earlier write may have failed and left nothing for the
    // flush to fail on.
    std::fprintf(stderr, "%s: Cannot write the standard output\n", gq::cli::Program);
    return gq::cli::ExitFileError;
  }
  return status;
}
