/*
 * Offers 64 characters on buttons and emits the byte of the one pressed. The buttons do not store
 * their byte: PrepareButtons writes it as the caption at each showing and Button1Click converts
 * the caption back, so ByteToChar and CharToByte must undo each other for these codes. FormKeyDown
 * serves the keyboard by moving the focus among the buttons, and the show and hide events carry
 * the window's position from one opening to the next.
 */
#include "ui/dialogs/uSymbol.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include "render/ByteMapping.h"
#include "render/NameFont.h"

namespace gq {

namespace {
constexpr int FirstSymbol = 128;
constexpr int Columns = 8;
constexpr int ButtonCount = 64;
}  // namespace

TfmSymbol::TfmSymbol(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSymbol"));
  setWindowTitle(tr("Add Symbol"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                 Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  setFixedSize(193, 193);
  QFont font = this->font();
  font.setPixelSize(11);
  setFont(font);

  for (int n = 1; n <= ButtonCount; ++n) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("Button%1").arg(n));
    // Buttons are 25 wide at steps of 24, so neighbours share a border pixel and eight of them
    // fill 8 * 24 + 1 = 193, the window's fixed size. Button 10 lands in column 1, row 1, at (24,
    // 24).
    button->setGeometry(24 * ((n - 1) % Columns), 24 * ((n - 1) / Columns), 25, 25);
    // Enter is the picker's own key; a default button would take it a second time.
    button->setAutoDefault(false);
    button->setDefault(false);
    connect(button, &QPushButton::clicked, this, [this, button] { Button1Click(button); });
    FButtons[static_cast<std::size_t>(n - 1)] = button;
  }

  // FormCreate: the first opening is centred on the screen.
  const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->geometry();
  const QSize outer = frameGeometry().size();
  FSavedLeft = screen.x() + (screen.width() - outer.width()) / 2;
  FSavedTop = screen.y() + (screen.height() - outer.height()) / 2;
}

void TfmSymbol::PrepareButtons() {
  QFont font = NameFont();
  for (int n = 1; n <= ButtonCount; ++n) {
    auto* button = findChild<QPushButton*>(QStringLiteral("Button%1").arg(n));
    if (!button) continue;
    button->setFont(font);
    // Button 1 gets 128 and button 64 gets 191.
    const auto code = static_cast<unsigned char>(FirstSymbol - 1 + n);
    button->setText(QString(ByteToChar(code)));
    button->setToolTip(QString::number(code));
  }
}

void TfmSymbol::showEvent(QShowEvent* event) {
  move(FSavedLeft, FSavedTop);
  PrepareButtons();
  QDialog::showEvent(event);
}

// Stores the frame's corner because move() places the frame; the client area's corner would push
// the window down by its title bar at each reopening.
void TfmSymbol::hideEvent(QHideEvent* event) {
  // FormClose: the next opening comes back here.
  FSavedLeft = frameGeometry().left();
  FSavedTop = frameGeometry().top();
  QDialog::hideEvent(event);
}

void TfmSymbol::Button1Click(QPushButton* sender) {
  const QString caption = sender->text();
  if (!caption.isEmpty()) emit SymbolChosen(CharToByte(caption[0]));
}

// Numbers are 1-based, which leaves 0 to mean that no button has the focus.
int TfmSymbol::FocusedNumber() const {
  for (int n = 1; n <= ButtonCount; ++n) {
    if (FButtons[static_cast<std::size_t>(n - 1)]->hasFocus()) return n;
  }
  return 0;
}

void TfmSymbol::FocusButton(int n) {
  // Wraps one step past either end: 0 becomes 64 and 65 becomes 1. Adding ButtonCount first keeps
  // the remainder from going negative.
  n = (n - 1 + ButtonCount) % ButtonCount + 1;
  FButtons[static_cast<std::size_t>(n - 1)]->setFocus(Qt::TabFocusReason);
}

// Returns true for the keys it serves even when no button has the focus, so they go no further.
bool TfmSymbol::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  const int n = FocusedNumber();
  switch (key) {
    case Qt::Key_Escape:
      reject();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (n) Button1Click(Button(n));
      return true;
    case Qt::Key_Up:
      // Leaving the top row enters the bottom one in the same column: 3 goes to 59, and Down takes
      // 59 back to 3.
      if (n) FocusButton(n > Columns ? n - Columns : n + ButtonCount - Columns);
      return true;
    case Qt::Key_Down:
      if (n) FocusButton(n <= ButtonCount - Columns ? n + Columns : n - ButtonCount + Columns);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Backtab:
      if (n) FocusButton(n - 1);
      return true;
    case Qt::Key_Right:
      if (n) FocusButton(n + 1);
      return true;
    case Qt::Key_Tab:
      if (n) FocusButton(modifiers & Qt::ShiftModifier ? n - 1 : n + 1);
      return true;
    default:
      // Space and the rest take their normal way to the focused button.
      return false;
  }
}

}  // namespace gq
