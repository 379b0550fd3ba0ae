#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

namespace gq {

namespace {

constexpr int ExitUsage = 2;

struct TQtOption {
  const char* Name;
  const char* ValueName;  // nullptr for a switch
  const char* Description;
};

// The options that QGuiApplication, QApplication and the X11 platform take for themselves once
// they start. They are known here so that the rest can be judged with no display.
constexpr TQtOption QtOptions[] = {
    {"platform", "platformName[:options]", "The platform plugin to use."},
    {"platformpluginpath", "path", "A folder to load platform plugins from."},
    {"platformtheme", "platformTheme", "The platform theme to use."},
    {"plugin", "plugin", "An extra plugin to load, such as an input device's."},
    {"qwindowgeometry", "geometry", "The geometry of the main window."},
    {"qwindowicon", "icon", "The icon of the main window."},
    {"qwindowtitle", "title", "The title of the main window."},
    {"session", "session", "The session to restore."},
    {"style", "style", "The widget style."},
    {"stylesheet", "stylesheet", "A file of style sheet rules for the widgets."},
    {"reverse", nullptr, "Lays the window out from right to left."},
    {"widgetcount", nullptr, "Reports at the end the widgets that were left undestroyed."},
    {"display", "hostname:screen_number", "The X server to use (X11)."},
    {"geometry", "geometry", "The same as --qwindowgeometry (X11)."},
    {"title", "title", "The same as --qwindowtitle (X11)."},
    {"icon", "icon", "The same as --qwindowicon (X11)."},
};

// `withQtOptions` shows Qt's own options in the help; they are known either way. The help is
// English, as the command-line program's is: it answers before any window or translation starts.
void Describe(QCommandLineParser& parser, bool withQtOptions) {
  // Qt's options are single words after one dash ("-platform"), not runs of letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("Builds animated, colour-coded player names and saves them as config "
                     "scripts."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({QStringLiteral("language"),
                    QStringLiteral("The language of the window, such as en, ru or de; by default "
                                   "the one chosen in Options > Language, else the system's."),
                    QStringLiteral("code")});
  for (const TQtOption& o : QtOptions) {
    QCommandLineOption option(QString::fromLatin1(o.Name), QString::fromLatin1(o.Description));
    if (o.ValueName) option.setValueName(QString::fromLatin1(o.ValueName));
    if (!withQtOptions) option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("A .cfg script to load at start, as File > Load "
                                              "would."),
                               QStringLiteral("[file]"));
}

void Report(const QByteArray& message) {
  std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName().toLower()),
               message.constData());
}

}  // namespace

std::optional<int> JudgeCommandLine(const std::vector<std::string>& given,
                                    std::optional<std::string>& file, QString* language) {
  // Latin-1 turns every byte into one character and back, so a file name that is not valid in
  // the system's encoding reaches the open call unchanged; the options are all ASCII.
  QStringList arguments;
  for (const std::string& argument : given)
    arguments << QString::fromLatin1(argument.data(), static_cast<qsizetype>(argument.size()));

  QCommandLineParser parser;
  Describe(parser, false);
  if (!parser.parse(arguments)) {
    Report(parser.errorText().toLatin1());
    return ExitUsage;
  }
  if (parser.isSet(QStringLiteral("help-all"))) {
    QCommandLineParser all;
    Describe(all, true);
    std::fputs(qPrintable(all.helpText()), stdout);
    return 0;
  }
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();

  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    Report("only one file can be opened at a time");
    return ExitUsage;
  }
  if (!files.isEmpty()) file = files.front().toLatin1().toStdString();
  if (language) *language = parser.value(QStringLiteral("language"));
  return std::nullopt;
}

}  // namespace gq
