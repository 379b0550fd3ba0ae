/*
 * Builds the About box and animates its title. The constructor lays out the panel and the OK
 * button, fixes the size, and then places the white title and one coloured label per letter over
 * the panel by coordinates. Showing the box gives the letters their first colours and starts the
 * timer; each tick moves every letter one colour on, and hiding the box stops the timer. TitleFont
 * serves both the white title and the letters, since their positions match only if the font is the
 * same.
 */
#include "ui/dialogs/uAbout.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/WindowFont.h"
#include "ui/widgets/WindowPlacement.h"

namespace gq {

namespace {

QFont TitleFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(21);
  font.setWeight(QFont::Black);
  return font;
}

// Changes one role in a copy of the label's palette, so its other colours stay as they are.
void SetTextColor(QLabel* label, const QColor& color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
}

}  // namespace

TfmAbout::TfmAbout(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("About..."));
  setFont(WindowFont());

  // The raised panel holds the title, drawn over it at the system's places, and the texts below,
  // laid out so that a longer translation widens the box.
  auto* bevel2 = new QFrame(this);
  bevel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Label2 = new QLabel(tr("Version: %1").arg(QString::fromLatin1(ProductVersion)), bevel2);
  Label2->setObjectName(QStringLiteral("Label2"));
  lblLicense = new QLabel(tr("MIT License"), bevel2);
  lblLicense->setObjectName(QStringLiteral("lblLicense"));
  lblCredit = new QLabel(tr("by the Glimmerquill makers"), bevel2);
  lblCredit->setObjectName(QStringLiteral("lblCredit"));
  auto* texts = new QGridLayout(bevel2);
  texts->setContentsMargins(20, 48, 4, 2);
  texts->setVerticalSpacing(0);
  texts->setColumnMinimumWidth(0, 50);
  texts->addWidget(Label2, 0, 1);
  texts->addWidget(lblLicense, 1, 1);
  // Anchored at the right inside the panel, so a longer credit grows to the left.
  texts->addWidget(lblCredit, 2, 0, 1, 2, Qt::AlignRight);

  auto* buttons = new QDialogButtonBox(this);
  buttons->setCenterButtons(true);
  Button1 = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 7);
  column->setSpacing(7);
  column->addWidget(bevel2, 1);
  column->addWidget(buttons);
  column->activate();
  // The layout's own size wins when it exceeds 217 x 144 in either direction.
  setFixedSize(column->totalSizeHint().expandedTo(QSize(217, 144)));

  const QString title = QString::fromLatin1(ProductName);
  const QFont titleFont = TitleFont();
  // Made after the panel and outside any layout: later siblings are stacked on top, so the title,
  // the line and the letters show over the panel.
  Label1 = new QLabel(title, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(titleFont);
  Label1->setGeometry(26, 16, 164, 30);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTextColor(Label1, Qt::white);

  auto* bevel1 = new QFrame(this);
  bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  bevel1->setGeometry(24, 48, 169, 2);

  // Each letter over its place in the white title, shifted (2, 1): the title shows as a thin
  // white edge above and to the left of every coloured letter.
  const QFontMetrics metrics(titleFont);
  FLetters.resize(static_cast<std::size_t>(title.size()));
  for (int i = 0; i < title.size(); ++i) {
    auto* letter = new QLabel(title.mid(i, 1), this);
    letter->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
    letter->setFont(titleFont);
    letter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The width of the text before the letter gives its place: the first letter stands at x = 28,
    // and one preceded by 40 pixels of text at 68. The 4 extra pixels of width below leave room
    // for a glyph that reaches past its advance.
    const int x = 26 + 2 + metrics.horizontalAdvance(title.left(i));
    letter->setGeometry(x, 17, metrics.horizontalAdvance(title.mid(i, 1)) + 4, 30);
    FLetters[static_cast<std::size_t>(i)].Lbl = letter;
  }

  tmrAnim = new QTimer(this);
  tmrAnim->setObjectName(QStringLiteral("tmrAnim"));
  tmrAnim->setInterval(300);
  connect(tmrAnim, &QTimer::timeout, this, &TfmAbout::tmrAnimTimer);
}

void TfmAbout::SetLetterColor(TLetter& letter, int colorIndex) {
  letter.ColorIndex = colorIndex;
  // Red is in the lowest byte: 0xFFA000 gives red 0x00, green 0xA0 and blue 0xFF.
  const TColor c = AboutColors[static_cast<std::size_t>(colorIndex)];
  SetTextColor(letter.Lbl, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
}

void TfmAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(*this);
  // With seven colours the eighth letter starts again at the first one. Each showing restarts the
  // pattern.
  for (std::size_t i = 0; i < FLetters.size(); ++i)
    SetLetterColor(FLetters[i], static_cast<int>(i % AboutColors.size()));
  tmrAnim->start();
}

void TfmAbout::hideEvent(QHideEvent* event) {
  tmrAnim->stop();
  QDialog::hideEvent(event);
}

void TfmAbout::tmrAnimTimer() {
  // The last index, 6, wraps to 0. All letters move together, so neighbours keep their distance in
  // the table.
  for (TLetter& letter : FLetters)
    SetLetterColor(letter, (letter.ColorIndex + 1) % static_cast<int>(AboutColors.size()));
}

}  // namespace gq
