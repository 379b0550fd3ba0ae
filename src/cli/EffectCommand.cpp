// glimmerquill-cli effect: the frames of an effect, printed or saved as the program saves them.

#include "cli/EffectCommand.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliCommon.h"
#include "cli/FrameOutput.h"
#include "cli/GameFpsOption.h"
#include "cli/TerminalText.h"
#include "model/Constants.h"
#include "model/Effects.h"
#include "model/Names.h"
#include "script/ScriptError.h"
#include "script/ScriptWriter.h"

namespace gq::cli {

namespace {

constexpr const char* Usage =
    "Usage: glimmerquill-cli effect KIND NAME [options]\n"
    "       glimmerquill-cli effect --list\n";

constexpr const char* Help =
    "Makes a whole animation from one coloured name, as Frames > Effect... does.\n"
    "NAME is written in caret codes, as the clipboard holds it: ^1Glim^2mer.\n"
    "The frames are printed one a line (delay in ms, a tab, the name), and\n"
    "\"N frames, T ms, longest name L\" on standard error.\n"
    "\n"
    "Options (an effect takes only its own; --list shows which):\n"
    "  --palette CODES  colour codes 0 to 9, separated by commas\n"
    "  --delay MS       delay of every frame\n"
    "  --color C        colour of the highlight (sweep) or of the flash\n"
    "  --width N        width of the highlight (sweep) or of the window (scroll)\n"
    "  --bounce         run back again (sweep, fade)\n"
    "  --reverse        run the colours toward the start (cycle)\n"
    "  --cursor CHAR    a character typed after the letters (type)\n"
    "  --hold MS        delay of the last frame (type)\n"
    "  --gap N          spaces between the end and the start (scroll)\n"
    "  --frames N       number of frames (sparkle)\n"
    "  --chance X       chance from 0 to 1 that a character sparkles\n"
    "  --seed S         makes a sparkle repeatable\n"
    "  --output FILE    write the script to FILE as Save does, instead of printing\n"
    "  --game-fps N     (with --output) the frame rate the script restores; %d\n"
    "  --list           list the effects with their options and defaults\n";

// What each option's value is called in the list.
const char* ValueName(TEffectOption option) {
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
  return cli::UsageError("effect: " + message, Usage, "effect --help");
}

int List() {
  std::string out;
  for (const TEffectInfo& info : EffectTable()) {
    out += std::string(info.Name) + ": " + info.Description + "\n";
    for (const TEffectOptionInfo& o : info.Options) {
      std::string option = std::string("  --") + EffectOptionName(o.Option) + ValueName(o.Option);
      option.resize(std::max<std::size_t>(option.size() + 1, 20), ' ');
      out += option + "default " + o.Default + "\n";
    }
  }
  std::fputs(out.c_str(), stdout);
  return ExitOk;
}

struct TEffectArgs {
  std::vector<std::string> Positional;
  // Each effect option as given, in order, to be checked once the effect is known.
  std::vector<std::pair<TEffectOption, std::string>> Options;
  std::optional<std::string> Output;
  std::optional<int> GameFps;
  bool List = false;
  bool Help = false;
};

// Returns an exit status when the arguments are a usage error.
std::optional<int> ParseArgs(int argc, char** argv, TEffectArgs& args) {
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
    const auto equals = arg.find('=');
    const std::string_view name =
        arg.substr(2, equals == std::string_view::npos ? arg.npos : equals - 2);
    if (name == "help" || name == "list") {
      if (equals != std::string_view::npos)
        return UsageError("--" + std::string(name) + " takes no value");
      (name == "help" ? args.Help : args.List) = true;
      continue;
    }
    const auto option = FindEffectOption(name);
    const bool known = option || name == "output" || name == "game-fps";
    if (!known) return UsageError("unknown option \"" + std::string(arg) + "\"");
    if (option && IsEffectSwitch(*option)) {
      if (equals != std::string_view::npos)
        return UsageError("--" + std::string(name) + " takes no value");
      args.Options.emplace_back(*option, "1");
      continue;
    }
    std::string value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
      // "--delay --output f" is a forgotten value, not a delay of "--output".
      value = argv[++i];
    } else {
      return UsageError("--" + std::string(name) + " needs a value");
    }
    if (option) {
      args.Options.emplace_back(*option, std::move(value));
    } else if (name == "output") {
      if (value.empty()) return UsageError("--output needs a file name");
      args.Output = std::move(value);
    } else {
      args.GameFps = ParseGameFps(value);
      if (!args.GameFps) return UsageError(GameFpsError(value));
    }
  }
  return std::nullopt;
}

}  // namespace

int RunEffect(int argc, char** argv) {
  TEffectArgs args;
  if (const auto status = ParseArgs(argc, argv, args)) return *status;
  if (args.Help) {
    std::fputs(Usage, stdout);
    std::fputs("\n", stdout);
    std::printf(Help, DefaultGameFPS);
    return ExitOk;
  }
  if (args.List) {
    if (!args.Positional.empty() || !args.Options.empty() || args.Output || args.GameFps)
      return UsageError("--list takes nothing else");
    return List();
  }
  if (args.Positional.empty()) return UsageError("no effect given");
  const std::string& kindName = args.Positional[0];
  const auto kind = FindEffect(kindName);
  if (!kind) return UsageError("unknown effect \"" + kindName + "\" (effect --list shows them)");
  if (args.Positional.size() < 2) return UsageError("no NAME given");
  if (args.Positional.size() > 2)
    return UsageError("one NAME only; put it in quotes when it holds spaces (\"" +
                      args.Positional[2] + "\" is extra)");
  if (args.GameFps && !args.Output) return UsageError("--game-fps goes with --output");

  TEffectOptions options;
  for (const auto& [option, value] : args.Options) {
    if (!EffectTakes(*kind, option))
      return UsageError("--" + std::string(EffectOptionName(option)) + " does not apply to " +
                        kindName);
    if (const auto error = SetEffectOption(options, option, value)) return UsageError(*error);
  }

  const std::string& name = args.Positional[1];
  const TEffectResult result = MakeEffect(*kind, StrToCol(name), options);
  if (!result.Error.empty()) {
    if (result.Frames.empty() && result.LongestChars == 0)
      return UsageError("NAME \"" + name + "\": " + result.Error);
    return UsageError(result.Error);
  }

  if (args.Output) {
    TFrameList frames;
    frames.InsertFrames(0, result.Frames);
    std::string notice;
    try {
      notice = SaveScript(*args.Output, frames, args.GameFps.value_or(DefaultGameFPS));
    } catch (const TFileError& e) {
      return FileError(e.what());
    }
    if (!notice.empty()) ReportError(std::string(Program) + ": " + notice);
  } else if (!PrintFrames(result.Frames)) {
    return ExitFileError;
  }
  std::fprintf(stderr, "%zu frames, %lld ms, longest name %d\n", result.Frames.size(),
               static_cast<long long>(result.TotalDuration), result.LongestName);
  return ExitOk;
}

}  // namespace gq::cli
