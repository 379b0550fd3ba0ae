/*
 * Runs the GoogleTest cases while a QApplication exists.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "render/NameFont.h"

int main(int argc, char** argv) {
  gq::FindOffscreenFontsInTheSystemFolder();
  // Takes Qt's own options out of argv before GoogleTest parses it.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
