/*
 * Runs the name editor inside a real window and sends it Qt key, mouse, clipboard, input method
 * and focus events. EditorWindow builds the window, wires the Add button and installs the
 * application-wide event filter, through which keys pass before they reach a widget; tests act on
 * the focused widget and then read the editor's text, caret and selection. PickerFixture adds the
 * symbol picker, whose chosen bytes are typed into the same editor. Positions count from 1, a
 * colour mark takes one position, and a selection's end is the position after its last byte.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "render/NameFont.h"
#include "ui/dialogs/uSymbol.h"
#include "ui/editor/AppMessage.h"
#include "ui/editor/ColorPanel.h"
#include "ui/editor/EditPanel.h"

namespace gq {
namespace {

// Bytes 0 to 9 are colour marks and come out as "{n}"; the rest are copied, so the bytes a, 3, b
// read "a{3}b". The loop variable is unsigned because a signed char from 0x80 up would be negative
// and pass for a mark.
std::string Marks(std::string s) {
  std::string out;
  for (unsigned char b : s)
    out += b <= 9 ? std::string("{") + char('0' + b) + "}" : std::string(1, char(b));
  return out;
}

// The window's activation reaches QApplication a moment after the platform reports it.
bool WaitActive(QWidget* window) {
  // Waits at most 200 times 5 ms, about a second, and then reports what holds, so a window that is
  // never activated gives false instead of a hang.
  for (int i = 0; i < 200 && QApplication::activeWindow() != window; ++i) QTest::qWait(5);
  return QApplication::activeWindow() == window;
}

// The editor's part of the main window: panels, editor, Add, and other controls to move to.
struct EditorWindow {
  // The controls below are made with new and owned by Window, which deletes them. Window comes
  // first because their initialisers use it, and Hook comes after Edit because it is built from
  // it.
  QWidget Window;
  std::array<TColorPanel*, 10> Panels = CreateColorPanels(&Window);
  TEditPanel* Edit = new TEditPanel(&Window);
  QPushButton* Add = new QPushButton(QStringLiteral("Add"), &Window);
  QSpinBox* Spin = new QSpinBox(&Window);
  QLineEdit* Other = new QLineEdit(&Window);
  TAppMessage Hook{Edit};
  int Adds = 0;

  EditorWindow() {
    Window.resize(412, 120);
    Edit->setGeometry(6, 32, 273, 21);
    Spin->setGeometry(310, 30, 57, 22);
    Add->setGeometry(370, 32, 34, 20);
    Other->setGeometry(6, 70, 200, 22);
    // Add starts disabled to match the empty editor. From then on the EnableAddRequested handler
    // sets it from the length of the text, in which colour marks do not count.
    Add->setEnabled(false);
    Edit->SetColorPanels(Panels);
    Edit->SetAddButton(Add);
    QObject::connect(Edit, &TEditPanel::EnableAddRequested,
                     [this] { Add->setEnabled(Edit->Editor().LengthEdit(1) > 0); });
    // Stands in for adding a frame: it counts the click and then selects the editor's text, which
    // the next typed character would replace.
    QObject::connect(Add, &QPushButton::clicked, [this] {
      ++Adds;
      Edit->Editor().SelectAllAfterAdd();
    });
    qApp->installEventFilter(&Hook);
    Window.show();
    // QApplication::focusWidget() is null while no window of the application is active, and Key
    // and Type send to that widget, so activation has to be complete before the focus is set.
    Window.activateWindow();
    EXPECT_TRUE(WaitActive(&Window));
    Edit->setFocus(Qt::TabFocusReason);
  }
  // A destructor's body runs before the members are destroyed, so the filter is off the
  // application before Hook and the window go.
  ~EditorWindow() { qApp->removeEventFilter(&Hook); }

  TNameEditor& Ed() { return Edit->Editor(); }
  std::string Text() { return Marks(Ed().EditText()); }
  QWidget* Focus() { return QApplication::focusWidget(); }
  // Sends the key to whatever control has the focus, not to the editor as such; a test that means
  // the editor must see to the focus first.
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(Focus(), key, mods);
  }
  void Type(const char* text) { QTest::keyClicks(Focus(), QString::fromLatin1(text)); }
  // Pressed() counts as 0 or 1 here. Tests expect a sum of 1, which shows that pressing one panel
  // released the one before it.
  int PressedPanels() {
    int n = 0;
    for (auto* p : Panels) n += p->Pressed();
    return n;
  }
};

TEST(EditPanel, KeysReachTheEditorThroughTheApplication) {
  EditorWindow w;
  // The caret and the digit join into one mark, so the text has four positions, a, b, mark, c, and
  // the caret ends at 5.
  w.Type("ab^3c");
  EXPECT_EQ(w.Text(), "ab{3}c");
  EXPECT_TRUE(w.Panels[3]->Pressed());

  // The first step selects c, 4 to 5. The second passes over the mark at 3 and takes b as well,
  // which gives 2 to 5.
  w.Key(Qt::Key_Left, Qt::ShiftModifier);
  w.Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(w.Ed().SelStart(), 2);
  EXPECT_EQ(w.Ed().SelEnd(), 5);
  w.Key(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(w.Text(), "a{1}bc");  // the mark inside the selection goes
  EXPECT_TRUE(w.Panels[1]->Pressed());
  EXPECT_EQ(w.PressedPanels(), 1);

  // Alt+Backspace is undo: it takes back the colouring in one step and brings back the mark that
  // the colouring removed.
  w.Key(Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(w.Text(), "ab{3}c");
  w.Key(Qt::Key_End);
  w.Key(Qt::Key_Backspace);
  EXPECT_EQ(w.Text(), "ab{3}");
  w.Key(Qt::Key_Home);
  w.Key(Qt::Key_Delete);
  EXPECT_EQ(w.Text(), "b{3}");

  // Ctrl+A then a character replaces everything.
  w.Key(Qt::Key_A, Qt::ControlModifier);
  w.Type("z");
  EXPECT_EQ(w.Text(), "z");
}

TEST(EditPanel, ShiftReleasedElsewhereDoesNotStick) {
  EditorWindow w;
  w.Type("abc");
  // The editor keeps its own record of held modifiers from the key events it receives. The release
  // goes to another control, so the record must be dropped when the focus changes; otherwise the
  // plain Left below would extend a selection instead of moving from 4 to 3.
  QTest::keyPress(w.Edit, Qt::Key_Shift);
  EXPECT_TRUE(w.Ed().Modifiers().Shift);
  w.Other->setFocus();
  QTest::keyRelease(w.Other, Qt::Key_Shift);
  w.Edit->setFocus(Qt::TabFocusReason);
  w.Key(Qt::Key_Left);
  EXPECT_EQ(w.Ed().SelStart(), 0);
  EXPECT_EQ(w.Ed().CursorPos(), 3);
}

TEST(EditPanel, EnterAddsOnlyWithTextAndSelectsAll) {
  EditorWindow w;
  // Add is disabled while the editor is empty, and Enter must respect that. After the first add
  // the whole text is selected, so a single Delete empties it and disables Add again, which the
  // keypad's Enter then meets.
  w.Key(Qt::Key_Return);
  EXPECT_EQ(w.Adds, 0);
  w.Type("xy");
  EXPECT_TRUE(w.Add->isEnabled());
  w.Key(Qt::Key_Return);
  EXPECT_EQ(w.Adds, 1);
  EXPECT_EQ(w.Ed().SelStart(), 1);
  EXPECT_EQ(w.Ed().SelEnd(), 3);
  w.Key(Qt::Key_Delete);
  EXPECT_FALSE(w.Add->isEnabled());
  w.Key(Qt::Key_Enter);
  EXPECT_EQ(w.Adds, 1);
}

TEST(EditPanel, OtherWidgetsKeepTheirKeys) {
  EditorWindow w;
  // Tab moves the focus on; Up and Down do not.
  w.Key(Qt::Key_Down);
  EXPECT_EQ(w.Focus(), w.Edit);
  w.Key(Qt::Key_Tab);
  EXPECT_NE(w.Focus(), w.Edit);

  // Enter in a spin field and a dialog's default button still work.
  w.Spin->setFocus();
  // The event filter sits on the application and so sees this Return too. One editingFinished
  // signal shows that the key reached the spin field and was not taken for the editor's Add.
  QSignalSpy finished(w.Spin, &QSpinBox::editingFinished);
  QTest::keyClicks(w.Spin, QStringLiteral("42"));
  w.Key(Qt::Key_Return);
  EXPECT_EQ(finished.count(), 1);
  EXPECT_EQ(w.Spin->value(), 42);
  EXPECT_EQ(w.Text(), "");

  // QDialogButtonBox makes its Ok button the default when the dialog is shown, so Return in the
  // field accepts the dialog, provided that the filter lets the key through.
  QDialog dialog(&w.Window);
  auto* field = new QLineEdit(&dialog);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  buttons->move(0, 30);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(WaitActive(&dialog));
  field->setFocus();
  QSignalSpy accepted(&dialog, &QDialog::accepted);
  QTest::keyClicks(field, QStringLiteral("ab"));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(accepted.count(), 1);
  EXPECT_EQ(field->text(), QStringLiteral("ab"));
  EXPECT_EQ(w.Text(), "");
}

TEST(EditPanel, ClipboardThroughTheSystemClipboard) {
  EditorWindow w;
  w.Type("a^3bc");
  // The two steps select c and then b, positions 3 to 5. The mark at 2 lies outside the selection,
  // yet the copy starts with "^3" because that is the colour in force where the selection begins.
  w.Key(Qt::Key_Left, Qt::ShiftModifier);
  w.Key(Qt::Key_Left, Qt::ShiftModifier);
  w.Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("^3bc"));

  // Characters the byte mapping cannot hold arrive as "?"; only the first line is pasted.
  QGuiApplication::clipboard()->setText(QString::fromUtf8("\u20ac^1\u4e00\r\nsecond line"));
  w.Key(Qt::Key_End);
  w.Key(Qt::Key_V, Qt::ControlModifier);
  // The euro sign becomes byte 0x80, and "^1" becomes a mark. The closing {3} restores the colour
  // that was in force at the caret, even though no text follows it.
  EXPECT_EQ(w.Text(), "a{3}bc\x80{1}?{3}");

  // Brings the items' enabled state up to date, so it must run before each check. Copy is off here
  // because the paste left no selection.
  w.Edit->popEditPopup();
  const auto item = [&w](const char* name) {
    return w.Edit->popEdit()->findChild<QAction*>(QString::fromLatin1(name));
  };
  EXPECT_TRUE(item("mniEditPaste")->isEnabled());
  EXPECT_FALSE(item("mniEditCopy")->isEnabled());
  EXPECT_TRUE(item("mniUndo")->isEnabled());
  // The first line is empty, which leaves nothing to paste although the clipboard holds text.
  QGuiApplication::clipboard()->setText(QStringLiteral("\nnothing on the first line"));
  w.Key(Qt::Key_A, Qt::ControlModifier);
  w.Edit->popEditPopup();
  EXPECT_FALSE(item("mniEditPaste")->isEnabled());
  EXPECT_TRUE(item("mniEditCut")->isEnabled());
  EXPECT_TRUE(item("mniEditDelete")->isEnabled());
}

// Each command is triggered while the line edit has the focus, so the cut and the paste must work
// on the editor's own selection and not on the focused control.
TEST(EditPanel, PopupCommandsActOnTheEditorWhileAnotherControlHasTheFocus) {
  EditorWindow w;
  const auto item = [&w](const char* name) {
    return w.Edit->popEdit()->findChild<QAction*>(QString::fromLatin1(name));
  };
  w.Type("abcd");
  w.Key(Qt::Key_Left, Qt::ShiftModifier);
  w.Other->setFocus();
  w.Edit->popEditPopup();
  item("mniEditCut")->trigger();
  EXPECT_EQ(w.Text(), "abc");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("d"));

  w.Edit->setFocus(Qt::TabFocusReason);
  w.Key(Qt::Key_Left, Qt::ShiftModifier);
  w.Other->setFocus();
  QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
  w.Edit->popEditPopup();
  item("mniEditPaste")->trigger();
  EXPECT_EQ(w.Text(), "abXY");
  EXPECT_EQ(w.Ed().SelStart(), 0);  // nothing left highlighted

  // A second refresh is needed, since whether Undo is enabled depends on the paste just made. One
  // undo then goes back past the paste and the removal of the selected c, to "abc".
  w.Edit->popEditPopup();
  EXPECT_EQ(item("mniUndo")->text(), QStringLiteral("Undo"));
  EXPECT_EQ(item("mniUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  item("mniUndo")->trigger();
  EXPECT_EQ(w.Text(), "abc");
}

// The shortcut a popup item shows is the key that runs that item, and only in the editor.
TEST(EditPanel, PopupShortcutsRunTheirItemsInTheEditorOnly) {
  EditorWindow w;
  const struct {
    const char* Name;
    QKeySequence Key;
  } items[] = {{"mniEditCut", QKeySequence(Qt::CTRL | Qt::Key_X)},
               {"mniEditCopy", QKeySequence(Qt::CTRL | Qt::Key_C)},
               {"mniEditPaste", QKeySequence(Qt::CTRL | Qt::Key_V)},
               {"mniEditDelete", QKeySequence(Qt::Key_Delete)},
               {"mniUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)}};
  for (const auto& it : items) {
    QAction* action = w.Edit->popEdit()->findChild<QAction*>(QString::fromLatin1(it.Name));
    ASSERT_NE(action, nullptr) << it.Name;
    EXPECT_EQ(action->shortcut(), it.Key) << it.Name;
    // Counts how often the item itself runs. Looking at the text alone would not show whether the
    // key went through the menu item or round it.
    QSignalSpy triggered(action, &QAction::triggered);
    // With a selection, something to paste and a change to undo, every item is enabled.
    w.Edit->setFocus(Qt::TabFocusReason);
    w.Type("ab");
    w.Key(Qt::Key_Left, Qt::ShiftModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("p"));
    // A disabled action does not answer its shortcut, so the enabled state is refreshed before the
    // key is sent.
    w.Edit->popEditPopup();
    ASSERT_TRUE(action->isEnabled()) << it.Name;
    // The key comes from the table that was just compared with the item's shown shortcut, so what
    // the menu displays and what the keyboard does are tested as one. The same key is repeated
    // below with the focus elsewhere, and the count must stay at 1.
    w.Key(Qt::Key(it.Key[0].key()), it.Key[0].keyboardModifiers());
    EXPECT_EQ(triggered.count(), 1) << it.Name;
    w.Other->setFocus();
    w.Key(Qt::Key(it.Key[0].key()), it.Key[0].keyboardModifiers());
    EXPECT_EQ(triggered.count(), 1) << it.Name;
  }
}

TEST(EditPanel, CtrlZUndoesAndNothingSelectedLeavesTheClipboard) {
  EditorWindow w;
  w.Type("ab");
  QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
  w.Key(Qt::Key_Left);
  w.Key(Qt::Key_X, Qt::ControlModifier);
  w.Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(w.Text(), "ab");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("from elsewhere"));
  // Neither Ctrl+X nor Ctrl+C saved an undo step, since one undo already takes back the typed b.
  w.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.Text(), "a");
}

TEST(EditPanel, InputMethodTextIsTyped) {
  EditorWindow w;
  // Sends finished text as an input method does: in a commit string, with no key events.
  const auto commit = [&w](const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(w.Focus(), &event);
  };
  // Qt offers input method events to a widget that has this attribute; without it composed
  // characters would not arrive.
  EXPECT_TRUE(w.Edit->testAttribute(Qt::WA_InputMethodEnabled));
  // A dead circumflex then e; a dead circumflex then space, whose caret then makes a colour code
  // with the 3 typed after it; characters outside the byte mapping and control characters are
  // left out.
  commit(QString::fromUtf8("\u00ea"));
  commit(QStringLiteral("^"));
  w.Type("3");
  commit(QString::fromUtf8("x\u4e00\u0107\ty"));
  EXPECT_EQ(w.Text(), "\xea{3}xy");
  // One undo removes the y and leaves the x, although both came in one commit: each accepted
  // character is an undo step of its own.
  w.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.Text(), "\xea{3}x");

  // Another control with the focus keeps its composed text.
  w.Other->setFocus();
  commit(QStringLiteral("q"));
  EXPECT_EQ(w.Text(), "\xea{3}x");
  EXPECT_EQ(w.Other->text(), QStringLiteral("q"));
}

TEST(EditPanel, MousePlacesCaretDragsAndRightButtonLeavesFocus) {
  EditorWindow w;
  w.Type("abcdef");
  const TGlyphWidths& widths = TGlyphWidths::For(NameFont());
  const int a = widths.Width('a');
  w.Other->setFocus();
  QWidget* img = w.Edit->imgEdit();

  // The text starts 2 pixels in, and this point lies just past the middle of the a, where a left
  // press would put the caret at 2. The right button leaves the caret at 7 and the focus where it
  // was.
  QTest::mouseClick(img, Qt::RightButton, {}, QPoint(2 + a / 2 + 1, 5));
  EXPECT_EQ(w.Focus(), w.Other);
  EXPECT_EQ(w.Ed().CursorPos(), 7);
  // An open menu grabs the mouse, so it is closed before the next press.
  w.Edit->popEdit()->close();

  QTest::mousePress(img, Qt::LeftButton, {}, QPoint(2 + a / 2 + 1, 5));
  EXPECT_EQ(w.Focus(), w.Edit);
  EXPECT_EQ(w.Ed().CursorPos(), 2);
  // Adds the widths of a to d to the 2-pixel margin, which gives the left edge of e. One pixel
  // inside e still counts as before it, so the drag ends at position 5 with b, c and d selected.
  int x = 2;
  for (unsigned char c : std::string("abcd")) x += widths.Width(c);
  QTest::mouseMove(img, QPoint(x + 1, 5));
  QTest::mouseRelease(img, Qt::LeftButton, {}, QPoint(x + 1, 5));
  EXPECT_EQ(w.Ed().SelStart(), 2);
  EXPECT_EQ(w.Ed().SelEnd(), 5);
}

// The Menu key (or Shift+F10) in the editor opens its popup, as a right click does, beside the
// caret; its commands then act on the editor.
TEST(EditPanel, MenuKeyOpensThePopupAtTheCaret) {
  EditorWindow w;
  w.Type("abc");
  w.Key(Qt::Key_Left, Qt::ShiftModifier);
  // The event carries the widget's corner as its position. The menu must appear beside the caret
  // instead, which shows that the place is worked out from CaretX().
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                            w.Focus()->mapToGlobal(QPoint(0, 0)));
  QApplication::sendEvent(w.Focus(), &menuKey);
  QMenu* menu = w.Edit->popEdit();
  EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
  const QPoint caret = w.Edit->imgEdit()->mapToGlobal(QPoint(w.Ed().CaretX(), 0));
  EXPECT_LE(std::abs(menu->pos().x() - caret.x()), 2) << menu->pos().x() << " " << caret.x();
  EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("mniEditCut"))->isEnabled());
  menu->close();
}

TEST(EditPanel, PanelClickFocusesEditorAndColours) {
  EditorWindow w;
  w.Type("ab");
  w.Other->setFocus();
  // The click lands on another widget while a third has the focus, yet the editor's caret is still
  // after the b, and the mark goes in there.
  QTest::mouseClick(w.Panels[5], Qt::LeftButton);
  EXPECT_EQ(w.Focus(), w.Edit);
  EXPECT_EQ(w.Text(), "ab{5}");
  EXPECT_EQ(w.PressedPanels(), 1);
  EXPECT_TRUE(w.Panels[5]->Pressed());
}

TEST(EditPanel, CaretBlinksAndFocusChangesRedraw) {
  EditorWindow w;
  w.Type("a");
  EXPECT_TRUE(w.Edit->CaretShown());
  EXPECT_TRUE(w.Edit->tmrCursor().isActive());
  // Calls the blink step by hand instead of waiting for the timer. The caret is now in its hidden
  // phase, so its being shown after the focus returns is the work of the focus change and not of a
  // tick.
  w.Ed().BlinkTick();
  EXPECT_FALSE(w.Edit->CaretShown());
  w.Other->setFocus();
  EXPECT_FALSE(w.Edit->tmrCursor().isActive());
  w.Edit->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(w.Edit->CaretShown());
  EXPECT_TRUE(w.Edit->tmrCursor().isActive());
}

struct PickerFixture {
  // Picker is a member and also a child of W.Window. Declared after W, it is destroyed first and
  // leaves its parent's list of children; in the other order the window would delete an object
  // that was not made with new.
  EditorWindow W;
  TfmSymbol Picker{&W.Window};

  PickerFixture() {
    W.Hook.SetSymbolPicker(&Picker, &Picker);
    // Symbols enter through Char(), as typed characters do, so they replace a selection and obey
    // the length limit.
    QObject::connect(&Picker, &TfmSymbol::SymbolChosen,
                     [this](unsigned char c) { W.Ed().Char(c); });
    Picker.show();
    Picker.activateWindow();
    EXPECT_TRUE(WaitActive(&Picker));
  }
  void Focus(int n) { Picker.Button(n)->setFocus(Qt::TabFocusReason); }
  // Gives the number of the focused button, 1 to 64, or 0 when none of them has the focus.
  int Focused() {
    for (int n = 1; n <= 64; ++n) {
      if (Picker.Button(n)->hasFocus()) return n;
    }
    return 0;
  }
};

TEST(SymbolPicker, ButtonsTypeIntoTheEditor) {
  PickerFixture f;
  // Button n stands for byte 127 + n: button 1 is 0x80, shown as the euro sign, and button 64 is
  // 191. Button 10 is the second in the second row of eight; buttons are 25 pixels wide and 24
  // apart, so neighbours share a pixel.
  EXPECT_EQ(f.Picker.Button(1)->text(), QString(QChar(0x20AC)));
  EXPECT_EQ(f.Picker.Button(64)->toolTip(), QStringLiteral("191"));
  EXPECT_EQ(f.Picker.Button(10)->geometry(), QRect(24, 24, 25, 25));

  f.W.Ed().LoadName("abc");  // all selected: the first symbol replaces it
  QTest::mouseClick(f.Picker.Button(1), Qt::LeftButton);
  QTest::mouseClick(f.Picker.Button(64), Qt::LeftButton);
  QTest::mouseClick(f.Picker.Button(64), Qt::LeftButton);
  EXPECT_EQ(f.W.Ed().EditText(), "\x80\xBF\xBF");
  EXPECT_TRUE(f.Picker.isVisible());

  // Letters typed in the picker insert nothing; Enter inserts the focused symbol once.
  f.Focus(2);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xy"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(f.W.Ed().EditText(), "\x80\xBF\xBF\x81");

  // The text is already at its 255 characters with the caret at the end, so the symbol is refused.
  f.W.Ed().SetState({std::string(255, 'a'), 256});
  QTest::mouseClick(f.Picker.Button(3), Qt::LeftButton);
  EXPECT_EQ(f.W.Ed().LengthEdit(1), 255);
}

// The buttons form eight rows of eight. Up and Down move by 8 and stay in the column when they
// wrap: 1 goes to 57, and 60 goes to 68 - 64 = 4. Left, Right and the two Tab keys move by 1 and
// run on from row to row, as 8 to 9, and from either end to the other.
TEST(SymbolPicker, KeyboardMovesWithWrapAround) {
  PickerFixture f;
  struct Case {
    int From;
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    int To;
  };
  const Case cases[] = {
      {1, Qt::Key_Up, {}, 57},
      {7, Qt::Key_Up, {}, 63},
      {60, Qt::Key_Down, {}, 4},
      {8, Qt::Key_Right, {}, 9},
      {1, Qt::Key_Left, {}, 64},
      {64, Qt::Key_Tab, {}, 1},
      {1, Qt::Key_Backtab, Qt::ShiftModifier, 64},
      {20, Qt::Key_Down, {}, 28},
  };
  for (const Case& c : cases) {
    f.Focus(c.From);
    QTest::keyClick(QApplication::focusWidget(), c.Key, c.Mods);
    EXPECT_EQ(f.Focused(), c.To) << c.From << " key " << c.Key;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(f.Picker.isVisible());
  // The editor is still empty, so none of the keys sent to the picker were typed into it.
  EXPECT_EQ(f.W.Ed().EditText(), "");
}

TEST(SymbolPicker, ReopensWhereItWasLeft) {
  EditorWindow w;
  TfmSymbol picker(&w.Window);
  picker.show();
  picker.move(37, 41);
  // The position is read back instead of taken as 37, 41, since the platform may place the frame
  // differently. Hiding and showing must return to this same point.
  const QPoint moved = picker.frameGeometry().topLeft();
  picker.hide();
  picker.show();
  EXPECT_EQ(picker.frameGeometry().topLeft(), moved);
}

}  // namespace
}  // namespace gq
