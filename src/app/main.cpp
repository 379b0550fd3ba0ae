#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "model/Constants.h"
#include "platform/System.h"
#include "render/PluginFolders.h"
#include "render/SettingsPlace.h"
#include "ui/settings/Language.h"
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
  QString language;
  {
    QCoreApplication console(argc, argv);
    SetNames();
    gq::UseOwnPluginFolders();
    if (const auto status =
            gq::JudgeCommandLine(gq::platform::CommandLineArguments(argc, argv), file, &language))
      return *status;
  }

  QApplication app(argc, argv);
  gq::UseOwnPluginFolders();
  SetNames();
  QGuiApplication::setDesktopFileName(QStringLiteral("org.glimmerquill.Glimmerquill"));

  // The language is set before the window is made, whose texts are translated as it is built.
  const QString appDir = QCoreApplication::applicationDirPath();
  const QStringList folders = gq::TranslationFolders(appDir);
  const std::vector<gq::TLanguage> shipped = gq::ShippedLanguages(folders);
  if (language.isEmpty()) {
    language = gq::ReadLanguage(gq::SettingsFilePath(appDir), gq::PortableSettingsPath(appDir));
  } else if (gq::ChooseLanguage(language, shipped, {}) != language) {
    std::fprintf(stderr, "glimmerquill: no translation into '%s' is installed\n",
                 qPrintable(language));
  }
  const gq::TTranslation translation(
      gq::ChooseLanguage(language, shipped, QLocale::system().uiLanguages()), folders);

  gq::TfmMain fmMain;
  fmMain.show();
  // Once the window is up, so that the questions of Load have it behind them.
  if (file)
    QTimer::singleShot(0, &fmMain, [&fmMain, path = *file] { fmMain.OpenNativeFile(path); });
  return app.exec();
}
