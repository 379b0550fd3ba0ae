/*
 * Checks which ZID.TTF a TGameFont takes from an ordered list of folders, and that Qt knows the
 * font only while the object lives. The loading tests use temporary folders and skip where AnyFont
 * is absent; the last compares paths alone.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "render/GameFont.h"

using namespace gq;

namespace {

// Any TrueType file stands in for the game font here.
const QString AnyFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");

TEST(GameFont, IsRegisteredFromTheFirstFolderThatHoldsItAndRemovedAtTheEnd) {
  QTemporaryDir appDir, dataDir;
  {
    // Both folders are still empty, and no font is needed yet, so this runs ahead of the skip.
    const TGameFont missing({appDir.path(), dataDir.path()});
    EXPECT_FALSE(missing.Loaded());
  }
  if (!QFile::exists(AnyFont)) GTEST_SKIP() << "no font file to stand in";
  ASSERT_TRUE(QFile::copy(AnyFont, QDir(dataDir.path()).filePath("ZID.TTF")));
  // Outlives the block, so the id can be looked up again once the font is destroyed.
  int id = -1;
  {
    const TGameFont font({appDir.path(), dataDir.path()});
    ASSERT_TRUE(font.Loaded());
    id = font.Id();
    EXPECT_FALSE(QFontDatabase::applicationFontFamilies(id).isEmpty());
  }
  EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).isEmpty());
}

#ifndef _WIN32
// A FIFO in the font's place has nothing to give; the program must not wait on it to start.
TEST(GameFont, AFileThatIsNoRegularFileIsPassedOver) {
  if (!QFile::exists(AnyFont)) GTEST_SKIP() << "no font file to stand in";
  QTemporaryDir appDir, dataDir;
  ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(appDir.path()).filePath("ZID.TTF")).constData(), 0600),
            0);
  // The real font is in the second folder, so loading succeeds only by going on past the FIFO.
  ASSERT_TRUE(QFile::copy(AnyFont, QDir(dataDir.path()).filePath("ZID.TTF")));
  const TGameFont font({appDir.path(), dataDir.path()});
  EXPECT_TRUE(font.Loaded());
}
#endif

}  // namespace

namespace {

TEST(GameFont, AnInstalledProgramLooksInTheDataFolderOfItsOwnInstallWhereverItIsUnpacked) {
  const QStringList folders = TGameFont::SearchFolders(QStringLiteral("/scratch/root/usr/bin/"));
  // Guards the indexing below; more folders may follow these two.
  ASSERT_GE(folders.size(), 2);
  EXPECT_EQ(folders[0], "/scratch/root/usr/bin/");
  EXPECT_EQ(folders[1], "/scratch/root/usr/share/glimmerquill");
}

}  // namespace
