/*
 * Drives two dialogs through their real widgets and checks what the user would see and what the
 * program keeps. The frame rate box is opened by the main window, which passes it to a fake for
 * prompts; the fake's callback shows the box, lets the test act in it and hands back its result,
 * after which the document's value is read. The About box is built directly, and its timer handler
 * is called by hand so that no test waits for a tick.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "support/Child.h"
#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/dialogs/uAbout.h"
#include "ui/dialogs/uFPS.h"
#include "ui/uMain.h"
#include "ui/widgets/SpinEdit.h"

using namespace gq;

namespace {

struct GameFpsTest : ::testing::Test {
  QTemporaryDir Dir;
  TFakePrompts Prompts;
  // The main window is given a pointer to Prompts and the path of Dir, so both are declared before
  // it and outlive it.
  TfmMain fm{TMainOptions{Dir.path(), {}, &Prompts}};

  // Opens Options > Game FPS; `user` plays the user in the box, which is really shown.
  void OpenGameFps(const std::function<void(TfmFPS&)>& user) {
    Prompts.OnDialog = [&](QDialog& dialog) {
      auto& box = dynamic_cast<TfmFPS&>(dialog);
      // The box is shown with show() instead of exec(), which would have cleared the result;
      // clearing it here keeps an earlier result from passing for this one.
      box.setResult(0);
      box.show();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
      user(box);
      box.hide();
      return box.result();
    };
    fm.mniGameFPSClick();
  }
};

TEST_F(GameFpsTest, ShowsTheValueSelectedAndEnterTakesWhatWasTyped) {
  OpenGameFps([](TfmFPS& box) {
    EXPECT_EQ(box.windowTitle(), "Game FPS");
    EXPECT_EQ(box.size(), QSize(197, 105));
    EXPECT_EQ(Child<TSpinEdit>(box, "speGameFPS")->Text(), "125");
    EXPECT_EQ(Child<TSpinEdit>(box, "speGameFPS")->Editor()->selectedText(), "125");
    // The shown 125 is selected, so the typed digits replace it; with nothing selected they would
    // be added to it.
    QTest::keyClicks(Child<TSpinEdit>(box, "speGameFPS")->Editor(), "250");
    QTest::keyClick(Child<TSpinEdit>(box, "speGameFPS")->Editor(), Qt::Key_Return);
    EXPECT_EQ(box.result(), IDOK);
  });
  EXPECT_EQ(fm.Document().GameFPS(), 250);
}

TEST_F(GameFpsTest, CancelAndTheCloseBoxKeepTheValue) {
  OpenGameFps([](TfmFPS& box) {
    QTest::keyClicks(Child<TSpinEdit>(box, "speGameFPS")->Editor(), "300");
    Child<QPushButton>(box, "Button1")->click();
  });
  EXPECT_EQ(fm.Document().GameFPS(), 125);
  OpenGameFps([](TfmFPS& box) {
    QTest::keyClicks(Child<TSpinEdit>(box, "speGameFPS")->Editor(), "300");
    // QDialog's close event ends in reject(), so this call takes the path of the close box.
    box.reject();
  });
  EXPECT_EQ(fm.Document().GameFPS(), 125);
}

TEST_F(GameFpsTest, OutOfRangeValuesShowAtTheBoundAndOkTakesIt) {
  // The document holds 5000 as given; the limit of 1000 belongs to the box. Cancel therefore
  // leaves 5000, and OK writes back the 1000 on show.
  fm.Document().SetGameFPS(5000);
  OpenGameFps([](TfmFPS& box) {
    EXPECT_EQ(Child<TSpinEdit>(box, "speGameFPS")->Text(), "1000");
    Child<QPushButton>(box, "Button1")->click();
  });
  EXPECT_EQ(fm.Document().GameFPS(), 5000);
  OpenGameFps([](TfmFPS& box) { Child<QPushButton>(box, "Button2")->click(); });
  EXPECT_EQ(fm.Document().GameFPS(), 1000);

  const std::pair<const char*, int> typed[] = {{"", 0}, {"-", 0}, {"4000", 1000}, {"-3", 0}};
  for (const auto& [text, gameFps] : typed) {
    OpenGameFps([&](TfmFPS& box) {
      Child<TSpinEdit>(box, "speGameFPS")->SetText(text);
      QTest::keyClick(Child<TSpinEdit>(box, "speGameFPS")->Editor(), Qt::Key_Enter);
    });
    EXPECT_EQ(fm.Document().GameFPS(), gameFps) << text;
  }
}

// The label of the i-th letter of the title, counted from 0.
QLabel* Letter(const TfmAbout& box, int i) {
  return Child<QLabel>(box, QStringLiteral("lbl%1").arg(i + 1).toLatin1().constData());
}

QColor LetterColor(const TfmAbout& box, int i) {
  return Letter(box, i)->palette().color(QPalette::WindowText);
}

QColor AboutColor(int index) {
  // A TColor has red in its lowest byte, then green, then blue: 0x0000FF is pure red.
  const TColor c = AboutColors[index];
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TEST(About, LettersCycleThroughTheColoursAndRestartOnEveryOpening) {
  for (int opening = 0; opening < 2; ++opening) {
    TfmAbout box;
    box.show();
    EXPECT_EQ(box.windowTitle(), "About...");
    EXPECT_EQ(box.size(), QSize(217, 144));
    EXPECT_TRUE(Child<QTimer>(box, "tmrAnim")->isActive());
    EXPECT_EQ(Child<QTimer>(box, "tmrAnim")->interval(), 300);
    QString title;
    for (int i = 0; i < 12; ++i) {
      title += Letter(box, i)->text();
      EXPECT_EQ(LetterColor(box, i), AboutColor(i % 7)) << i;
    }
    EXPECT_EQ(title, "Glimmerquill");
    EXPECT_EQ(LetterColor(box, 0), QColor(Qt::black));
    EXPECT_EQ(LetterColor(box, 7), QColor(Qt::black));

    box.tmrAnimTimer();
    EXPECT_EQ(LetterColor(box, 0), QColor(Qt::red));
    // Eight more ticks make nine in all, each moving a letter one colour on: letter 0 now has
    // colour 9 % 7 = 2 and letter 11 has 20 % 7 = 6.
    for (int tick = 1; tick < 9; ++tick) box.tmrAnimTimer();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(LetterColor(box, i), AboutColor((i + 9) % 7)) << i;

    Child<QPushButton>(box, "Button1")->click();
    EXPECT_FALSE(Child<QTimer>(box, "tmrAnim")->isActive());
    EXPECT_FALSE(box.isVisible());
  }
}

TEST(About, LettersLieOverTheTitleShiftedByTwoAndOne) {
  TfmAbout box;
  EXPECT_EQ(Letter(box, 0)->pos(), QPoint(28, 17));
  for (int i = 1; i < 12; ++i) EXPECT_GT(Letter(box, i)->x(), Letter(box, i - 1)->x());
  EXPECT_LE(Letter(box, 11)->x(), Child<QLabel>(box, "Label1")->geometry().right() + 2);
  bool versionShown = false;
  bool licenseShown = false;
  for (QLabel* label : box.findChildren<QLabel*>()) {
    versionShown = versionShown || label->text() == "Version: 0.03";
    licenseShown = licenseShown || label->text() == "MIT License";
  }
  EXPECT_TRUE(versionShown);
  EXPECT_TRUE(licenseShown);
}

}  // namespace
