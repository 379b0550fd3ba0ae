#include "ui/dialogs/uAbout.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ui/WindowFont.h"
#include "ui/settings/Prompts.h"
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

void SetTextColor(QLabel* label, const QColor& color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
}

}  // namespace

TfmAbout::TfmAbout(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About..."));
  setFont(WindowFont());
  setFixedSize(217, 144);

  auto* bevel2 = new QFrame(this);
  bevel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  bevel2->setGeometry(8, 8, 201, 97);

  const QString title = QString::fromLatin1(ProductName);
  const QFont titleFont = TitleFont();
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
    const int x = 26 + 2 + metrics.horizontalAdvance(title.left(i));
    letter->setGeometry(x, 17, metrics.horizontalAdvance(title.mid(i, 1)) + 4, 30);
    FLetters[static_cast<std::size_t>(i)].Lbl = letter;
  }

  Label2 = new QLabel(QStringLiteral("Version: ") + QString::fromLatin1(ProductVersion), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->adjustSize();
  Label2->move(78, 58);

  lblLicense = new QLabel(QStringLiteral("MIT License"), this);
  lblLicense->setObjectName(QStringLiteral("lblLicense"));
  lblLicense->adjustSize();
  lblLicense->move(78, 73);

  lblCredit = new QLabel(QStringLiteral("by the Glimmerquill makers"), this);
  lblCredit->setObjectName(QStringLiteral("lblCredit"));
  lblCredit->adjustSize();
  // Anchored at the top right inside the frame, so a longer credit grows to the left.
  lblCredit->move(205 - lblCredit->width(), 88);

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(71, 112, 75, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { done(IDOK); });

  tmrAnim = new QTimer(this);
  tmrAnim->setObjectName(QStringLiteral("tmrAnim"));
  tmrAnim->setInterval(300);
  connect(tmrAnim, &QTimer::timeout, this, &TfmAbout::tmrAnimTimer);
}

void TfmAbout::SetLetterColor(TLetter& letter, int colorIndex) {
  letter.ColorIndex = colorIndex;
  const TColor c = AboutColors[static_cast<std::size_t>(colorIndex)];
  SetTextColor(letter.Lbl, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
}

void TfmAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(*this);
  for (std::size_t i = 0; i < FLetters.size(); ++i)
    SetLetterColor(FLetters[i], static_cast<int>(i % AboutColors.size()));
  tmrAnim->start();
}

void TfmAbout::hideEvent(QHideEvent* event) {
  tmrAnim->stop();
  QDialog::hideEvent(event);
}

void TfmAbout::tmrAnimTimer() {
  for (TLetter& letter : FLetters)
    SetLetterColor(letter, (letter.ColorIndex + 1) % static_cast<int>(AboutColors.size()));
}

}  // namespace gq
