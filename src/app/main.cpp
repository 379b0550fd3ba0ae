#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "model/Constants.h"
#include "ui/uMain.h"

namespace {

void SetNames() {
  // No display name: Qt would append it to every caption, and the captions are given exactly.
  QCoreApplication::setApplicationName(QString::fromLatin1(gq::ProductName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(gq::ProductVersion));
}

void Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Builds animated, colour-coded player names and saves them as config "
                     "scripts."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("A .cfg script to load at start, as File > Load "
                                              "would."),
                               QStringLiteral("[file]"));
}

}  // namespace

int main(int argc, char* argv[]) {
  // --help and --version are answered before any display is opened, so they work on a console
  // with none. Qt's own options (-platform, -display) are only known once the window system is
  // up, so errors are left to the second reading below.
  {
    QCoreApplication console(argc, argv);
    SetNames();
    QCommandLineParser parser;
    Describe(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  }

  QApplication app(argc, argv);
  SetNames();
  QGuiApplication::setDesktopFileName(QStringLiteral("org.glimmerquill.Glimmerquill"));
  QCommandLineParser parser;
  Describe(parser);
  parser.process(app);
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fprintf(stderr, "%s: only one file can be opened at a time\n",
                 qPrintable(QCoreApplication::applicationName().toLower()));
    return 2;
  }

  gq::TfmMain fmMain;
  fmMain.show();
  // Once the window is up, so that the questions of Load have it behind them.
  if (!files.isEmpty())
    QTimer::singleShot(0, &fmMain, [&fmMain, file = files.front()] { fmMain.OpenFile(file); });
  return app.exec();
}
