/*
 * Lets the user choose the frames and the look of a GIF, and shows the first frame and the pixel
 * size as the choices change. The radio groups and the spin edit hold the choices themselves:
 * SetChoices writes them to the widgets, and Choices reads them back. Frames and Options turn that
 * state into what the exporter takes, and Refresh feeds the same two results to the preview and
 * the size label. The frame list is held as a view, so it must outlive the use of the box.
 */
#include "ui/export/uExportGif.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "render/NameFont.h"
#include "render/PreviewImage.h"
#include "ui/WindowFont.h"
#include "ui/settings/Prompts.h"
#include "ui/widgets/SpinEdit.h"

namespace gq {

// The first frame at the GIF's size; where the GIF shows nothing, a chequered ground as image
// editors show it.
class TGifPreview : public QWidget {
 public:
  explicit TGifPreview(QWidget* parent) : QWidget(parent) {}

  // The widget takes the image's exact size, which is what lets the scroll area around it scroll a
  // wide GIF. A null image leaves a 1 by 1 widget.
  void SetImage(QImage image) {
    FImage = std::move(image);
    setFixedSize(FImage.isNull() ? QSize(1, 1) : FImage.size());
    update();
  }
  const QImage& Image() const { return FImage; }

 protected:
  // Squares alternate by the parity of column plus row: at x 8, y 0 the sum is 1 and the square is
  // grey, at x 8, y 8 it is 2 and the square is white. The image is drawn last, so the squares
  // show through where it is transparent.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    constexpr int Square = 8;
    for (int y = 0; y < height(); y += Square)
      for (int x = 0; x < width(); x += Square)
        painter.fillRect(x, y, Square, Square,
                         (x / Square + y / Square) % 2 ? QColor(0xCC, 0xCC, 0xCC) : Qt::white);
    if (!FImage.isNull()) painter.drawImage(0, 0, FImage);
  }

 private:
  QImage FImage;
};

namespace {

QRadioButton* Radio(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QRadioButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The stretch at the end holds the widgets to the left. It is also the last item of the layout,
// which the "Last frame" row counts on when it inserts more before it. The layout has no parent
// until the caller adds it to the form.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* w : widgets) row->addWidget(w);
  row->addStretch();
  return row;
}

}  // namespace

