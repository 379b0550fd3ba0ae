/*
 * Runs the box that changes delays by one of five operations, a row for each. The row number, 0 to
 * 4, ties everything together: it indexes the tables in the constructor, RowOf and FormShow, and
 * added to DelayPlus it is the dialog's result. Rows 2 and 3 hold factors in plain line edits,
 * whose keys and focus changes pass through eventFilter; the other rows use spin edits. Every way
 * of closing goes through done, which notes the row in use so that FormShow can return to it at
 * the next opening.
 */
#include "ui/dialogs/uDelay.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/dialogs/HeadedBox.h"
#include "ui/settings/Prompts.h"
#include "ui/widgets/FocusRules.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"

namespace gq {

namespace {

QString ToText(const std::string& s) { return QString::fromStdString(s); }
std::string FromText(const QString& s) { return s.toStdString(); }

}  // namespace

TfmDelay::TfmDelay(int minValue, int maxValue, int value, QWidget* parent) : QDialog(parent) {
  QVBoxLayout* column =
      SetUpHeadedBox(*this, tr("Modify delay"), tr("Modify delay of selected elements:"));
  // A row a sign: its field, "ms" for the millisecond fields, and its own OK.
  auto* rows = new QGridLayout;
  rows->setHorizontalSpacing(4);
  rows->setVerticalSpacing(6);
  column->addLayout(rows);

  QFont signFont(QStringLiteral("Arial Black"));
  signFont.setPixelSize(13);
  signFont.setBold(true);
  // These three tables run in step, an entry per row; a change of order in one must be made in
  // all, and in RowOf and FormShow too.
  const char* signs[] = {"+", "-", "*", "/", "="};
  const char* rowNames[] = {"Plus", "Minus", "Multiply", "Divide", "Equal"};
  QPushButton** buttons[] = {&btnPlus, &btnMinus, &btnMultiply, &btnDivide, &btnEqual};
  for (int row = 0; row < 5; ++row) {
    auto* sign = new QLabel(QString::fromLatin1(signs[row]), this);
    sign->setFont(signFont);
    sign->setFixedWidth(14);
    rows->addWidget(sign, row, 0);
    // The factors of rows 2 and 3 are plain numbers, so they get no unit.
    if (row != 2 && row != 3) rows->addWidget(new QLabel(tr("ms"), this), row, 2);
    *buttons[row] = new QPushButton(tr("OK"), this);
    (*buttons[row])->setObjectName(QStringLiteral("btn") + QLatin1String(rowNames[row]));
    (*buttons[row])->setMinimumWidth(50);
    rows->addWidget(*buttons[row], row, 3);
    // The row is captured by value, as the loop variable is gone by the time of a click. Row 2,
    // for instance, closes the box with DelayPlus + 2.
    connect(*buttons[row], &QPushButton::clicked, this, [this, row] { done(DelayPlus + row); });
  }

  auto makeSpin = [&](int row) {
    auto* spin = new TSpinEdit(this);
    spin->setObjectName(QStringLiteral("spe") + QLatin1String(rowNames[row]));
    spin->setFixedSize(72, 22);
    spin->SetMinValue(minValue);
    spin->SetMaxValue(maxValue);
    spin->SetValue(value);
    rows->addWidget(spin, row, 1);
    // The pointer is copied out for the handler below, because `buttons` is a local array that
    // ends with the constructor.
    QPushButton* button = *buttons[row];
    connect(spin, &TSpinEdit::KeyDown, this, [button](int key, Qt::KeyboardModifiers) {
      if (key == Qt::Key_Return || key == Qt::Key_Enter) button->click();
    });
    return spin;
  };
  // Builds a factor field: an edit with its arrows right beside it, 57 + 15 = 72 pixels wide like
  // the spin edits. `arrows` is a reference, so the caller's member is set here.
  auto makeFactor = [&](int row, TSpinButton*& arrows) {
    auto* edit = new QLineEdit(QStringLiteral("1"), this);
    edit->setObjectName(QStringLiteral("ed") + QLatin1String(rowNames[row]));
    edit->setFixedSize(57, 22);
    edit->installEventFilter(this);
    arrows = new TSpinButton(this);
    arrows->setObjectName(QStringLiteral("spb") + QLatin1String(rowNames[row]));
    arrows->setFixedSize(15, 22);
    auto* field = new QHBoxLayout;
    field->setSpacing(0);
    field->addWidget(edit);
    field->addWidget(arrows);
    rows->addLayout(field, row, 1);
    connect(arrows, &TSpinButton::UpClick, this, [this, edit] { UpClick(edit); });
    connect(arrows, &TSpinButton::DownClick, this, [this, edit] { DownClick(edit); });
    return edit;
  };
  spePlus = makeSpin(0);
  speMinus = makeSpin(1);
  edMultiply = makeFactor(2, spbMultiply);
  edDivide = makeFactor(3, spbDivide);
  speEqual = makeSpin(4);

  auto* cancel = new QDialogButtonBox(this);
  cancel->setCenterButtons(true);
  btnCancel = cancel->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(cancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(cancel);
  FixHeadedBoxSize(*this, {183, 205});

  // Tab goes from each field to its own OK, then down to the next row.
  QWidget* order[] = {spePlus,  btnPlus,   speMinus, btnMinus, edMultiply, btnMultiply,
                      edDivide, btnDivide, speEqual, btnEqual, btnCancel};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

TDelayInputs TfmDelay::Inputs() const {
  TDelayInputs in;
  in.Plus = spePlus->Value();
  in.Minus = speMinus->Value();
  // The fields are normalised on every way out of them; this only guards against the impossible.
  in.Multiply = ParseFactor(FromText(edMultiply->text())).value_or(1.0);
  in.Divide = ParseFactor(FromText(edDivide->text())).value_or(1.0);
  in.Equal = speEqual->Value();
  return in;
}

// The spin edits are compared by their inner editor, the widget that really holds the focus.
// Anything else, such as Cancel or no focus at all, counts as the first row.
int TfmDelay::RowOf(const QWidget* w) const {
  const QWidget* rows[5][2] = {{spePlus->Editor(), btnPlus},
                               {speMinus->Editor(), btnMinus},
                               {edMultiply, btnMultiply},
                               {edDivide, btnDivide},
                               {speEqual->Editor(), btnEqual}};
  for (int row = 0; row < 5; ++row) {
    if (w == rows[row][0] || w == rows[row][1]) return row;
  }
  return 0;
}

void TfmDelay::done(int result) {
  // Read before the base class hides the dialog, since the focus moves away then.
  FLastRow = RowOf(QApplication::focusWidget());
  QDialog::done(result);
}

// QDialog sends both Escape and the close box here, so they give the same result as Cancel.
void TfmDelay::reject() { done(IDCANCEL); }

void TfmDelay::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // After the dialog has taken its focus on showing, so that the choice and the selection stay.
  QMetaObject::invokeMethod(this, &TfmDelay::FormShow, Qt::QueuedConnection);
}

void TfmDelay::FormShow() {
  // Exactly one of the two tables has an entry for each row; a null spin edit means that the row
  // is a factor row.
  TSpinEdit* spins[] = {spePlus, speMinus, nullptr, nullptr, speEqual};
  QLineEdit* factors[] = {nullptr, nullptr, edMultiply, edDivide, nullptr};
  if (TSpinEdit* spin = spins[FLastRow]) {
    spin->setFocus(Qt::OtherFocusReason);
    spin->SelectAll();
  } else {
    factors[FLastRow]->setFocus(Qt::OtherFocusReason);
    factors[FLastRow]->selectAll();
  }
}

// Rewrites the text through FactorOnExit, so that a half-typed factor does not stay in the field.
void TfmDelay::edExit(QLineEdit* edit) {
  edit->setText(ToText(FactorOnExit(FromText(edit->text()))));
}
void TfmDelay::UpClick(QLineEdit* edit) { edit->setText(ToText(FactorUp(FromText(edit->text())))); }
void TfmDelay::DownClick(QLineEdit* edit) {
  edit->setText(ToText(FactorDown(FromText(edit->text()))));
}

// Returning true swallows the event; false lets the line edit handle it as usual. A focus change
// is only observed here and still reaches the edit through the base class.
bool TfmDelay::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit != edMultiply && edit != edDivide) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    if (MovesBetweenControls(static_cast<QFocusEvent*>(event)->reason())) edExit(edit);
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // click() does not move the focus, so no FocusOut would tidy the text before Inputs reads
        // it.
        edExit(edit);
        (edit == edMultiply ? btnMultiply : btnDivide)->click();
        return true;
      // Up and Down do the same as the arrow buttons beside the field.
      case Qt::Key_Up:
        UpClick(edit);
        return true;
      case Qt::Key_Down:
        DownClick(edit);
        return true;
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      // Delete types no character, though Qt gives it the text 0x7F; Escape goes on to the
      // dialog, where it cancels.
      case Qt::Key_Delete:
      case Qt::Key_Escape:
        return false;
      default:
        break;
    }
    // Every typed character goes through the filter, control characters too (so Backspace and
    // Ctrl+V type nothing); keys that type nothing, such as Delete and the arrows, pass.
    const QString text = key->text();
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    // Anything beyond ASCII is dropped before the cast to char, which could not hold it. The
    // filter's own answer is what gets inserted, and it replaces selected text.
    const auto kept =
        c.unicode() < 0x80 ? FilterFactorChar(static_cast<char>(c.unicode())) : std::nullopt;
    if (kept) edit->insert(QString(QChar(*kept)));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace gq
