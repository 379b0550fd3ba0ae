#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "model/Constants.h"
#include "platform/System.h"
#include "render/PluginFolders.h"
#include "ui/uMain.h"

namespace {

void SetNames() {
  // No display name: Qt would append it to every caption, and the captions are given exactly.
  QCoreApplication::setApplicationName(QString::fromLatin1(gq::ProductName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(gq::ProductVersion));
}

}  // namespace

int main(int argc, char* argv[]) {
  gq::platform::RestrictLibrarySearch();
  // The whole command line is judged before any display is opened, so that help, the version and
  // usage errors work on a console with none.
  std::optional<std::string> file;
  {
    QCoreApplication console(argc, argv);
    SetNames();
    gq::UseOwnPluginFolders();
    if (const auto status =
            gq::JudgeCommandLine(gq::platform::CommandLineArguments(argc, argv), file))
      return *status;
  }

  QApplication app(argc, argv);
  gq::UseOwnPluginFolders();
  SetNames();
  QGuiApplication::setDesktopFileName(QStringLiteral("org.glimmerquill.Glimmerquill"));

  gq::TfmMain fmMain;
  fmMain.show();
  // Once the window is up, so that the questions of Load have it behind them.
  if (file)
    QTimer::singleShot(0, &fmMain, [&fmMain, path = *file] { fmMain.OpenNativeFile(path); });
  return app.exec();
}