TfmExportGif::TfmExportGif(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmExportGif"));
  setWindowTitle(tr("Export GIF"));
  setFont(WindowFont());
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  column->addLayout(form);

  // The radio buttons share one parent, and Qt would treat them as a single exclusive set. A
  // button group for each question lets one answer be checked in each.
  auto* frames = new QButtonGroup(this);
  rbSelection = Radio(this, "rbSelection", {});
  rbAllFrames = Radio(this, "rbAllFrames", {});
  frames->addButton(rbSelection);
  frames->addButton(rbAllFrames);
  form->addRow(tr("Frames:"), Row({rbSelection, rbAllFrames}));

  FScales = new QButtonGroup(this);
  auto* scales = new QHBoxLayout;
  for (int scale = 1; scale <= 4; ++scale) {
    auto* button = new QRadioButton(QStringLiteral("&%1\u00D7").arg(scale), this);
    button->setObjectName(QStringLiteral("rbScale%1").arg(scale));
    // The scale itself is the button's id, so checkedId gives the scale and button(scale) finds
    // the button without a table.
    FScales->addButton(button, scale);
    scales->addWidget(button);
  }
  scales->addStretch();
  form->addRow(tr("Scale:"), scales);

  auto* widths = new QButtonGroup(this);
  rbFitWidth = Radio(this, "rbFitWidth", tr("Fit the names"));
  rbStripWidth = Radio(this, "rbStripWidth", tr("Preview strip"));
  widths->addButton(rbFitWidth);
  widths->addButton(rbStripWidth);
  form->addRow(tr("Width:"), Row({rbFitWidth, rbStripWidth}));

  FBackgrounds = new QButtonGroup(this);
  // The index in this array becomes the button's id, and Choices casts that id to TGifBackground.
  // The order must therefore follow the values of the enumerators; a new background belongs at its
  // own value, with the loop's limit raised.
  const std::pair<const char*, QString> backgrounds[] = {{"rbBackGrey", tr("Preview &grey")},
                                                         {"rbBackDark", tr("Scoreboard &dark")},
                                                         {"rbBackTransparent", tr("&Transparent")}};
  auto* backs = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    QRadioButton* button = Radio(this, backgrounds[i].first, backgrounds[i].second);
    FBackgrounds->addButton(button, i);
    backs->addWidget(button);
  }
  backs->addStretch();
  form->addRow(tr("Background:"), backs);

  auto* lasts = new QButtonGroup(this);
  rbLastHeld = Radio(this, "rbLastHeld", tr("held for"));
  speLast = new TSpinEdit(this);
  speLast->setObjectName(QStringLiteral("speLast"));
  speLast->SetMinValue(ComputeMinDelay(AnimFPS));
  speLast->SetMaxValue(MaxDelay);
  // Gives the field a time to show even when the box opens with the last frame on its own delay,
  // since SetChoices then leaves the value alone.
  speLast->SetValue(LoopPause);
  speLast->setFixedSize(80, 22);
  auto* ms = new QLabel(tr("ms"), this);
  rbLastOwn = Radio(this, "rbLastOwn", tr("as its own delay"));
  lasts->addButton(rbLastHeld);
  lasts->addButton(rbLastOwn);
  auto* last = Row({rbLastHeld, speLast, ms});
  // Both inserts go before the closing stretch. The row has four items, so the spacing lands at
  // index 3; it then has five, so the button lands at index 4, after the spacing and still before
  // the stretch.
  last->insertSpacing(last->count() - 1, 12);
  last->insertWidget(last->count() - 1, rbLastOwn);
  form->addRow(tr("Last frame:"), last);
  rbLastHeld->setToolTip(tr("The pause before the loop starts again, as Play makes it"));
  rbLastOwn->setToolTip(tr("No pause: the loop goes on without a break"));

  FPreviewArea = new QScrollArea(this);
  FPreviewArea->setObjectName(QStringLiteral("sbPreview"));
  imgPreview = new TGifPreview(FPreviewArea);
  imgPreview->setObjectName(QStringLiteral("imgPreview"));
  FPreviewArea->setWidget(imgPreview);
  FPreviewArea->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  FPreviewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FPreviewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FPreviewArea->setMinimumWidth(560);
  // The height has room for four times PreviewHeight, four being the largest scale, plus the frame
  // and a horizontal scroll bar. It has to be enough from the start, as the vertical bar is
  // switched off, and a fixed height keeps the box from jumping when the scale changes.
  FPreviewArea->setFixedHeight(4 * PreviewHeight + 2 * FPreviewArea->frameWidth() +
                               FPreviewArea->horizontalScrollBar()->sizeHint().height());
  column->addWidget(new QLabel(tr("First frame:"), this));
  column->addWidget(FPreviewArea);
  lblSize = new QLabel(this);
  lblSize->setObjectName(QStringLiteral("lblSize"));
  column->addWidget(lblSize);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* btnOK = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  QPushButton* btnCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Return and Enter pressed in the time field arrive through its KeyDown signal, so they are made
  // to accept the box here.
  connect(speLast, &TSpinEdit::KeyDown, this, [this](int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) accept();
  });
  column->addWidget(buttons);

  // A switch within a group sends one signal for the button going off and one for the button
  // coming on; acting on the second alone draws the preview once. The last frame's group is left
  // out because the label under the preview gives no time.
  for (QButtonGroup* group : {frames, FScales, widths, FBackgrounds})
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
      if (on) Refresh();
    });
  connect(rbLastHeld, &QRadioButton::toggled, speLast, &QWidget::setEnabled);
  // Typing a time chooses it.
  connect(speLast->Editor(), &QLineEdit::textEdited, rbLastHeld,
          [this] { rbLastHeld->setChecked(true); });
  // This comes last because it touches the widgets made above. It leaves one button checked in
  // each group, so checkedId has a real id to return; Refresh does nothing yet, as there are no
  // frames.
  SetChoices({});
}

