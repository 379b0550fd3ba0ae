/*
 * Drives the delay and duration dialogs by keyboard and clicks and checks what they return. A
 * dialog closes with a result code: in the delay dialog 4096 plus the row that was applied, in the
 * duration dialog 1 for OK, and 2 in both for cancelling. The same dialog object is opened several
 * times within a test, because the delay dialog remembers the row used last. The last test
 * compares fonts and measures that labels and buttons fit their texts.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "support/Child.h"
#include "ui/WindowFont.h"
#include "ui/dialogs/uDelay.h"
#include "ui/dialogs/uDuration.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"

using namespace gq;

namespace {

TSpinEdit* Spin(const QDialog& dialog, const char* name) { return Child<TSpinEdit>(dialog, name); }
QLineEdit* Edit(const QDialog& dialog, const char* name) { return Child<QLineEdit>(dialog, name); }
QPushButton* Button(const QDialog& dialog, const char* name) {
  return Child<QPushButton>(dialog, name);
}

void Open(QDialog& dialog) {
  dialog.show();
  dialog.activateWindow();
  // Focus and key handling need an active window, so wait for it. A failed ASSERT leaves this
  // helper and not the test that called it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

}  // namespace

TEST(DelayDialog, EnterInEachRowsInputAppliesThatRow) {
  TfmDelay dialog(20, 60000, 40);
  // The order matters: an input's index is added to 4096 to get the expected result, so edMultiply
  // at index 2 stands for 4098.
  QWidget* inputs[] = {Spin(dialog, "spePlus")->Editor(), Spin(dialog, "speMinus")->Editor(),
                       Edit(dialog, "edMultiply"), Edit(dialog, "edDivide"),
                       Spin(dialog, "speEqual")->Editor()};
  for (int row = 0; row < 5; ++row) {
    Open(dialog);
    // Given as a Tab focus because a QLineEdit selects its whole text when reached that way.
    inputs[row]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(inputs[row], Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 4096 + row);
    // The next opening starts on the row used last, its text selected.
    Open(dialog);
    EXPECT_EQ(QApplication::focusWidget(), inputs[row]);
    EXPECT_TRUE(static_cast<QLineEdit*>(inputs[row])->hasSelectedText());
    // Closes the dialog with the cancel code, so the next row starts from a hidden dialog again.
    dialog.done(2);
  }
}

TEST(DelayDialog, FieldsStartFromTheDelayFieldAndAmountsAreReadAsTyped) {
  TfmDelay dialog(20, 60000, 40);
  EXPECT_EQ(Spin(dialog, "spePlus")->Text(), "40");
  // The first constructor argument is the least value of this field, while the third, 40, is what
  // the plus field starts with.
  EXPECT_EQ(Spin(dialog, "speEqual")->MinValue(), 20);
  EXPECT_EQ(Edit(dialog, "edMultiply")->text(), "1");
  QWidget* plus = Spin(dialog, "spePlus")->Editor();
  Open(dialog);
  EXPECT_EQ(QApplication::focusWidget(), plus);  // first opening: plus
  QTest::keyClicks(plus, "5");                   // replaces the selected text
  QTest::keyClick(plus, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), 4096);
  // An amount to add may be below the least delay: 5 is returned as typed and not raised to 20.
  EXPECT_EQ(dialog.Inputs().Plus, 5);
}

TEST(DelayDialog, FactorFieldsFilterKeysAndNormaliseOnLeaving) {
  TfmDelay dialog(20, 60000, 40);
  Open(dialog);
  QLineEdit* ed = Edit(dialog, "edMultiply");
  ed->setFocus(Qt::TabFocusReason);
  ed->clear();
  // A typed point turns into a comma, the decimal sign these fields use.
  QTest::keyClicks(ed, "1.5");
  EXPECT_EQ(ed->text(), "1,5");
  QTest::keyClicks(ed, "ab");
  QTest::keyClick(ed, Qt::Key_Backspace);
  EXPECT_EQ(ed->text(), "1,5");
  ed->clear();
  Button(dialog, "btnCancel")->setFocus(Qt::TabFocusReason);  // leaving an empty field puts 1 back
  EXPECT_EQ(ed->text(), "1");
  // setText does not pass through the key handling, so an out-of-range number can be put in. It
  // stays until the field is left, when 250 is cut to 100.
  ed->setText("250");
  ed->setFocus(Qt::TabFocusReason);
  Edit(dialog, "edDivide")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(ed->text(), "100");
  Edit(dialog, "edDivide")->setText("99,95");
  // The button keeps to the same upper bound: a step up from 99,95 ends at 100.
  Child<TSpinButton>(dialog, "spbDivide")->UpButton()->click();
  EXPECT_EQ(Edit(dialog, "edDivide")->text(), "100");
  ed->setText("0,04");  // Enter validates the field as leaving does, then applies
  ed->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ed, Qt::Key_Return);
  // 0,04 is raised to the least factor, 0,1, and Inputs() then gives it as the number 0.1 despite
  // the comma.
  EXPECT_EQ(ed->text(), "0,1");
  EXPECT_EQ(dialog.result(), 4098);
  EXPECT_DOUBLE_EQ(dialog.Inputs().Multiply, 0.1);
}

TEST(DelayDialog, EscapeCancelsFromEveryInputAsDoCancelAndTheCloseBox) {
  TfmDelay dialog(20, 60000, 40);
  // The last entry is a button, so Escape is tested outside the text fields too.
  QWidget* inputs[] = {Spin(dialog, "spePlus")->Editor(),  Spin(dialog, "speMinus")->Editor(),
                       Edit(dialog, "edMultiply"),         Edit(dialog, "edDivide"),
                       Spin(dialog, "speEqual")->Editor(), Button(dialog, "btnEqual")};
  for (QWidget* input : inputs) {
    Open(dialog);
    input->setFocus(Qt::TabFocusReason);
    QTest::keyClick(input, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible()) << input->metaObject()->className();
    EXPECT_EQ(dialog.result(), 2);
  }
  Open(dialog);
  // The window's close box takes this path, and has to give the same code as Escape and the Cancel
  // button.
  dialog.close();
  EXPECT_EQ(dialog.result(), 2);
  Open(dialog);
  Button(dialog, "btnCancel")->click();
  EXPECT_EQ(dialog.result(), 2);
}

TEST(DelayDialog, DeleteWorksInTheFactorFields) {
  TfmDelay dialog(20, 60000, 40);
  Open(dialog);
  // As the X11 platform delivers it: the key with the text 0x7F.
  const auto del = [](QWidget* w) {
    // Sent with its text spelled out, because a field that filters typed characters could take
    // 0x7F for an unwanted one and swallow the key.
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier);
  };
  for (QLineEdit* ed : {Edit(dialog, "edMultiply"), Edit(dialog, "edDivide")}) {
    ed->setFocus(Qt::TabFocusReason);
    ed->setText("12,5");
    // With the cursor after the "1", Delete removes the "2" and leaves 1,5. With everything
    // selected it empties the field, which stays empty while it has the focus.
    ed->setCursorPosition(1);
    del(ed);
    EXPECT_EQ(ed->text(), "1,5");
    ed->selectAll();
    del(ed);
    EXPECT_EQ(ed->text(), "");
  }
}

TEST(DurationDialog, EnterGivesOkAndCancellingGivesTwo) {
  TfmDuration dialog;
  dialog.SetField(60, 60000, 120);
  QWidget* input = Spin(dialog, "speDuration")->Editor();
  Open(dialog);
  EXPECT_EQ(QApplication::focusWidget(), input);
  // Replaces the 120 set above, so the field's text must be selected when the dialog opens.
  QTest::keyClicks(input, "100");
  QTest::keyClick(input, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(dialog.Duration(), 100);
  Open(dialog);
  QTest::keyClick(input, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), 2);
  Open(dialog);
  dialog.close();
  EXPECT_EQ(dialog.result(), 2);
}

TEST(DelayDialogs, UseTheWindowFontAndShowTheirTextsWhole) {
  TfmDelay delay(20, 60000, 40);
  TfmDuration duration;
  const QFont windowFont = WindowFont();
  // The casts give both pointers one type, which the braced list needs.
  for (QDialog* dialog : {static_cast<QDialog*>(&delay), static_cast<QDialog*>(&duration)}) {
    const QString caption = dialog->windowTitle();
    EXPECT_EQ(dialog->font().families(), windowFont.families()) << caption.toStdString();
    EXPECT_EQ(dialog->font().pixelSize(), windowFont.pixelSize()) << caption.toStdString();
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      const std::string text = label->text().toStdString();
      // The label's text must fit the area left inside its margins, or it would be cut off.
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                label->contentsRect().width())
          << text;
      // QRect::right() is the last column inside the rectangle, so the widest position allowed is
      // width() - 1.
      EXPECT_LE(label->geometry().right(), dialog->width() - 1) << text;
    }
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
      // Keeps more than 4 pixels of the button's width free beyond the text, leaving room for its
      // frame.
      EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 4)
          << button->text().toStdString();
      EXPECT_LE(button->geometry().right(), dialog->width() - 1);
    }
  }
}
