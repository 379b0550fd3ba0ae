// glimmerquill-cli gif: the animation of a script as an animated GIF, drawn as the window's
// preview draws it, with no display needed.

#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliCommon.h"
#include "export/GifExport.h"
#include "model/Constants.h"
#include "model/effects/Effects.h"
#include "render/GameFont.h"
#include "render/NameFont.h"
#include "render/PluginFolders.h"
#include "render/PreviewImage.h"
#include "script/ScriptError.h"
#include "script/ScriptReader.h"

namespace gq {
namespace {

using namespace cli;

constexpr const char* GifUsage =
    "Usage: glimmerquill-cli gif IN.cfg OUT.gif [--scale N] [--width fit|strip|PX]\n"
    "                            [--background grey|dark|transparent] [--last MS]\n"
    "                            [--font FILE] [--strict]\n";

// A printf format, not plain text: its five %d take PreviewWidth, MaxGifWidth, the shortest delay,
// MaxDelay and LoopPause, in the order GifCommand passes them. A number added here needs its
// argument there, and a literal percent sign must be doubled.
constexpr const char* GifHelp =
    "Reads IN.cfg as check does and writes its frames to OUT.gif, an animated GIF that\n"
    "loops forever as Play with Loop does: each frame drawn as the preview strip shows\n"
    "it and kept for its delay, the last one for the pause before the loop starts\n"
    "again. Frames of 0 ms are left out. OUT.gif is replaced only once it is written\n"
    "whole. No display is needed.\n"
    "\n"
    "Options:\n"
    "  --scale N    Each pixel becomes an N x N square, N from 1 to 4; 1 unless given.\n"
    "  --width fit|strip|PX\n"
    "               How wide the frames are drawn, before --scale: fit, wide enough\n"
    "               for the widest name with the preview's margins (the default);\n"
    "               strip, the preview strip's %d pixels; or PX pixels, 1 to %d.\n"
    "  --background grey|dark|transparent\n"
    "               What shows behind the names: grey, the preview's grey (the\n"
    "               default); dark, the dark of the game's scoreboard; transparent,\n"
    "               nothing, so that the page the GIF is put on shows through, with the\n"
    "               letters drawn without smoothed edges. On grey and dark the\n"
    "               letters' edges are smoothed into the background as in the preview.\n"
    "  --last MS    How long the last frame shows, in ms, held within %d to %d as a\n"
    "               delay is; %d (the preview's pause before it loops) unless given.\n"
    "  --font FILE  The TrueType font to draw the names with; by default the game font\n"
    "               ZID.TTF beside the program or in its data folder, or the face the\n"
    "               system puts in its place.\n"
    "  --strict     Stop at the first unknown command instead of skipping it.\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or written (or the script has no\n"
    "frames), 2 usage error, 3 an unknown command met with --strict.\n";

// Binds gif's usage text and help hint to cli::UsageError, so the calls below pass the message
// alone and return the result as the exit status.
int UsageError(const std::string& message) {
  return cli::UsageError(message, GifUsage, "gif --help");
}

struct TGifArgs {
  std::vector<std::string> Files;
  int Scale = 1;
  TGifWidth Width;
  TGifBackground Background = TGifBackground::Grey;
  int Last = LoopPause;
  // Empty means that --font was not given, and the game font is used.
  std::string FontFile;
  bool Strict = false;
  bool Help = false;
};

// argv[1] is "gif". Returns an exit status when the arguments are a usage error.
std::optional<int> ParseGifArgs(int argc, char** argv, TGifArgs& args) {
  // Set by "--"; from then on an argument that begins with a dash is a file name too.
  bool optionsEnded = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A lone "-" and an empty argument are shorter than two characters and so count as files, not
    // as unknown options.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      args.Files.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a wrong option later in the line is still a usage error
      // and no help is printed.
      args.Help = true;
    } else if (arg == "--strict") {
      args.Strict = true;
    } else if (IsValueOption(arg, "--scale")) {
      const auto text = OptionValue("--scale", argc, argv, i);
      if (!text) return UsageError("--scale needs a value");
      const auto scale = WholeNumberIn(*text, 1, 4);
      if (!scale)
        return UsageError("--scale must be a whole number from 1 to 4, not \"" +
                          std::string(*text) + "\"");
      args.Scale = *scale;
    } else if (IsValueOption(arg, "--width")) {
      const auto text = OptionValue("--width", argc, argv, i);
      if (!text) return UsageError("--width needs a value");
      if (*text == "fit") {
        // Fit and Strip take no number from the user, so the pixel field is just filled with 0.
        args.Width = {TGifWidthKind::Fit, 0};
      } else if (*text == "strip") {
        args.Width = {TGifWidthKind::Strip, 0};
      } else if (const auto pixels = WholeNumberIn(*text, 1, MaxGifWidth)) {
        args.Width = {TGifWidthKind::Pixels, *pixels};
      } else {
        return UsageError("--width must be fit, strip or a whole number of pixels from 1 to " +
                          std::to_string(MaxGifWidth) + ", not \"" + std::string(*text) + "\"");
      }
    } else if (IsValueOption(arg, "--background")) {
      const auto text = OptionValue("--background", argc, argv, i);
      if (!text) return UsageError("--background needs a value");
      if (*text == "grey") {
        args.Background = TGifBackground::Grey;
      } else if (*text == "dark") {
        args.Background = TGifBackground::Dark;
      } else if (*text == "transparent") {
        args.Background = TGifBackground::Transparent;
      } else {
        return UsageError("--background must be grey, dark or transparent, not \"" +
                          std::string(*text) + "\"");
      }
    } else if (IsValueOption(arg, "--last")) {
      const auto text = OptionValue("--last", argc, argv, i);
      if (!text) return UsageError("--last needs a value");
      // Unlike --scale, a number out of range is no usage error here: the help promises that it is
      // held within the delay bounds. What is refused is text that is no whole number.
      const auto last = ReadHeldDelay(*text);
      if (!last)
        return UsageError("--last must be a whole number of milliseconds, not \"" +
                          std::string(*text) + "\"");
      args.Last = *last;
    } else if (IsValueOption(arg, "--font")) {
      const auto file = OptionValue("--font", argc, argv, i);
      // An empty value is refused because an empty FontFile stands for "not given": it would
      // quietly draw with the game font instead.
      if (!file || file->empty()) return UsageError("--font needs a file");
      args.FontFile = *file;
    } else {
      return UsageError("unknown option \"" + std::string(arg) + "\"");
    }
  }
  return std::nullopt;
}

}  // namespace