// `first` counts from 0 and the labels from 1: first 2 with count 3 reads "frames 3 to 5". The
// range must lie within `all`, since Frames cuts it out without a check.
void TfmExportGif::SetFrames(std::span<const TCfg> all, int first, int count) {
  FAll = all;
  FFirst = first;
  FCount = count;
  rbSelection->setText(
      count == 1 ? tr("The selection: frame %1").arg(first + 1)
                 : tr("The selection: frames %1 to %2").arg(first + 1).arg(first + count));
  const int total = static_cast<int>(all.size());
  rbAllFrames->setText(total == 1 ? tr("The one frame") : tr("All %n frames", nullptr, total));
  Refresh();
}

void TfmExportGif::SetChoices(const TGifExportChoices& choices) {
  (choices.AllFrames ? rbAllFrames : rbSelection)->setChecked(true);
  FScales->button(std::clamp(choices.Scale, 1, 4))->setChecked(true);
  (choices.FitWidth ? rbFitWidth : rbStripWidth)->setChecked(true);
  FBackgrounds->button(static_cast<int>(choices.Background))->setChecked(true);
  (choices.LastFrame ? rbLastHeld : rbLastOwn)->setChecked(true);
  // Set directly because toggled is not sent when rbLastHeld is already in the wanted state. An
  // unset time on a new box is such a case, and the field would stay enabled.
  speLast->setEnabled(choices.LastFrame.has_value());
  if (choices.LastFrame) speLast->SetValue(*choices.LastFrame);
  // Buttons that change have refreshed the preview on the way, perhaps with half of the choices
  // set. This last call shows the final state and covers the case where no button changed.
  Refresh();
}

TGifExportChoices TfmExportGif::Choices() const {
  TGifExportChoices choices;
  choices.AllFrames = rbAllFrames->isChecked();
  choices.Scale = FScales->checkedId();
  choices.FitWidth = rbFitWidth->isChecked();
  choices.Background = static_cast<TGifBackground>(FBackgrounds->checkedId());
  if (rbLastHeld->isChecked())
    choices.LastFrame = speLast->CheckValue(speLast->Value());
  else
    choices.LastFrame.reset();
  return choices;
}

std::span<const TCfg> TfmExportGif::Frames() const {
  // An empty list is returned as it is, so subspan is not asked for a range that does not exist.
  if (rbAllFrames->isChecked() || FAll.empty()) return FAll;
  return FAll.subspan(static_cast<std::size_t>(FFirst), static_cast<std::size_t>(FCount));
}

TGifExportOptions TfmExportGif::Options() const {
  const TGifExportChoices choices = Choices();
  TGifExportOptions options;
  options.Scale = choices.Scale;
  options.Width.Kind = choices.FitWidth ? TGifWidthKind::Fit : TGifWidthKind::Strip;
  options.Background = choices.Background;
  options.LastDelay = choices.LastFrame;
  return options;
}

// Runs on every change of frames, scale, width or background. The picture and the size are worked
// out from the same frames and options that the caller reads after OK, so the two agree with what
// is exported.
void TfmExportGif::Refresh() {
  if (FAll.empty()) return;
  const std::span<const TCfg> frames = Frames();
  const TGifExportOptions options = Options();
  imgPreview->SetImage(GifFirstFrame(frames, NameFont(), options));
  const QSize size = GifSize(frames, NameFont(), options);
  const int count = static_cast<int>(frames.size());
  lblSize->setText(
      (count == 1 ? tr("%1 × %2 pixels, 1 frame") : tr("%1 × %2 pixels, %n frames", nullptr, count))
          .arg(size.width())
          .arg(size.height()));
}

}  // namespace gq
