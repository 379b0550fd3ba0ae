/*
 * Checks how settings, recent files, game folders and effect presets are kept in ini files, by
 * running the real writers on temporary folders and comparing the bytes on disk. Spill puts raw
 * content in place and Slurp reads it back, so the expected text does not rest on the classes
 * under test. SettingsFileTest works on a single file, while SettingsPlaceTest has two folders, to
 * check which file is chosen and how a new one starts from another. Where permissions matter, the
 * files are set up first, then handed over with GiveToUser, and only then used inside AsUser,
 * because root would pass the permission checks.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "model/effects/EffectPresets.h"
#include "render/PathText.h"
#include "support/AsUser.h"
#include "ui/TestFiles.h"
#include "ui/settings/GameFolders.h"
#include "ui/settings/RecentFiles.h"
#include "ui/settings/Settings.h"

using namespace gq;

namespace {

struct SettingsFileTest : ::testing::Test {
  QTemporaryDir Dir;
  // Built from Dir, so it must stay declared after it. Nothing creates the file here: a test that
  // needs content has to spill it first.
  QString Path = Dir.filePath(QStringLiteral("Glimmerquill.ini"));
};

TEST_F(SettingsFileTest, FirstStartHasTheDefaultsAndCloseWritesTheKeysInOrder) {
  TSettingsFile file(Path);
  const TSettings settings = file.Read();
  EXPECT_EQ(settings.GameFPS, 125);
  EXPECT_TRUE(settings.Loop);
  EXPECT_TRUE(settings.LoadPath.isEmpty());
  EXPECT_TRUE(settings.SavePath.isEmpty());
  EXPECT_TRUE(settings.ExportPath.isEmpty());
  EXPECT_EQ(settings.ExportScale, 2);
  EXPECT_TRUE(settings.ExportFitWidth);

  // The values follow the field order, from GameFPS to ExportScale. ExportFitWidth is left out and
  // keeps its default, which is why the file says ExportWidth=fit.
  ASSERT_TRUE(file.Write(
      {250, false, QStringLiteral("/a/"), QStringLiteral("/b c/"), QStringLiteral("/g/"), 3}));
  EXPECT_EQ(Slurp(Path),
            "[Main]\nGameFPS=250\nLoop=0\nLoadPath=/a/\nSavePath=/b c/\nExportPath=/g/\n"
            "ExportScale=3\nExportWidth=fit\nExportBackground=grey\nExportLastFrame=1000\n");
}

TEST_F(SettingsFileTest, ValuesThatAreNotNumbersOrOutOfBoundsFallBackToTheDefaults) {
  // GameFPS is accepted from 0 to 1000 inclusive, in decimal or as 0x hex: 0x40 gives 64 and 0x3E8
  // gives 1000. A value outside is not clamped: 1001 and -5 both give the default 125. Loop takes
  // only 0 or 1, so 2, -1 and x leave it true, as does a missing key.
  const std::tuple<const char*, int, bool> cases[] = {
      {"GameFPS=abc\nLoop=x", 125, true},
      {"GameFPS=0x40\nLoop=0", 64, false},
      {"GameFPS=-5\nLoop=2", 125, true},
      {"GameFPS=5000\nLoop=-1", 125, true},
      {"GameFPS=-2147483648", 125, true},
      {"GameFPS=1001", 125, true},
      {"GameFPS=0", 0, true},
      {"GameFPS=1000", 1000, true},
      {"GameFPS=0x3E8", 1000, true},
  };
  for (const auto& [keys, gameFps, loop] : cases) {
    Spill(Path, QByteArray("[Main]\n") + keys + "\n");
    const TSettings settings = TSettingsFile(Path).Read();
    EXPECT_EQ(settings.GameFPS, gameFps) << keys;
    EXPECT_EQ(settings.Loop, loop) << keys;
  }
}

TEST_F(SettingsFileTest, PathsAreReadUpTo2047Characters) {
  // An overlong path is cut to its first 2047 characters rather than dropped, and the key after it
  // must still be read. The two escaped bytes in SavePath are the UTF-8 form of one accented
  // letter.
  const QByteArray longPath(3000, 'p');
  Spill(Path, "[Main]\nLoadPath=" + longPath + "\nSavePath=/s\xc3\xa9/\n");
  const TSettings settings = TSettingsFile(Path).Read();
  EXPECT_EQ(settings.LoadPath, QString(2047, QLatin1Char('p')));
  EXPECT_EQ(settings.SavePath, QStringLiteral("/s\u00e9/"));
}

TEST_F(SettingsFileTest, WritingKeepsForeignContentAndWhatOthersWroteMeanwhile) {
  Spill(Path, "; settings\r\n[Main]\r\nLoop=0\r\nTheme=dark\r\n\r\n[Other]\r\nx=1\r\n");
  TSettingsFile file(Path);
  file.Read();
  // Theme changes on disk after Read, so a Write that reused what Read saw would bring back dark.
  // The expected text has light.
  Spill(Path, "; settings\r\n[Main]\r\nLoop=0\r\nTheme=light\r\n\r\n[Other]\r\nx=1\r\n");
  ASSERT_TRUE(file.Write({125, true, {}, {}, {}, 1}));
  // Loop is changed in its own line, while missing keys go to the end of [Main], before the blank
  // line that parts it from [Other]. The new lines take the CRLF endings of the file.
  EXPECT_EQ(
      Slurp(Path),
      "; settings\r\n[Main]\r\nLoop=1\r\nTheme=light\r\nGameFPS=125\r\nLoadPath=\r\n"
      "SavePath=\r\nExportPath=\r\nExportScale=1\r\nExportWidth=fit\r\nExportBackground=grey\r\n"
      "ExportLastFrame=1000\r\n\r\n[Other]\r\nx=1\r\n");
}

TEST_F(SettingsFileTest, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
  // A folder in the file's place: neither root nor anyone else can write it as a file.
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("Glimmerquill.ini")));
  TSettingsFile file(Path);
  // Reading a folder as if it were a file gives the defaults, as a missing file does.
  EXPECT_EQ(file.Read().GameFPS, 125);
  EXPECT_FALSE(file.Write({64, true, {}, {}, {}, 1}));
  EXPECT_TRUE(QFileInfo(Path).isDir());
}

// A settings or presets file that is there but cannot be read (another user's, say) is never
// written over with what the program would add to it; every writer says it did not write.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  const QByteArray mine = "[Main]\nTheme=dark\n[RecentFiles]\nFile1=/a.cfg\n";
  const QString presets = Dir.filePath(QStringLiteral("presets.ini"));
  for (const QString& path : {Path, presets}) {
    Spill(path, mine);
    // Write permission without read permission is the dangerous case: a writer that took a failed
    // read for an empty file could still open it and wipe the content.
    QFile::setPermissions(path, QFile::WriteOwner);
  }
  GiveToUser(Dir.path().toStdString());
  // Gathers the names of the writers that claim success, so a failure shows which of them wrote.
  const std::string written = AsUser([&] {
    std::string wrote;
    if (TSettingsFile(Path).Write({64, true, {}, {}, {}, 1})) wrote += "settings ";
    if (TRecentFiles(Path).Add(QStringLiteral("/b.cfg"))) wrote += "recent files ";
    if (TGameFolders(Path).Remember("/x/", "names")) wrote += "game folders ";
    if (SavePreset(PathToBytes(presets), {"Mine", {}})) wrote += "preset ";
    return wrote.empty() ? std::string("nothing") : wrote;
  });
  EXPECT_EQ(written, "nothing");
  EXPECT_EQ(Slurp(Path), mine);
  EXPECT_EQ(Slurp(presets), mine);
}

// On a fresh account none of the folders of the settings file may be there yet.
TEST_F(SettingsFileTest, EveryWriterMakesAllTheMissingFoldersOfItsFile) {
  // Each writer gets a branch of its own (a/b/c, d/e, f/g, h/i), so none can profit from folders
  // an earlier one made.
  const QString deep = Dir.filePath(QStringLiteral("a/b/c/Glimmerquill.ini"));
  EXPECT_TRUE(TSettingsFile(deep).Write({64, true, {}, {}, {}, 1}));
  EXPECT_TRUE(Slurp(deep).contains("GameFPS=64"));
  const QString recent = Dir.filePath(QStringLiteral("d/e/Glimmerquill.ini"));
  EXPECT_TRUE(TRecentFiles(recent).Add(QStringLiteral("/b.cfg")));
  EXPECT_TRUE(Slurp(recent).contains("File1=/b.cfg"));
  const QString folders = Dir.filePath(QStringLiteral("f/g/Glimmerquill.ini"));
  EXPECT_TRUE(TGameFolders(folders).Remember("/x/", "names"));
  EXPECT_TRUE(Slurp(folders).contains("Place1=names"));
  const QString presets = Dir.filePath(QStringLiteral("h/i/presets.ini"));
  EXPECT_TRUE(SavePreset(PathToBytes(presets), {"Mine", {}}));
  EXPECT_TRUE(Slurp(presets).contains("[Mine]"));
}

// One script reached by two spellings of its path is one recent file, listed where it was used
// last.
TEST_F(SettingsFileTest, AScriptByAnotherSpellingOfItsPathIsListedOnce) {
  // The folder has to exist for the spelling sub/../a.cfg below to lead to the script.
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("sub")));
  const QString script = Dir.filePath(QStringLiteral("a.cfg"));
  Spill(script, "name a\r\n");
  ASSERT_TRUE(QFile::link(script, Dir.filePath(QStringLiteral("link.cfg"))));
  // The list goes from a.cfg, to other and a.cfg, to the sub spelling and other, to link.cfg and
  // other. A repeated script moves to the front under its latest spelling. The file other.cfg is
  // never created, yet it is listed.
  TRecentFiles recent(Path);
  recent.Add(script);
  recent.Add(Dir.filePath(QStringLiteral("other.cfg")));
  recent.Add(Dir.filePath(QStringLiteral("sub/../a.cfg")));
  recent.Add(Dir.filePath(QStringLiteral("link.cfg")));
  EXPECT_EQ(recent.Files(), (QStringList{Dir.filePath(QStringLiteral("link.cfg")),
                                         Dir.filePath(QStringLiteral("other.cfg"))}));
  // A second object sees only what is on disk, which shows that Add saves the list by itself.
  TRecentFiles again(Path);
  again.Read();
  EXPECT_EQ(again.Files(), recent.Files());
}

TEST_F(SettingsFileTest, ThePortableFileIsUsedWhenItsFolderIsWritable) {
  EXPECT_EQ(SettingsFilePath(Dir.path()), Path);
  // Folders cannot be made under /proc, even by root, so the choice must fall on another place.
  // Only the file name is checked there, not the folder.
  const QString elsewhere = SettingsFilePath(QStringLiteral("/proc/no-such-folder"));
  EXPECT_NE(elsewhere, QStringLiteral("/proc/no-such-folder/Glimmerquill.ini"));
  EXPECT_TRUE(elsewhere.endsWith(QStringLiteral("/Glimmerquill.ini")));
}

}  // namespace

namespace {

struct SettingsPlaceTest : ::testing::Test {
  QTemporaryDir AppDir, ConfigDir;
  QString Portable = AppDir.filePath(QStringLiteral("Glimmerquill.ini"));
  // The folder sub does not exist yet, so the first Write has to make it.
  QString Config = ConfigDir.filePath(QStringLiteral("sub/Glimmerquill.ini"));
};

TEST_F(SettingsPlaceTest, ANewFileInTheConfigurationFolderStartsFromTheOneBesideTheProgram) {
  // The byte order mark, the CRLF endings and the unknown Theme key are there to show that they
  // are carried into the new file.
  const QByteArray shipped =
      "\xEF\xBB\xBF[Main]\r\nGameFPS=64\r\nLoop=0\r\nLoadPath=/maps\r\nTheme=dark\r\n";
  Spill(Portable, shipped);
  // The first path is the one written; the second is only read, and only while the first does not
  // exist.
  TSettingsFile first(Config, Portable);
  const TSettings read = first.Read();
  EXPECT_EQ(read.GameFPS, 64);
  EXPECT_FALSE(read.Loop);
  EXPECT_EQ(read.LoadPath, "/maps");
  ASSERT_TRUE(first.Write({70, false, "/maps", "/out"}));
  EXPECT_EQ(Slurp(Config),
            "\xEF\xBB\xBF[Main]\r\nGameFPS=70\r\nLoop=0\r\nLoadPath=/maps\r\nTheme=dark\r\n"
            "SavePath=/out\r\nExportPath=\r\nExportScale=2\r\nExportWidth=fit\r\n"
            "ExportBackground=grey\r\nExportLastFrame=1000\r\n");
  EXPECT_EQ(Slurp(Portable), shipped);

  // Once the configuration folder has its file, that file is the settings.
  Spill(Portable, "[Main]\nGameFPS=1\n");
  EXPECT_EQ(TSettingsFile(Config, Portable).Read().GameFPS, 70);
  // With no file beside the program either, the defaults.
  QFile::remove(Portable);
  EXPECT_EQ(TSettingsFile(ConfigDir.filePath("none.ini"), Portable).Read().GameFPS, 125);
}

TEST_F(SettingsPlaceTest, AReadOnlyFileBesideTheProgramSendsTheSettingsToTheConfigurationFolder) {
  Spill(Portable, "[Main]\nGameFPS=64\n");
  EXPECT_EQ(SettingsFilePath(AppDir.path()), Portable);
  // Only the file loses its write permission, so a check of the folder alone would still pick
  // Portable.
  QFile::setPermissions(Portable, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  GiveToUser(AppDir.path().toStdString());
  const std::string chosen = AsUser([&] { return SettingsFilePath(AppDir.path()).toStdString(); });
  // An empty result would also differ from Portable, so it is ruled out first.
  EXPECT_FALSE(chosen.empty());
  EXPECT_NE(chosen, Portable.toStdString());
}

}  // namespace
