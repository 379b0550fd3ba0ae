// glimmerquill-cli effect: the frames of an effect, printed or saved as the program saves them.

#include "cli/EffectCommand.h"

#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliCommon.h"
#include "cli/FrameOutput.h"
#include "cli/GameFpsOption.h"
#include "cli/NameArgument.h"
#include "cli/TerminalText.h"
#include "model/Constants.h"
#include "model/Names.h"
#include "model/effects/EffectPresets.h"
#include "model/effects/Effects.h"
#include "render/PathText.h"
#include "render/SettingsPlace.h"
#include "script/ConsoleLimit.h"
#include "script/ScriptError.h"
#include "script/ScriptSize.h"
#include "script/ScriptWriter.h"

namespace gq::cli {

namespace {

// Ends with a line break because the shared UsageError prints its "Try" line straight after it.
constexpr const char* Usage =
    "Usage: glimmerquill-cli effect KIND NAME [options]\n"
    "       glimmerquill-cli effect --preset PRESET NAME [--output FILE | --append FILE]\n"
    "       glimmerquill-cli effect --list\n";

// RunEffect passes this text to printf as the format: the single %d takes DefaultGameFPS, and a
// literal percent sign added here would have to be doubled.
constexpr const char* Help =
    "Makes a whole animation from one coloured name, as Frames > Effect... does.\n"
    "NAME is written in caret codes, as the clipboard holds it: ^1Glim^2mer; a NAME\n"
    "that starts with -- comes after --: effect flash -- --Glimmer--.\n"
    "The frames are printed one a line (delay in ms, a tab, the name), and\n"
    "\"N frames, T ms, longest name C characters (B bytes)\" on standard error.\n"
    "\n"
    "A sequence is a few commands: the first with --output, the others with --append.\n"
    "\n"
    "Options (an effect takes only its own; --list shows which):\n"
    "  --palette CODES  colour codes 0 to 9, separated by commas; at most 32\n"
    "  --delay MS       delay of every frame\n"
    "  --color C        colour of the highlight (sweep) or of the flash\n"
    "  --width N        width of the highlight (sweep) or of the window (scroll)\n"
    "  --bounce         run back again (sweep, fade, gradient)\n"
    "  --reverse        run the colours toward the start (cycle, gradient)\n"
    "  --rounds N       times the palette goes round (cycle, fade)\n"
    "  --hold-each N    frames each colour stays (cycle, fade)\n"
    "  --cursor CHAR    a character typed after the letters (type)\n"
    "  --blink N        times the cursor blinks once the name is typed (type)\n"
    "  --hold MS        delay of the last frame, and of each blink (type)\n"
    "  --gap N          spaces between the end and the start (scroll)\n"
    "  --frames N       number of frames (sparkle; gradient, moving one character a frame,\n"
    "                   once round the name unless given)\n"
    "  --chance X       chance from 0 to 1 that a character sparkles\n"
    "  --seed S         makes a sparkle repeatable\n"
    "  --preset PRESET  the steps of a preset, built in or saved in the Effect box\n"
    "  --output FILE    write the script to FILE as Save does, instead of printing\n"
    "  --append FILE    add the frames to the end of the script FILE, read and written\n"
    "                   as normalize does\n"
    "  --strict         (with --append) stop at the first unknown command in FILE\n"
    "  --game-fps N     (with --output or --append) the frame rate the script restores; %d\n"
    "  --limit L        (with --output or --append) the game console's buffer, as\n"
    "                   normalize takes it: a script past it is told of, or saved in\n"
    "                   parts with --parts or when FILE was read as parts\n"
    "  --parts          (with --output or --append) a script the console would not run\n"
    "                   is saved as parts that run one after the other, as normalize\n"
    "                   --parts saves it\n"
    "  --game-folder PATH\n"
    "                   (with --parts) the subfolder of the game's script folder the\n"
    "                   parts run from (names, names/fx), as normalize takes it\n"
    "  --replace        (with --parts) a file that has a part's name but is no part of\n"
    "                   the animation saved there is replaced instead of refused\n"
    "  --list           list the effects with their options and defaults, and the presets\n";

// The help spells the number out, so changing the constant stops the build until the text is
// changed too.
static_assert(MaxPaletteColors == 32, "the help names the palette's limit");

// What each option's value is called in the list.
const char* ValueName(TEffectOption option) {
  // Each value carries its leading space, so List can join it to the option's name as it is; a
  // switch adds nothing. There is no default case, which lets a compiler warn when a new option is
  // missing here.
  switch (option) {
    case TEffectOption::Palette:
      return " CODES";
    case TEffectOption::Delay:
    case TEffectOption::Hold:
      return " MS";
    case TEffectOption::Color:
      return " C";
    case TEffectOption::Width:
    case TEffectOption::Gap:
    case TEffectOption::Frames:
    case TEffectOption::Rounds:
    case TEffectOption::HoldEach:
    case TEffectOption::Blink:
      return " N";
    case TEffectOption::Cursor:
      return " CHAR";
    case TEffectOption::Chance:
      return " X";
    case TEffectOption::Seed:
      return " S";
    case TEffectOption::Bounce:
    case TEffectOption::Reverse:
      return "";
  }
  return "";
}

int UsageError(const std::string& message) {
  // Calls the shared three-argument function, adding this command's name, usage and help hint, so
  // the rest of the code passes only the message.
  return cli::UsageError("effect: " + message, Usage, "effect --help");
}

// The presets the window keeps: beside its settings file, which a program in this folder finds
// beside itself when it is portable.
std::string PresetsPath() {
  // The program's folder is known to Qt only while an application object exists.
  int argc = 1;
  // Qt keeps references to argc and argv for as long as the application object lives, so these
  // locals are declared before `app` and outlive it. The name is an array because argv needs
  // writable char pointers.
  char name[] = "glimmerquill-cli";
  char* argv[] = {name, nullptr};
  const QCoreApplication app(argc, argv);
  return PathToBytes(PresetsFilePath(SettingsFilePath(QCoreApplication::applicationDirPath())));
}

int List() {
  // The list is gathered in one string so that it can be made safe for a terminal as a whole;
  // piped output keeps its bytes as they are.
  std::string out;
  for (const TEffectInfo& info : EffectTable()) {
    out += std::string(info.Name) + ": " + info.Description + "\n";
    for (const TEffectOptionInfo& o : info.Options) {
      std::string option = std::string("  --") + EffectOptionName(o.Option) + ValueName(o.Option);
      // Pads to column 20, with at least one space after a longer option: "  --delay MS" is 12
      // characters and gets 8 spaces.
      option.resize(std::max<std::size_t>(option.size() + 1, 20), ' ');
      out += option + "default " + o.Default + "\n";
    }
  }
  out += "\npresets (effect --preset PRESET NAME):\n";
  // ReadPresets still returns presets when it sets an error, so the list is printed first and the
  // failure is reported after it.
  std::string error;
  for (const TEffectPreset& preset : ReadPresets(PresetsPath(), &error))
    out += "  " + preset.Name + ": " + StepsText(preset.Steps) + "\n";
  // A preset's name comes from a file: on a terminal it must not drive it.
  if (::isatty(::fileno(stdout)) == 1) out = TerminalText(out);
  std::fputs(out.c_str(), stdout);
  // The list is whole but for the user's presets, which a file that cannot be read withheld.
  if (!error.empty()) return FileError(error);
  return ExitOk;
}

// What ParseArgs found, before it is known whether the parts go together. The optional fields tell
// "not given" from a value, which RunEffect needs to refuse options that do not fit; defaults are
// filled in only at the point of use. When one of them is given twice the last value stands, while
// Options keeps each one.
struct TEffectArgs {
  // KIND and then NAME, or NAME alone with --preset; the number is checked later, by EffectSteps
  // or PresetSteps.
  std::vector<std::string> Positional;
  // Each effect option as given, in order, to be checked once the effect is known.
  std::vector<std::pair<TEffectOption, std::string>> Options;
  // Never an empty string when set: ParseArgs refuses an empty file name, here and for Append.
  std::optional<std::string> Output;
  std::optional<std::string> Append;
  std::optional<std::string> Preset;
  std::optional<int> GameFps;
  std::optional<std::uint64_t> Limit;
  std::optional<std::string> GameFolder;
  bool Parts = false;
  bool Replace = false;
  bool List = false;
  bool Help = false;
  bool Strict = false;
};

// Returns an exit status when the arguments are a usage error.
std::optional<int> ParseArgs(int argc, char** argv, TEffectArgs& args) {
  // Set by a bare "--", after which even an argument such as "--Glimmer--" is positional.
  bool optionsEnded = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A name may well start with a single dash ("-=Bob=-"); only "--" starts an option.
    if (optionsEnded || !arg.starts_with("--")) {
      args.Positional.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Only the first "=" separates name and value, so "--cursor==" gives the value "=". In
    // "--delay=50" it is at 7 and the name is the 5 characters from 2. It cannot come before 2, as
    // the argument starts with "--", so the subtraction does not wrap.
    const auto equals = arg.find('=');
    const std::string_view name =
        arg.substr(2, equals == std::string_view::npos ? arg.npos : equals - 2);
    if (name == "help" || name == "list" || name == "strict" || name == "parts" ||
        name == "replace") {
      // A value is refused rather than ignored, so "--strict=0" cannot turn on what it seems to
      // turn off.
      if (equals != std::string_view::npos)
        return UsageError("--" + std::string(name) + " takes no value");
      (name == "help"     ? args.Help
       : name == "list"   ? args.List
       : name == "strict" ? args.Strict
       : name == "parts"  ? args.Parts
                          : args.Replace) = true;
      continue;
    }
    // The name is looked up among the effects' options first, then among the command's own.
    // Whether the chosen effect takes the option is left to EffectSteps, since KIND may come later
    // on the command line.
    const auto option = FindEffectOption(name);
    const bool known = option || name == "output" || name == "append" || name == "preset" ||
                       name == "game-fps" || name == "limit" || name == "game-folder";
    if (!known) return UsageError("unknown option \"" + std::string(arg) + "\"");
    if (option && IsEffectSwitch(*option)) {
      if (equals != std::string_view::npos)
        return UsageError("--" + std::string(name) + " takes no value");
      // A switch is stored with the value "1", so EffectSteps can pass it to SetEffectOption like
      // an option that has a value.
      args.Options.emplace_back(*option, "1");
      continue;
    }
    std::string value;
    if (equals != std::string_view::npos) {
      // The value may be empty or start with "--" in this form; what is acceptable is left to the
      // branches below and to EffectSteps.
      value = arg.substr(equals + 1);
    } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
      // "--delay --output f" is a forgotten value, not a delay of "--output".
      value = argv[++i];
    } else {
      // Reached at the end of the arguments or when the next one starts with "--"; such a value
      // has to be written after "=".
      return UsageError("--" + std::string(name) + " needs a value");
    }
    if (option) {
      args.Options.emplace_back(*option, std::move(value));
    } else if (name == "output" || name == "append") {
      // This also catches "--output=", which got past the check for a missing value.
      if (value.empty()) return UsageError("--" + std::string(name) + " needs a file name");
      (name == "output" ? args.Output : args.Append) = std::move(value);
    } else if (name == "preset") {
      args.Preset = std::move(value);
    } else if (name == "game-folder") {
      std::string error;
      args.GameFolder = GameFolderOption(value, error);
      // GameFolderOption has filled `error` whenever it returns nothing.
      if (!args.GameFolder) return UsageError(error);
    } else if (name == "limit") {
      args.Limit = ParseConsoleLimit(value);
      if (!args.Limit)
        return UsageError("--limit must be classic, modern, none or a number of bytes from " +
                          std::to_string(MinConsoleBuffer) + " to " +
                          std::to_string(MaxConsoleBuffer) + ", not \"" + value + "\"");
    } else {
      // The only known name left here is game-fps. A name added to `known` needs a branch of its
      // own above, or its value would be read as a frame rate.
      args.GameFps = ParseGameFps(value);
      if (!args.GameFps) return UsageError(GameFpsError(value));
    }
  }
  return std::nullopt;
}

}  // namespace

