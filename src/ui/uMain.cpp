#include "ui/uMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUndoStack>
#include <algorithm>

#include "model/Constants.h"
#include "render/GameFont.h"
#include "ui/Document.h"
#include "ui/WindowFont.h"
#include "ui/console/ConsoleBufferCommand.h"
#include "ui/editor/AppMessage.h"
#include "ui/editor/ColorPanel.h"
#include "ui/editor/EditPanel.h"
#include "ui/export/GifExportCommand.h"
#include "ui/frames/CountText.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/settings/Settings.h"
#include "ui/widgets/FitText.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/TextLocale.h"
#include "ui/widgets/WindowPlacement.h"

namespace gq {

namespace {

constexpr int ClientWidth = 412;
constexpr int ClientHeight = 334;
constexpr int DurationLabelWidth = 100;
// Room between the colour panels and the labels of the band above the grid, and between those
// labels and the client area's right edge.
constexpr int BandGap = 6;
constexpr int BandRightMargin = 4;

// The left edge of the band's labels: right of the colour panels, which they share its height
// with.
int BandLeft(const std::array<TColorPanel*, 10>& panels) {
  return panels.back()->geometry().right() + 1 + BandGap;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

TfmMain::TfmMain(const TMainOptions& options, QWidget* parent) : QMainWindow(parent) {
  // "[*]" is where Qt shows the mark of unsaved changes, as the system draws it.
  setWindowTitle(QString::fromLatin1(ProductName) + QStringLiteral("[*]"));
  setFont(WindowFont());
  FAppDir = options.AppDir.isEmpty() ? QCoreApplication::applicationDirPath() : options.AppDir;
  if (!FAppDir.endsWith(QLatin1Char('/'))) FAppDir += QLatin1Char('/');
  FSettings = std::make_unique<TSettingsFile>(
      options.SettingsPath.isEmpty() ? SettingsFilePath(FAppDir) : options.SettingsPath,
      PortableSettingsPath(FAppDir));

  if (options.Prompts) {
    FPrompts = options.Prompts;
  } else {
    FOwnPrompts = std::make_unique<TQtPrompts>(this);
    FPrompts = FOwnPrompts.get();
  }
  FDoc = new TDocument(*FPrompts, options.LoadScript, this);

  CreateComponents();
  CreateMenus();
  FormCreate(options);
  // The system's size at first, or larger when the language's texts need more room.
  resize(QSize(ClientWidth, ClientHeight + menuBar()->heightForWidth(ClientWidth))
             .expandedTo(minimumSizeHint()));
}

TfmMain::~TfmMain() {
  if (FAppMessage) qApp->removeEventFilter(FAppMessage.get());
  // The document and its undo stack go with the window's children, after this part of the
  // window is gone; what they announce on the way must not reach it.
  if (FDoc) {
    FDoc->UndoStack().disconnect(this);
    FDoc->disconnect(this);
  }
}

void TfmMain::CreateComponents() {
  Client = new QWidget(this);
  Client->setObjectName(QStringLiteral("Client"));
  Client->installEventFilter(this);
  setCentralWidget(Client);

  Label1 = MakeLabel(Client, "Label1", tr("Name:"));
  ColorPanels = CreateColorPanels(Client);
  pnlEdit = new TEditPanel(Client);
  pnlEdit->setFixedHeight(21);
  pnlEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  btnSymbol = new QPushButton(QStringLiteral("\u00B6"), Client);
  btnSymbol->setObjectName(QStringLiteral("btnSymbol"));
  btnSymbol->setFixedSize(20, 20);
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(13);
  btnSymbol->setFont(arial);
  btnSymbol->setToolTip(tr("Add Symbol..."));
  Label2 = MakeLabel(Client, "Label2", tr("Delay (ms):"));
  speDelay = new TSpinEdit(Client);
  speDelay->setObjectName(QStringLiteral("speDelay"));
  speDelay->setFixedSize(57, 22);
  speDelay->SetMaxValue(MaxDelay);
  btnAdd = new QPushButton(tr("Add"), Client);
  btnAdd->setObjectName(QStringLiteral("btnAdd"));
  // As narrow as the system's button, or as wide as a longer word needs.
  btnAdd->setFixedSize(std::max(34, btnAdd->fontMetrics().horizontalAdvance(btnAdd->text()) + 12),
                       20);
  btnAdd->setToolTip(tr("Add name"));
  btnAdd->setEnabled(false);

  // The total sits at the top right corner of the band above the grid and grows leftward; the
  // frame shown takes its place while playing, and the size of the script stands left of it.
  lblDuration = MakeLabel(Client, "lblDuration", DurationText(0) + QLatin1Char(' '));
  lblDuration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblPlayed = MakeLabel(Client, "lblPlayed", {});
  lblPlayed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblPlayed->hide();
  ConsoleBuffer = new TConsoleBufferCommand(*FDoc, Client, lblDuration, this);
  ConsoleBuffer->setObjectName(QStringLiteral("ConsoleBuffer"));

  Grid = new TFrameGrid(*FDoc, Client);
  Grid->setObjectName(QStringLiteral("Grid"));
  pnlAnim = new TPreviewStrip(*Grid, Client);
  pnlAnim->setObjectName(QStringLiteral("pnlAnim"));

  // The system's window at 412 x 334 as columns and rows of the pixels between its components:
  // the name editor's column and the grid's row take whatever room the window gains.
  auto* layout = new QGridLayout(Client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const int columns[] = {6, 63, 209, 3, 4, 20, 5, 57, 3, 34, 8};
  for (int c = 0; c < static_cast<int>(std::size(columns)); ++c)
    layout->setColumnMinimumWidth(c, columns[c]);
  layout->setColumnStretch(3, 1);
  const int rows[] = {8, 6, 2, 12, 2, 2, 20, 1, 7};
  for (int r = 0; r < static_cast<int>(std::size(rows)); ++r)
    layout->setRowMinimumHeight(r, rows[r]);
  layout->setRowStretch(9, 1);
  auto* panels = new QHBoxLayout;
  panels->setSpacing(1);
  for (TColorPanel* panel : ColorPanels) panels->addWidget(panel);
  const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
  layout->addWidget(Label1, 3, 1, 3, 1, topLeft);
  layout->addLayout(panels, 1, 2, 3, 1, topLeft);
  layout->addWidget(Label2, 2, 7, 3, 3, topLeft);
  layout->addWidget(speDelay, 5, 7, 2, 1, topLeft);
  layout->addWidget(pnlEdit, 6, 1, 2, 3);
  layout->addWidget(btnSymbol, 6, 5, topLeft);
  layout->addWidget(btnAdd, 6, 9, topLeft);
  layout->addWidget(Grid, 9, 0, 1, 11);
  layout->addWidget(pnlAnim, 10, 0, 1, 11);

  pnlEdit->SetColorPanels(ColorPanels);
  pnlEdit->SetAddButton(btnAdd);
  connect(pnlEdit, &TEditPanel::EnableAddRequested, this, &TfmMain::UpdateActions);
  connect(pnlEdit, &TEditPanel::SymbolRequested, this, &TfmMain::btnSymbolClick);
  connect(btnSymbol, &QPushButton::clicked, this, &TfmMain::btnSymbolClick);
  connect(btnAdd, &QPushButton::clicked, this, [this] {
    // A click leaves the focus on the button; the next name is typed into the editor.
    pnlEdit->setFocus(Qt::OtherFocusReason);
    btnAddClick();
  });
  connect(speDelay, &TSpinEdit::KeyDown, this, &TfmMain::speDelayKeyDown);
  // The views follow the document whatever command changed it.
  connect(FDoc, &TDocument::Reset, this, &TfmMain::DocumentReset);
  for (auto signal :
       {&TDocument::FramesInserted, &TDocument::FramesRemoved, &TDocument::FramesChanged}) {
    connect(FDoc, signal, Grid, &TFrameGrid::FramesReset);
    connect(FDoc, signal, this, &TfmMain::UpdateDuration);
  }
  connect(FDoc, &TDocument::FramesShown, Grid, &TFrameGrid::ShowFrames);
  connect(FDoc, &TDocument::ModifiedChanged, this, &TfmMain::UpdateActions);
  connect(FDoc, &TDocument::ModifiedChanged, this, &TfmMain::setWindowModified);
  connect(FDoc, &TDocument::FileNameChanged, this, &TfmMain::SetCaption);
  connect(FDoc, &TDocument::FileNameChanged, this, &TfmMain::UpdateActions);
  connect(FDoc, &TDocument::FileNameChanged, this, [this](const QString& fileName) {
    if (fileName.isEmpty()) return;
    // Remembering it is a convenience: a settings file that cannot be written is told of when
    // the window closes.
    FRecent.Add(FDoc->FileName());
    UpdateRecentMenu();
  });
  connect(Grid, &TFrameGrid::TakeBackRequested, this, &TfmMain::GridDblClick);
  connect(Grid, &TFrameGrid::DelayRequested, this, &TfmMain::mniDelayClick);
  connect(Grid, &TFrameGrid::DurationRequested, this, &TfmMain::mniDurationClick);
  connect(pnlAnim, &TPreviewStrip::PlayStarted, this, [this] {
    EnableControls(false);
    FPlayPosition.Reset();
    lblDuration->hide();
    ConsoleBuffer->SizeLabel()->hide();
  });
  connect(pnlAnim, &TPreviewStrip::FrameShown, this, &TfmMain::ShowPlayedFrame);
  connect(pnlAnim, &TPreviewStrip::PlayStopped, this, [this] {
    lblPlayed->hide();
    lblDuration->show();
    ConsoleBuffer->SizeLabel()->show();
    EnableControls(true);
    // Through the grid, so that both focus handlers run on the way, as the user's Tab would;
    // playback begun from the keyboard gives the grid back, where Space plays again.
    Grid->setFocus(Qt::OtherFocusReason);
    if (!pnlAnim->StartedFromKeys()) pnlEdit->setFocus(Qt::OtherFocusReason);
  });

  // From the top of the window to the bottom.
  QWidget* order[] = {pnlEdit, btnSymbol, speDelay, btnAdd, Grid};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  for (const char* name : {"btnPlay", "btnStop", "btnLoop"}) {
    QWidget* button = pnlAnim->findChild<QWidget*>(QString::fromLatin1(name));
    setTabOrder(order[std::size(order) - 1], button);
    order[std::size(order) - 1] = button;
  }
}

void TfmMain::FormCreate(const TMainOptions& options) {
  FGameFont = std::make_unique<TGameFont>(TGameFont::SearchFolders(FAppDir));
  FBaseCaption = QString::fromLatin1(ProductName);
  FPresetsPath =
      options.PresetsPath.isEmpty() ? PresetsFilePath(FSettings->FilePath()) : options.PresetsPath;
  const TSettings settings = FSettings->Read();
  FRecent = TRecentFiles(FSettings->FilePath());
  FRecent.Read();
  UpdateRecentMenu();
  FDoc->GameFolders() = TGameFolders(FSettings->FilePath());
  FDoc->GameFolders().Read();
  FDoc->SetGameFPS(settings.GameFPS);
  pnlAnim->SetLoop(settings.Loop);
  FDoc->SetDialogDirs(settings.LoadPath, settings.SavePath);
  GifExport->ReadSettings(settings);
  FWindowPlace = settings.WindowPlace;
  ConsoleBuffer->SetBuffer(ReadConsoleBuffer(FSettings->FilePath(), PortableSettingsPath(FAppDir)));
  ConsoleBuffer->SetSettingsPath(FSettings->FilePath());

  FMinDelay = ComputeMinDelay(AnimFPS);
  FDoc->SetMinDelay(FMinDelay);
  speDelay->SetMinValue(FMinDelay);
  speDelay->SetValue(FMinDelay);

  FAppMessage = std::make_unique<TAppMessage>(pnlEdit);
  qApp->installEventFilter(FAppMessage.get());
  setAcceptDrops(true);
}

void TfmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TfmMain::FormShow() {
  if (FWindowPlace.isEmpty() || !restoreGeometry(FWindowPlace)) CenterOnScreen(*this);
  FShownPlace = saveGeometry();
  FShownSize = size();
  mniNewClick();
  // The colour-7 panel shows pressed without a mark being inserted, and the caret starts.
  TNameEditor& editor = pnlEdit->Editor();
  editor.SyncPanel(DefaultColor);
  editor.UpdateCursor();
}

void TfmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Activated at its first size, the window stands where the window manager placed it, frame
  // and all; a size of the user's own is theirs to keep.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !FPlaced) {
    FPlaced = true;
    if (size() == FShownSize) FShownPlace = saveGeometry();
  }
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Client && event->type() == QEvent::Resize) FormResize();
  return QMainWindow::eventFilter(watched, event);
}

// The band above the grid keeps to the client area's right edge.
void TfmMain::FormResize() {
  ConsoleBuffer->SetLeftBound(BandLeft(ColorPanels));
  UpdateDuration();
  const int left = BandLeft(ColorPanels);
  lblPlayed->setGeometry(left, 0, Client->width() - BandRightMargin - left, lblPlayed->height());
}

void TfmMain::closeEvent(QCloseEvent* event) {
  if (FClosed) return event->accept();
  if (!FormCloseQuery()) return event->ignore();
  FormClose();
  event->accept();
}

bool TfmMain::FormCloseQuery() { return FDoc->FileModified() != TUnsavedAnswer::Cancelled; }

void TfmMain::FormClose() {
  FClosed = true;
  TSettings settings;
  settings.GameFPS = FDoc->GameFPS();
  settings.Loop = pnlAnim->Loop();
  settings.LoadPath = FDoc->OpenDialogDir();
  settings.SavePath = FDoc->SaveDialogDir();
  GifExport->WriteSettings(settings);
  // A window the user never moved or sized leaves the file as the system's program wrote it.
  const QByteArray place = saveGeometry();
  if (!FWindowPlace.isEmpty() || place != FShownPlace) settings.WindowPlace = place;
  if (!FSettings->Write(settings))
    ShowErrorBox(Prompts(), tr("Unable to write to %1").arg(FSettings->FilePath()));
  FGameFont.reset();
}

void TfmMain::UpdateActions() {
  for (const TCommand& command : FCommands) command.Action->setEnabled(command.Enabled());
  btnAdd->setEnabled(FControlsEnabled && HasCharacter());
  pnlAnim->SetCanPlay(!FDoc->Frames().Empty());
}

void TfmMain::EnableControls(bool enable) {
  // The items keep their states; their menus' keys rest with the menus.
  for (QMenu* menu : {mnuFile, mnuEdit, mnuOptions, mnuFrames, mnuHelp})
    menu->menuAction()->setEnabled(enable);
  FControlsEnabled = enable;
  for (QWidget* child : Client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != pnlAnim && child != lblPlayed) child->setEnabled(enable);
  UpdateActions();
}

void TfmMain::UpdateDuration() {
  const std::int64_t total = FDoc->Frames().TotalDuration();
  // A total longer than the label's room grows leftward, keeping its right edge, up to the
  // colour panels.
  const int right = Client->width() - BandRightMargin - 1;
  lblDuration->setText(
      FitText(lblDuration->fontMetrics(),
              {DurationText(total) + QLatin1Char(' '), ShortDurationText(total) + QLatin1Char(' ')},
              right + 1 - BandLeft(ColorPanels)));
  lblDuration->setToolTip(tr("%1 ms").arg(NumberText(static_cast<std::uint64_t>(total))));
  const int width = std::max(DurationLabelWidth,
                             lblDuration->fontMetrics().horizontalAdvance(lblDuration->text()));
  lblDuration->setGeometry(right + 1 - width, 0, width, lblDuration->sizeHint().height());
  ConsoleBuffer->Refresh();
  UpdateActions();
}

void TfmMain::SetCaption(const QString& fileName) {
  setWindowTitle((fileName.isEmpty()
                      ? FBaseCaption
                      : FBaseCaption + QStringLiteral(" - ") + QFileInfo(fileName).fileName()) +
                 QStringLiteral("[*]"));
}

void TfmMain::DocumentReset() {
  // The editor is emptied; its undo ring survives.
  pnlEdit->Editor().Clear();
  speDelay->SetValue(FMinDelay);
  // Row 1 selected, scrolled to the top.
  Grid->FramesReset();
  Grid->SelectRows(1, 1);
  Grid->ScrollToTop();
  UpdateDuration();
  pnlEdit->setFocus();
}

void TfmMain::ShowPlayedFrame(int frame) {
  const TFrameList& cfgs = FDoc->Frames();
  const std::int64_t at = FPlayPosition.At(cfgs, frame);
  const QString number = NumberText(static_cast<std::uint64_t>(frame) + 1);
  const QString count = NumberText(static_cast<std::uint64_t>(cfgs.CfgCount()));
  const QString time = DurationText(at);
  const int right = Client->width() - BandRightMargin;
  const int left = BandLeft(ColorPanels);
  lblPlayed->setText(
      FitText(lblPlayed->fontMetrics(),
              {tr("frame %1 of %2 at %3 ").arg(number, count, time),
               tr("%1 of %2 at %3 ").arg(number, count, time), tr("%1 at %2 ").arg(number, time)},
              right - left));
  lblPlayed->setGeometry(left, 0, right - left, lblDuration->height());
  lblPlayed->show();
}

}  // namespace gq
