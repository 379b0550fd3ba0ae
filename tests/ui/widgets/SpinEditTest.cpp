/*
 * Checks a number field that lets free text stand while it is being edited, and pins down when its
 * bounds take hold. Value reads the text without changing it and applies only the upper bound,
 * while SetValue, a step or a move to another control rewrites the text within both. Tests of
 * plain values use a bare TSpinEdit; those that need keys or focus use SpinWindow.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"

using namespace gq;

namespace {

// A window with the delay field's bounds and a second control to move the focus to.
struct SpinWindow {
  // Parent of both controls, which it deletes with itself, so the raw pointers below need no
  // delete.
  QWidget Window;
  TSpinEdit* Spin = new TSpinEdit(&Window);
  QLineEdit* Other = new QLineEdit(&Window);

  SpinWindow() {
    auto* layout = new QVBoxLayout(&Window);
    layout->addWidget(Spin);
    layout->addWidget(Other);
    Spin->SetMinValue(20);
    Spin->SetMaxValue(60000);
    Spin->SetValue(20);
    Window.show();
    Window.activateWindow();
    // Focus events need an active window, so this waits for it. ASSERT_TRUE cannot be used in a
    // constructor, hence EXPECT_TRUE.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    Spin->setFocus(Qt::TabFocusReason);
  }

  void Type(const QString& text) {
    // Sends real key presses, which pass the field's key filter; SetText puts text in without it.
    Spin->Editor()->clear();
    QTest::keyClicks(Spin->Editor(), text);
  }
};

}  // namespace

TEST(SpinEdit, ValueIsTheTypedNumberAtMostTheUpperBound) {
  TSpinEdit spin;
  spin.SetMinValue(20);
  spin.SetMaxValue(60000);
  // The lower bound is not applied to a number, so 5 and -3 come back as they are. Numbers too
  // large for an int end at 60000 or at the lowest int instead of wrapping round. Text that is not
  // a whole number gives the lower bound, 20.
  const struct {
    const char* Text;
    int Value;
  } cases[] = {
      {"40", 40},
      {" 75 ", 75},
      {"+75", 75},
      {"-3", -3},
      {"5", 5},
      {"60000", 60000},
      {"60001", 60000},
      {"2147483647", 60000},
      {"2147483648", 60000},
      {"99999999999", 60000},
      {"000000000000000000000000000041", 41},
      {"-2147483648", -2147483647 - 1},
      {"-99999999999", -2147483647 - 1},
      {"", 20},
      {"abc", 20},
      {"12a", 20},
      {"1.5", 20},
      {"-", 20},
      {"+-4", 20},
  };
  for (const auto& c : cases) {
    spin.SetText(QString::fromLatin1(c.Text));
    EXPECT_EQ(spin.Value(), c.Value) << c.Text;
  }
}

TEST(SpinEdit, SetValueHoldsWithinBounds) {
  TSpinEdit spin;
  spin.SetMinValue(20);
  spin.SetMaxValue(60000);
  spin.SetValue(0);
  EXPECT_EQ(spin.Text(), "20");
  spin.SetValue(60001);
  EXPECT_EQ(spin.Text(), "60000");
}

TEST(SpinEdit, EnterReportsTheKeyAndKeepsTheValueAsTyped) {
  SpinWindow w;
  // The typed digit may be reported as well, so only the last key is compared.
  QSignalSpy keys(w.Spin, &TSpinEdit::KeyDown);
  w.Type("5");
  QTest::keyClick(w.Spin->Editor(), Qt::Key_Return);
  ASSERT_FALSE(keys.isEmpty());
  EXPECT_EQ(keys.last().at(0).toInt(), int(Qt::Key_Return));
  EXPECT_EQ(w.Spin->Text(), "5");
  EXPECT_EQ(w.Spin->Value(), 5);
}

TEST(SpinEdit, LeavingTheFieldAppliesTheBounds) {
  const struct {
    const char* Typed;
    const char* Shown;
  } cases[] = {{"5", "20"}, {"70000", "60000"}, {"abc", "20"}, {"", "20"}, {"300", "300"}};
  for (const auto& c : cases) {
    // A new window for each case, so the focus starts in the field again.
    SpinWindow w;
    w.Type(QString::fromLatin1(c.Typed));
    w.Other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.Spin->Text(), c.Shown) << c.Typed;
  }
}

TEST(SpinEdit, OnlyAMoveToAnotherControlIsLeavingTheField) {
  // A popup or a switch to another window leaves the 5 as typed, because the user may come back to
  // finish it.
  const struct {
    Qt::FocusReason Reason;
    const char* Shown;
  } cases[] = {{Qt::TabFocusReason, "20"},   {Qt::BacktabFocusReason, "20"},
               {Qt::MouseFocusReason, "20"}, {Qt::OtherFocusReason, "20"},
               {Qt::PopupFocusReason, "5"},  {Qt::ActiveWindowFocusReason, "5"}};
  for (const auto& c : cases) {
    SpinWindow w;
    w.Type(QStringLiteral("5"));
    // Sent by hand to choose the reason; the focus itself does not move.
    QFocusEvent out(QEvent::FocusOut, c.Reason);
    QApplication::sendEvent(w.Spin->Editor(), &out);
    EXPECT_EQ(w.Spin->Text(), c.Shown) << c.Reason;
  }
}

TEST(SpinEdit, LettersAreNotTyped) {
  SpinWindow w;
  // Keys are filtered one by one, not by place: x and the point are dropped, but a minus passes
  // even after digits.
  w.Type("4x0.-");
  EXPECT_EQ(w.Spin->Text(), "40-");
}

TEST(SpinEdit, ArrowsStepWithinTheBounds) {
  SpinWindow w;
  w.Spin->SetText("abc");  // steps from the lower bound
  w.Spin->Button()->UpButton()->click();
  EXPECT_EQ(w.Spin->Text(), "21");
  // The first step goes from 21 to 20, and the second has to stay there.
  QTest::keyClick(w.Spin->Editor(), Qt::Key_Down);
  QTest::keyClick(w.Spin->Editor(), Qt::Key_Down);
  EXPECT_EQ(w.Spin->Text(), "20");
  w.Spin->SetText("70000");  // typed past the top: a step comes back inside
  QTest::keyClick(w.Spin->Editor(), Qt::Key_Up);
  EXPECT_EQ(w.Spin->Text(), "60000");
  // A plain step would give 6, still below the lower bound, so the result is 20.
  w.Spin->SetText("5");
  w.Spin->Button()->UpButton()->click();
  EXPECT_EQ(w.Spin->Text(), "20");
}