namespace {

// The steps of KIND and its options as given.
std::optional<int> EffectSteps(const TEffectArgs& args, std::vector<TEffectStep>& steps) {
  // Safe to index only because RunEffect has refused an empty Positional when there is no preset.
  const std::string& kindName = args.Positional[0];
  const auto kind = FindEffect(kindName);
  if (!kind) return UsageError("unknown effect \"" + kindName + "\" (effect --list shows them)");
  if (args.Positional.size() < 2) return UsageError("no NAME given");
  if (args.Positional.size() > 2)
    return UsageError("one NAME only; put it in quotes when it holds spaces (\"" +
                      args.Positional[2] + "\" is extra)");

  // Options that are not given keep the values a new TEffectOptions starts with.
  TEffectOptions options;
  for (const auto& [option, value] : args.Options) {
    const std::string optionName = "--" + std::string(EffectOptionName(option));
    // Checked before the value is looked at, so an option that does not belong to the effect is
    // reported as such even when its value is bad too.
    if (!EffectTakes(*kind, option))
      return UsageError(optionName + " does not apply to " + kindName);
    // The cursor is text that goes into names, so it is converted by NameArgument, as NAME is; the
    // other values are passed on as typed.
    if (option != TEffectOption::Cursor) {
      if (const auto error = SetEffectOption(options, option, value)) return UsageError(*error);
      continue;
    }
    const TNameArgument cursor = NameArgument(value);
    if (!cursor.Lacking.empty())
      return UsageError(optionName + ": " + LackingCharacterError(cursor.Lacking));
    if (auto error = SetEffectOption(options, option, cursor.Bytes)) {
      // The message names the value as it was typed, not as the bytes it became.
      const std::string bytes = "\"" + cursor.Bytes + "\"";
      // When the message does not quote the bytes, nothing is replaced and it is shown as it came.
      if (const auto at = error->find(bytes); at != std::string::npos)
        error->replace(at, bytes.size(), "\"" + value + "\"");
      return UsageError(*error);
    }
  }
  // A single effect becomes a sequence of one step, so RunEffect treats it just like a preset.
  steps = {{*kind, options}};
  return std::nullopt;
}

// The steps of the preset named.
std::optional<int> PresetSteps(const TEffectArgs& args, std::vector<TEffectStep>& steps) {
  // Only the first such option is named in the message; one is enough to refuse the command.
  if (!args.Options.empty())
    return UsageError("--" + std::string(EffectOptionName(args.Options[0].first)) +
                      " does not go with --preset: a preset has its own options");
  if (args.Positional.empty()) return UsageError("no NAME given");
  if (args.Positional.size() > 1)
    return UsageError("--preset takes one NAME; put it in quotes when it holds spaces (\"" +
                      args.Positional[1] + "\" is extra)");
  std::string error;
  // The vector must stay alive while `preset` is in use, as FindPreset returns a pointer into it;
  // the steps are copied out before the function returns.
  const std::vector<TEffectPreset> presets = ReadPresets(PresetsPath(), &error);
  const TEffectPreset* preset = FindPreset(presets, *args.Preset);
  // The preset may be one of the file that could not be read.
  if (!preset && !error.empty()) return FileError(error);
  // The file was read without an error and the name is still not there, so this is a mistake in
  // the command, not a file error.
  if (!preset)
    return UsageError("unknown preset \"" + *args.Preset + "\" (effect --list shows them)");
  steps = preset->Steps;
  return std::nullopt;
}

// Adds the frames to the end of the script at `path`, read and saved as normalize does.
int AppendFrames(const TEffectArgs& args, const std::vector<TCfg>& frames) {
  TReadResult script;
  // The reader has reported the reason by now, and returning here leaves the script as it was.
  if (const auto status = ReadScriptArg(*args.Append, args.Strict, script)) return *status;
  // The script kept no time for its last frame; the shortest wait there would be a stutter in
  // the middle of the animation, so it lasts as long as the first new frame, as in a sequence
  // of steps that share a delay.
  const int count = script.Frames.CfgCount();
  // With a first new frame of 100 ms, the old last frame is set to 100 ms too. An empty script has
  // no last frame to set, and frames.front() needs at least one new frame.
  if (count > 0 && !frames.empty()) script.Frames.SetDelay(count - 1, frames.front().Delay);
  // Inserting at `count` puts the new frames after the old ones. It comes before the size is
  // measured below, so the limit is judged on the joined animation.
  script.Frames.InsertFrames(count, frames);
  const int gameFps = args.GameFps.value_or(DefaultGameFPS);
  const std::uint64_t limit = args.Limit.value_or(ClassicConsoleBuffer);
  // What was read as a chain is written as one: a whole script would not run in the console.
  const bool inParts = (args.Parts || script.Scripts.size() > 1) &&
                       PassesConsoleLimit(ScriptBytes(script.Frames, gameFps), limit);
  // A folder given on the command line wins; otherwise the parts go on running from the folder
  // found while reading the chain, if there was one.
  const std::string gameFolder =
      args.GameFolder ? *args.GameFolder : script.ExecFolder.value_or(std::string());
  return SaveAnimation(*args.Append, script.Frames, gameFps, limit, inParts, gameFolder,
                       args.Replace);
}

}  // namespace

