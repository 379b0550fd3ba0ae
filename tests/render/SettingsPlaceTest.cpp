#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "render/SettingsPlace.h"
#include "ui/TestFiles.h"

using namespace gq;

namespace {

// A program unpacked as a package lays it out, in a folder its user can write (root's case).
TEST(InstalledSettings, StayInTheUsersConfigurationFolderEvenWhenTheProgramsFolderIsWritable) {
  QTemporaryDir root;
  const QString bin = root.filePath(QStringLiteral("usr/bin"));
  ASSERT_TRUE(QDir().mkpath(bin));
  ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("usr/share/glimmerquill"))));
  // Even a file left there by an earlier version is not taken up.
  Spill(QDir(bin).filePath(QStringLiteral("Glimmerquill.ini")), "[Main]\r\nGameFPS=60\r\n");

  // The user's configuration folder, whatever this test program is called: Windows' roaming
  // application data, else the XDG rules' folder.
#ifdef _WIN32
  const QString config = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
  const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
  const QString config = xdg.startsWith('/') ? QString::fromUtf8(xdg)
                                             : QDir::home().filePath(QStringLiteral(".config"));
#endif
  const QString path = SettingsFilePath(bin);
  EXPECT_EQ(path, QDir(config).filePath(QStringLiteral("Glimmerquill/Glimmerquill.ini")));
  EXPECT_FALSE(path.startsWith(root.path()));
}

}  // namespace