// Arguments, script and font are settled in that order before ExportGif, the first call to be
// given OUT.gif, so a failure in one of them leaves that file alone.
int GifCommand(int argc, char** argv) {
  TGifArgs args;
  if (const auto status = ParseGifArgs(argc, argv, args)) return *status;
  // Comes before the file count is checked, so that "gif --help" works without naming files.
  if (args.Help) {
    std::fputs(GifUsage, stdout);
    std::fputs("\n", stdout);
    std::printf(GifHelp, PreviewWidth, MaxGifWidth, ComputeMinDelay(AnimFPS), MaxDelay, LoopPause);
    return ExitOk;
  }
  if (args.Files.size() != 2)
    return UsageError("gif takes two files, not " + std::to_string(args.Files.size()));

  TReadResult script;
  if (const auto status = ReadScriptArg(args.Files[0], args.Strict, script)) return *status;
  if (script.Frames.Empty()) {
    return FileError("\"" + args.Files[0] + "\" has no frames; no GIF written");
  }

  // Qt's notes about the session it runs in (no runtime folder, and so on) are no concern of a
  // command-line user; its real failures still show.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Debug, info and warning messages match neither type and are dropped. After a fatal message
    // Qt still ends the program once this handler returns.
    if (type == QtCriticalMsg || type == QtFatalMsg)
      std::fprintf(stderr, "%s: %s\n", Program, qPrintable(text));
  });
  // Drawing needs a GUI application, but never a display: the offscreen platform renders alone.
  char platformOption[] = "-platform";
  char platformName[] = "offscreen";
  // Counts the three strings and not the closing null. QGuiApplication keeps a reference to this
  // variable, so it and qtArgv are declared before app and outlive it.
  int qtArgc = 3;
  // Of the user's arguments just the program's name is passed on, so Qt cannot take one of the
  // others for an option of its own.
  char* qtArgv[] = {argv[0], platformOption, platformName, nullptr};
  FindOffscreenFontsInTheSystemFolder();
  // The QGuiApplication constructor loads the platform plugin, so plugin folders have to be
  // settled before it runs.
  UseOwnPluginFolders();
  QGuiApplication app(qtArgc, qtArgv);
  UseOwnPluginFolders();

  // With --font only the family of this font is replaced; its other settings stay as NameFont
  // gives them.
  QFont font = NameFont();
  // Declared outside the branch so that the game font object is still alive while ExportGif draws;
  // made inside the else, it would be destroyed before. It stays null with --font.
  std::unique_ptr<TGameFont> gameFont;
  if (!args.FontFile.empty()) {
    int id;
    try {
      id = AddFontFile(args.FontFile);
    } catch (const TFileError& e) {
      return FileError(e.what());
    }
    // A negative id is not looked up but becomes an empty list, so a font that was not accepted
    // and one that names no family end in the same error below.
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
      return FileError("Cannot read the font \"" + args.FontFile + "\"");
    }
    // A font file can hold several families; the first one listed is used.
    font.setFamily(families.first());
  } else {
    // Has to come after app is built, because applicationDirPath needs the application object.
    gameFont = std::make_unique<TGameFont>(
        TGameFont::SearchFolders(QCoreApplication::applicationDirPath()));
  }

  // ExportGif returns no status: a file failure arrives as a TFileError, whose text becomes the
  // error message.
  try {
    TGifExportOptions options;
    options.Scale = args.Scale;
    options.Width = args.Width;
    options.Background = args.Background;
    options.LastDelay = args.Last;
    ExportGif(args.Files[1], script.Frames.ToVector(), font, options, args.Files[0]);
  } catch (const TFileError& e) {
    return FileError(e.what());
  }
  // Reached only when the export did not throw, so the total is not reported for a GIF that
  // failed.
  ReportTotal(script.Frames);
  return ExitOk;
}

}  // namespace gq