// Refuses options that do not go together before any preset or script is read, then gets the
// steps, makes the frames and sends them to one of three places: a new script, the end of an old
// one, or standard output. The total and any warning come last, so a command that fails gives only
// its reason.
int RunEffect(int argc, char** argv) {
  TEffectArgs args;
  if (const auto status = ParseArgs(argc, argv, args)) return *status;
  // Help comes before the other checks, so it is given whatever else was asked for, as long as
  // ParseArgs accepted the arguments.
  if (args.Help) {
    std::fputs(Usage, stdout);
    std::fputs("\n", stdout);
    std::printf(Help, DefaultGameFPS);
    return ExitOk;
  }
  // Each field of TEffectArgs except Help has to appear in this check; a new option left out of it
  // would be silently ignored with --list.
  if (args.List) {
    if (!args.Positional.empty() || !args.Options.empty() || args.Output || args.Append ||
        args.Preset || args.GameFps || args.Strict || args.Limit || args.Parts || args.Replace ||
        args.GameFolder)
      return UsageError("--list takes nothing else");
    return List();
  }
  if (!args.Preset && args.Positional.empty()) return UsageError("no effect given");
  if (args.Output && args.Append) return UsageError("--output and --append do not go together");
  if (args.GameFps && !args.Output && !args.Append)
    return UsageError("--game-fps goes with --output or --append");
  if (args.Strict && !args.Append) return UsageError("--strict goes with --append");
  // When several of these were given, the message names the first in the order of the conditions
  // below, which ends with --replace as the only one left.
  if ((args.Limit || args.Parts || args.Replace || args.GameFolder) && !args.Output && !args.Append)
    return UsageError(std::string(args.Limit        ? "--limit"
                                  : args.Parts      ? "--parts"
                                  : args.GameFolder ? "--game-folder"
                                                    : "--replace") +
                      " goes with --output or --append");

  std::vector<TEffectStep> steps;
  // Either function also checks the number of positional arguments, which the use of back() below
  // relies on.
  if (const auto status = args.Preset ? PresetSteps(args, steps) : EffectSteps(args, steps))
    return *status;

  // NAME is the last argument in both forms: the second after KIND, or the only one with --preset.
  const std::string& name = args.Positional.back();
  const TNameArgument nameBytes = NameArgument(name);
  if (!nameBytes.Lacking.empty())
    return UsageError("NAME \"" + name + "\": " + LackingCharacterError(nameBytes.Lacking));
  // The sequence is made in full before anything is written, so an error in the steps or the name
  // leaves the files alone.
  const TEffectResult result = MakeSequence(StrToCol(nameBytes.Bytes), steps);
  if (!result.Error.empty()) {
    // This error is about the name, so the message quotes it; other errors are passed on as they
    // are.
    if (result.Error == NoVisibleCharacter)
      return UsageError("NAME \"" + name + "\": " + result.Error);
    return UsageError(result.Error);
  }

  if (args.Output) {
    TFrameList frames;
    frames.InsertFrames(0, result.Frames);
    const int gameFps = args.GameFps.value_or(DefaultGameFPS);
    const std::uint64_t limit = args.Limit.value_or(ClassicConsoleBuffer);
    // Parts need both --parts and a script that passes the limit: one that fits is saved whole
    // even when --parts is given.
    const bool inParts = args.Parts && PassesConsoleLimit(ScriptBytes(frames, gameFps), limit);
    if (const int status = SaveAnimation(*args.Output, frames, gameFps, limit, inParts,
                                         args.GameFolder.value_or(std::string()), args.Replace);
        status != ExitOk)
      return status;
  } else if (args.Append) {
    if (const int status = AppendFrames(args, result.Frames); status != ExitOk) return status;
  } else if (!PrintFrames(result.Frames)) {
    // Frames that could not all be printed get no total, which would claim more than was
    // delivered.
    return ExitFileError;
  }
  // Adds an "s" unless the count is exactly 1: "1 byte", "0 bytes", "12 bytes".
  const auto counted = [](int count, const char* unit) {
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
  };
  // Written to standard error, so the frames on standard output can be piped without this line
  // among them.
  const std::string total = FrameCount(static_cast<long long>(result.Frames.size())) + ", " +
                            std::to_string(result.TotalDuration) + " ms, longest name " +
                            counted(result.LongestChars, "character") + " (" +
                            counted(result.LongestName, "byte") + ")\n";
  std::fputs(total.c_str(), stderr);
  // A warning does not change the exit status: the frames have been printed or saved by now.
  if (!result.Warning.empty()) ReportError(std::string(Program) + ": " + result.Warning);
  return ExitOk;
}

}  // namespace gq::cli
