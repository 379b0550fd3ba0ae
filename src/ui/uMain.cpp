#include "ui/uMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QUndoStack>
#include <algorithm>

#include "model/Constants.h"
#include "model/Names.h"
#include "model/effects/EffectPresets.h"
#include "render/ByteMapping.h"
#include "render/GameFont.h"
#include "render/PathText.h"
#include "script/ConsoleLimit.h"
#include "script/ScriptError.h"
#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "ui/Document.h"
#include "ui/ScriptDrop.h"
#include "ui/ScriptText.h"
#include "ui/WindowFont.h"
#include "ui/console/ConsoleBufferCommand.h"
#include "ui/dialogs/uAbout.h"
#include "ui/dialogs/uDelay.h"
#include "ui/dialogs/uDuration.h"
#include "ui/dialogs/uFPS.h"
#include "ui/dialogs/uSymbol.h"
#include "ui/editor/AppMessage.h"
#include "ui/editor/ColorPanel.h"
#include "ui/editor/EditPanel.h"
#include "ui/effects/EffectSettings.h"
#include "ui/effects/uEffect.h"
#include "ui/export/GifExportCommand.h"
#include "ui/frames/CountText.h"
#include "ui/frames/DelayRules.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/settings/Settings.h"
#include "ui/widgets/FitText.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/WindowPlacement.h"

namespace gq {

namespace {

constexpr int ClientWidth = 412;
constexpr int ClientHeight = 334;
constexpr int DurationLabelWidth = 100;

constexpr int RecentPathChars = 60;
// Room between the colour panels and the labels of the band above the grid.
constexpr int BandGap = 6;

void Place(QWidget* w, int x, int y, int width, int height) { w->setGeometry(x, y, width, height); }

// The left edge of the band's labels: right of the colour panels, which they share its height
// with.
int BandLeft(const std::array<TColorPanel*, 10>& panels) {
  return panels.back()->geometry().right() + 1 + BandGap;
}

// Labels size themselves to their text, as the window's labels do.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->adjustSize();
  label->move(x, y);
  return label;
}

}  // namespace

TfmMain::TfmMain(const TMainOptions& options, QWidget* parent) : QMainWindow(parent) {
  // "[*]" is where Qt shows the mark of unsaved changes, as the system draws it.
  setWindowTitle(QString::fromLatin1(ProductName) + QStringLiteral("[*]"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(WindowFont());

  if (options.Prompts) {
    FPrompts = options.Prompts;
  } else {
    FOwnPrompts = std::make_unique<TQtPrompts>(this);
    FPrompts = FOwnPrompts.get();
  }
  FDoc = new TDocument(*FPrompts, options.LoadScript, this);

  CreateComponents();
  CreateMenus();
  // Fixed size: the client area plus the menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  FormCreate(options);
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
  Client->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(Client);

  Label1 = MakeLabel(Client, "Label1", QStringLiteral("Name:"), 6, 16);

  ColorPanels = CreateColorPanels(Client);

  pnlEdit = new TEditPanel(Client);
  pnlEdit->setObjectName(QStringLiteral("pnlEdit"));
  Place(pnlEdit, 6, 32, 273, 21);

  btnSymbol = new QPushButton(QStringLiteral("\u00B6"), Client);
  btnSymbol->setObjectName(QStringLiteral("btnSymbol"));
  Place(btnSymbol, 285, 32, 20, 20);
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(13);
  btnSymbol->setFont(arial);
  btnSymbol->setToolTip(QStringLiteral("Add Symbol..."));
  connect(btnSymbol, &QPushButton::clicked, this, &TfmMain::btnSymbolClick);

  Label2 = MakeLabel(Client, "Label2", QStringLiteral("Delay (ms):"), 310, 14);

  speDelay = new TSpinEdit(Client);
  speDelay->setObjectName(QStringLiteral("speDelay"));
  Place(speDelay, 310, 30, 57, 22);
  speDelay->SetMaxValue(MaxDelay);

  btnAdd = new QPushButton(QStringLiteral("Add"), Client);
  btnAdd->setObjectName(QStringLiteral("btnAdd"));
  Place(btnAdd, 370, 32, 34, 20);
  btnAdd->setToolTip(QStringLiteral("Add name"));
  btnAdd->setEnabled(false);

  pnlEdit->SetColorPanels(ColorPanels);
  pnlEdit->SetAddButton(btnAdd);
  connect(pnlEdit, &TEditPanel::EnableAddRequested, this, &TfmMain::EnableAdd);
  connect(pnlEdit, &TEditPanel::SymbolRequested, this, &TfmMain::btnSymbolClick);

  // The total sits at the top right corner of the band above the grid and grows leftward.
  lblDuration = new QLabel(QStringLiteral("0 ms "), Client);
  lblDuration->setObjectName(QStringLiteral("lblDuration"));
  Place(lblDuration, ClientWidth - 4 - DurationLabelWidth, 0, DurationLabelWidth, 14);
  lblDuration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblPlayed = new QLabel(Client);
  lblPlayed->setObjectName(QStringLiteral("lblPlayed"));
  lblPlayed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblPlayed->hide();

  // The size of the script, left of the total, and Options > "Console buffer".
  ConsoleBuffer = new TConsoleBufferCommand(*FDoc, Client, lblDuration, this);
  ConsoleBuffer->setObjectName(QStringLiteral("ConsoleBuffer"));
  ConsoleBuffer->SetLeftBound(BandLeft(ColorPanels));

  Grid = new TFrameGrid(*FDoc, Client);
  Grid->setObjectName(QStringLiteral("Grid"));
  Place(Grid, 0, 60, ClientWidth, 252);

  pnlAnim = new TPreviewStrip(*Grid, Client);
  pnlAnim->setObjectName(QStringLiteral("pnlAnim"));
  Place(pnlAnim, 0, 312, ClientWidth, 22);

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
  connect(FDoc, &TDocument::ModifiedChanged, this, &TfmMain::EnableMenu);
  connect(FDoc, &TDocument::ModifiedChanged, this, &TfmMain::setWindowModified);
  connect(FDoc, &TDocument::FileNameChanged, this, &TfmMain::SetCaption);
  connect(FDoc, &TDocument::FileNameChanged, this, &TfmMain::EnableMenu);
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
    EnableAdd();
    // Through the grid, so that both focus handlers run on the way, as the user's Tab would.
    Grid->setFocus(Qt::OtherFocusReason);
    pnlEdit->setFocus(Qt::OtherFocusReason);
  });

  setTabOrder(pnlEdit, btnSymbol);
  setTabOrder(btnSymbol, speDelay);
  setTabOrder(speDelay, btnAdd);
  setTabOrder(btnAdd, Grid);
}

void TfmMain::CreateMenus() {
  auto item = [this](QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut, void (TfmMain::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  auto itemReturningBool = [this](QMenu* menu, const char* name, const QString& caption,
                                  const QKeySequence& shortcut, bool (TfmMain::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
  };

  mnuFile = menuBar()->addMenu(QStringLiteral("File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mniNew = item(mnuFile, "mniNew", QStringLiteral("New"), QKeySequence(QStringLiteral("Ctrl+N")),
                &TfmMain::mniNewClick);
  mniLoad = item(mnuFile, "mniLoad", QStringLiteral("Load"), QKeySequence(QStringLiteral("Ctrl+O")),
                 &TfmMain::mniLoadClick);
  mnuRecent = mnuFile->addMenu(QStringLiteral("Recent files"));
  mnuRecent->setObjectName(QStringLiteral("mnuRecent"));
  mniSave = itemReturningBool(mnuFile, "mniSave", QStringLiteral("Save"),
                              QKeySequence(QStringLiteral("Ctrl+S")), &TfmMain::mniSaveClick);
  mniSaveAs =
      itemReturningBool(mnuFile, "mniSaveAs", QStringLiteral("Save as..."),
                        QKeySequence(QStringLiteral("Ctrl+Shift+S")), &TfmMain::mniSaveAsClick);
  GifExport = new TGifExportCommand(this);
  GifExport->setObjectName(QStringLiteral("GifExport"));
  mniExportGif = GifExport->ExportAction();
  mnuFile->addAction(mniExportGif);
  connect(mniExportGif, &QAction::triggered, this, &TfmMain::mniExportGifClick);
  mnuFile->addSeparator();
  mniExit = item(mnuFile, "mniExit", QStringLiteral("Exit"), QKeySequence(QStringLiteral("Alt+F4")),
                 &TfmMain::mniExitClick);
  mniSave->setEnabled(false);
  mniSaveAs->setEnabled(false);

  mnuEdit = menuBar()->addMenu(QStringLiteral("Edit"));
  mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
  mniUndoFrames = item(mnuEdit, "mniUndoFrames", QStringLiteral("Undo"),
                       QKeySequence(QStringLiteral("Ctrl+Z")), &TfmMain::mniUndoFramesClick);
  mniRedoFrames = item(mnuEdit, "mniRedoFrames", QStringLiteral("Redo"),
                       QKeySequence(QStringLiteral("Ctrl+Y")), &TfmMain::mniRedoFramesClick);
  mniRedoFrames->setShortcuts(
      {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
  const QUndoStack& stack = FDoc->UndoStack();
  for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
    connect(&stack, signal, this, &TfmMain::EnableUndo);
  for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
    connect(&stack, signal, this, &TfmMain::EnableUndo);
  EnableUndo();
  // The grid's own commands, with its keys and its enabled states; chosen here they act on the
  // frames wherever the focus was, and leave it on the grid.
  mnuEdit->addSeparator();
  for (QAction* action : Grid->EditActions()) {
    mnuEdit->addAction(action);
    connect(action, &QAction::triggered, this, [this] { Grid->setFocus(Qt::OtherFocusReason); });
  }
  mnuEdit->addSeparator();
  mniCopyScript = item(mnuEdit, "mniCopyScript", QStringLiteral("Copy as script"), {},
                       &TfmMain::mniCopyScriptClick);
  mniPasteScript = item(mnuEdit, "mniPasteScript", QStringLiteral("Paste script"), {},
                        &TfmMain::mniPasteScriptClick);
  mniCopyScript->setEnabled(false);

  mnuOptions = menuBar()->addMenu(QStringLiteral("Options"));
  mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
  mniGameFPS =
      item(mnuOptions, "mniGameFPS", QStringLiteral("Game FPS"), {}, &TfmMain::mniGameFPSClick);
  mnuOptions->addMenu(ConsoleBuffer->BufferMenu());
  mniGameFolder = item(mnuOptions, "mniGameFolder", QStringLiteral("Game folder..."), {},
                       &TfmMain::mniGameFolderClick);
  mniGameFolder->setEnabled(false);
  mnuFrames = menuBar()->addMenu(QStringLiteral("Frames"));
  mnuFrames->setObjectName(QStringLiteral("mnuFrames"));
  mniEffect = item(mnuFrames, "mniEffect", QStringLiteral("Effect..."),
                   QKeySequence(QStringLiteral("Ctrl+E")), &TfmMain::mniEffectClick);
  mniColorGradient = item(mnuFrames, "mniColorGradient", QStringLiteral("Colour as gradient"), {},
                          &TfmMain::mniColorGradientClick);
  mniColorGradient->setEnabled(false);
  pnlEdit->AddPopupAction(mniColorGradient);
  // At the top of the grid's popup, so that the frame commands keep their places from the bottom.
  Grid->InsertPopupActions({mniEffect});
  Grid->InsertPopupActions({mniUndoFrames, mniRedoFrames});
  mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mniAbout = item(mnuHelp, "mniAbout", QStringLiteral("About..."), {}, &TfmMain::mniAboutClick);
}

void TfmMain::FormCreate(const TMainOptions& options) {
  FAppDir = options.AppDir.isEmpty() ? QCoreApplication::applicationDirPath() : options.AppDir;
  if (!FAppDir.endsWith(QLatin1Char('/'))) FAppDir += QLatin1Char('/');

  FGameFont = std::make_unique<TGameFont>(TGameFont::SearchFolders(FAppDir));
  FBaseCaption = QString::fromLatin1(ProductName);

  FSettings = std::make_unique<TSettingsFile>(
      options.SettingsPath.isEmpty() ? SettingsFilePath(FAppDir) : options.SettingsPath,
      PortableSettingsPath(FAppDir));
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
  CenterOnScreen(*this);
  mniNewClick();
  // The colour-7 panel shows pressed without a mark being inserted, and the caret starts.
  TNameEditor& editor = pnlEdit->Editor();
  editor.SyncPanel(DefaultColor);
  editor.UpdateCursor();
}

void TfmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TfmMain::FormResize() { pnlEdit->resize(Client->width() - 137, pnlEdit->height()); }

void TfmMain::closeEvent(QCloseEvent* event) {
  if (FClosed) return event->accept();
  if (!FormCloseQuery()) return event->ignore();
  FormClose();
  event->accept();
}

bool TfmMain::FormCloseQuery() { return FDoc->FileModified() != IDCANCEL; }

void TfmMain::FormClose() {
  FClosed = true;
  TSettings settings;
  settings.GameFPS = FDoc->GameFPS();
  settings.Loop = pnlAnim->Loop();
  settings.LoadPath = FDoc->OpenDialogDir();
  settings.SavePath = FDoc->SaveDialogDir();
  GifExport->WriteSettings(settings);
  if (!FSettings->Write(settings))
    ShowErrorBox(Prompts(), QStringLiteral("Unable to write to %1").arg(FSettings->FilePath()));
  FGameFont.reset();
}

// --- Enabling rules ---

void TfmMain::EnableAdd() {
  bool hasCharacter = false;
  for (unsigned char b : EditText()) hasCharacter = hasCharacter || !IsMark(b);
  btnAdd->setEnabled(hasCharacter);
  mniColorGradient->setEnabled(hasCharacter && FControlsEnabled);
}

void TfmMain::EnableMenu() {
  mniSave->setEnabled(FDoc->Modified());
  mniSaveAs->setEnabled(!FDoc->Frames().Empty());
  // The place is a folder's, and the document names its folder once it has a file.
  mniGameFolder->setEnabled(!FDoc->NativePath().empty());
  mniCopyScript->setEnabled(!FDoc->Frames().Empty());
  mniExportGif->setEnabled(!FDoc->Frames().Empty() && !pnlAnim->Playing());
}

void TfmMain::EnableUndo() {
  // A '&' in an effect's name is shown, not taken for a menu accelerator.
  const auto caption = [](const char* verb, const QString& step) {
    QString text = QString::fromLatin1(verb);
    if (!step.isEmpty())
      text += QLatin1Char(' ') + QString(step).replace(QLatin1Char('&'), QStringLiteral("&&"));
    return text;
  };
  const QUndoStack& stack = FDoc->UndoStack();
  mniUndoFrames->setText(caption("Undo", stack.undoText()));
  mniRedoFrames->setText(caption("Redo", stack.redoText()));
  mniUndoFrames->setEnabled(FControlsEnabled && stack.canUndo());
  mniRedoFrames->setEnabled(FControlsEnabled && stack.canRedo());
}

void TfmMain::EnableControls(bool enable) {
  for (QMenu* menu : {mnuFile, mnuEdit, mnuOptions, mnuFrames, mnuHelp})
    menu->menuAction()->setEnabled(enable);
  mniEffect->setEnabled(enable);
  // Their keys would act with their menu closed.
  FControlsEnabled = enable;
  if (!enable) mniColorGradient->setEnabled(false);
  EnableUndo();
  for (QWidget* child : Client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != pnlAnim && child != lblPlayed) child->setEnabled(enable);
  mniExportGif->setEnabled(enable && !FDoc->Frames().Empty());
}

void TfmMain::UpdateDuration() {
  const std::int64_t total = FDoc->Frames().TotalDuration();
  // A total longer than the label's room grows leftward, keeping its right edge, up to the
  // colour panels.
  const int right = lblDuration->geometry().right();
  lblDuration->setText(
      FitText(lblDuration->fontMetrics(),
              {QString::fromStdString(DurationText(total)) + QLatin1Char(' '),
               QString::fromStdString(ShortDurationText(total)) + QLatin1Char(' ')},
              right + 1 - BandLeft(ColorPanels)));
  lblDuration->setToolTip(QStringLiteral("%1 ms").arg(
      QString::fromStdString(GroupedNumber(static_cast<std::uint64_t>(total)))));
  const int width = std::max(DurationLabelWidth,
                             lblDuration->fontMetrics().horizontalAdvance(lblDuration->text()));
  lblDuration->setGeometry(right + 1 - width, 0, width, lblDuration->height());
  ConsoleBuffer->Refresh();
  EnableMenu();
  pnlAnim->SetCanPlay(!FDoc->Frames().Empty());
}

const std::string& TfmMain::EditText() const { return pnlEdit->Editor().EditText(); }

void TfmMain::btnSymbolClick() {
  if (!fmSymbol) {
    fmSymbol = new TfmSymbol(this);
    // A symbol is typed through the editor's character path: the length limit, undo and the
    // replacement of a selection apply.
    connect(fmSymbol, &TfmSymbol::SymbolChosen, this,
            [this](unsigned char code) { pnlEdit->Editor().Char(code); });
    FAppMessage->SetSymbolPicker(fmSymbol, fmSymbol);
  }
  pnlEdit->setFocus();
  fmSymbol->exec();
  pnlEdit->setFocus();
}

// --- File commands ---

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
  EnableAdd();
}

void TfmMain::mniNewClick() { FDoc->New(); }

bool TfmMain::mniSaveClick() { return FDoc->Save(); }

bool TfmMain::mniSaveAsClick() { return FDoc->SaveAs(); }

void TfmMain::mniLoadClick() { FDoc->Load(); }

void TfmMain::OpenRecent(const QString& path) {
  if (!QFileInfo::exists(path)) {
    Prompts().MessageBox(QStringLiteral("\"%1\" is no longer there; it is taken off the recent "
                                        "files.")
                             .arg(QDir::toNativeSeparators(path)),
                         QString::fromLatin1(ProductName), TMsgButtons::Ok, TMsgIcon::Warning);
    FRecent.Remove(path);
    UpdateRecentMenu();
    return;
  }
  FDoc->Open(path);
}

void TfmMain::UpdateRecentMenu() {
  mnuRecent->clear();
  const QStringList& files = FRecent.Files();
  for (int i = 0; i < files.size(); ++i) {
    // A long path is shortened in its middle: its folder's start and the file's name both tell.
    QString shown = QDir::toNativeSeparators(files[i]);
    if (shown.size() > RecentPathChars)
      shown = shown.left(RecentPathChars / 2 - 2) + QStringLiteral("...") +
              shown.right(RecentPathChars / 2 - 1);
    QAction* action = mnuRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"))));
    action->setObjectName(QStringLiteral("mniRecent%1").arg(i + 1));
    connect(action, &QAction::triggered, this, [this, path = files[i]] { OpenRecent(path); });
  }
  mnuRecent->menuAction()->setEnabled(!files.isEmpty());
}

void TfmMain::OpenFile(const QString& path) { FDoc->Open(path); }

void TfmMain::OpenNativeFile(const std::string& path) { FDoc->OpenNativePath(path); }

void TfmMain::dragEnterEvent(QDragEnterEvent* event) {
  // While playing, the File menu is out of reach, and so is a load by drop.
  if (mnuFile->menuAction()->isEnabled() && DroppedScript(event->mimeData()))
    event->acceptProposedAction();
}

void TfmMain::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = DroppedScript(event->mimeData());
  if (!path || !mnuFile->menuAction()->isEnabled()) return;
  event->acceptProposedAction();
  // The questions Load may ask must not run inside the drop: the program the file came from
  // would wait for the end of the drag until they are answered.
  QMetaObject::invokeMethod(
      this, [this, file = *path] { OpenFile(file); }, Qt::QueuedConnection);
}

void TfmMain::mniExitClick() { close(); }

void TfmMain::mniExportGifClick() {
  const TFrameList& cfgs = FDoc->Frames();
  if (cfgs.Empty() || pnlAnim->Playing()) return;
  const TFrameCommands& cmd = Grid->Commands();
  const TFrameRange range = PlayedFrames(cmd.Top(), cmd.Bottom(), cfgs.CfgCount());
  const QString fileName = FDoc->FileName();
  const QString name = fileName.isEmpty()
                           ? QString()
                           : QFileInfo(fileName).completeBaseName() + QStringLiteral(".gif");
  GifExport->Export(Prompts(), cfgs.ToVector(), range, name, FDoc->NativePath());
}

// --- Options and Help ---

void TfmMain::mniGameFPSClick() {
  if (!fmFPS) fmFPS = new TfmFPS(this);
  fmFPS->SetGameFPS(FDoc->GameFPS());
  if (Prompts().ExecDialog(*fmFPS) != IDOK) return;
  FDoc->SetGameFPS(fmFPS->GameFPS());
  // The script's last line holds the rate.
  ConsoleBuffer->Refresh();
}

void TfmMain::mniGameFolderClick() { FDoc->AskGameFolder(); }

void TfmMain::mniAboutClick() {
  TfmAbout fmAbout(this);
  Prompts().ExecDialog(fmAbout);
}

}  // namespace gq

namespace gq {

// --- Frames ---

void TfmMain::btnAddClick() {
  Grid->Add({speDelay->CheckValue(speDelay->Value()), ColToStr(EditText())});
  pnlEdit->Editor().SelectAllAfterAdd();
}

void TfmMain::speDelayKeyDown(int key, Qt::KeyboardModifiers) {
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && btnAdd->isEnabled()) btnAddClick();
}

void TfmMain::GridDblClick() {
  const std::optional<TCfg> frame = Grid->TakeBack();
  if (!frame) return;
  speDelay->SetValue(frame->Delay);
  // No undo snapshot: the editor's previous text is replaced.
  pnlEdit->Editor().LoadName(frame->Name);
}

void TfmMain::mniDelayClick() {
  const TFrameCommands& cmd = Grid->Commands();
  if (!cmd.CanGridAction()) return;
  if (!fmDelay)
    fmDelay = new TfmDelay(speDelay->MinValue(), speDelay->MaxValue(), speDelay->Value(), this);
  const int result = Prompts().ExecDialog(*fmDelay);
  if (result < DelayPlus || result > DelayEqual) return;
  const int first = cmd.FirstSelectedFrame();
  const int count = cmd.SelectedFrameCount();
  FDoc->EditDelays(TDelayEdit::ModifyDelay, first, count, [&](TFrameList& cfgs) {
    ModifyDelays(cfgs, first, count, static_cast<TDelayResult>(result), fmDelay->Inputs(),
                 speDelay->MinValue(), speDelay->MaxValue());
    return true;
  });
  FocusChangedFrames();
}

void TfmMain::mniDurationClick() {
  const TFrameCommands& cmd = Grid->Commands();
  if (!cmd.CanGridAction()) return;
  if (!fmDuration) fmDuration = new TfmDuration(this);
  const int first = cmd.FirstSelectedFrame();
  const int count = cmd.SelectedFrameCount();
  const TDurationField field = DurationField(FDoc->Frames(), first, count, FMinDelay);
  fmDuration->SetField(field.MinValue, field.MaxValue, field.Value);
  if (Prompts().ExecDialog(*fmDuration) != IDOK) return;
  std::optional<std::string> error;
  FDoc->EditDelays(TDelayEdit::NewDuration, first, count, [&](TFrameList& cfgs) {
    error = ScaleDelays(cfgs, first, count, fmDuration->Duration(), FMinDelay);
    return !error;
  });
  if (error) ShowErrorBox(Prompts(), QString::fromStdString(*error));
  FocusChangedFrames();
}

void TfmMain::mniEffectClick() {
  if (pnlAnim->Playing()) return;
  TfmEffect fmEffect(FMinDelay, this);
  fmEffect.SetPrompts(&Prompts());
  fmEffect.SetPresetsPath(FPresetsPath);
  fmEffect.SetChoice(ReadEffectChoice(FSettings->FilePath()));
  fmEffect.SetSource(EditText());
  const std::string path = FDoc->NativePath();
  fmEffect.SetTarget({&FDoc->Frames(), Grid->Commands().Bottom() - 1, FDoc->GameFPS(),
                      FDoc->ConsoleLimit(), path.empty() ? std::string("noname.cfg") : path});
  if (Prompts().ExecDialog(fmEffect) != IDOK) return;
  // Remembering the choice is a convenience: a settings file that cannot be written is told of
  // when the window closes.
  WriteEffectChoice(FSettings->FilePath(), fmEffect.Choice());
  // All the steps' frames go in as one insert, one step to undo.
  InsertFrames(fmEffect.Frames(), fmEffect.InsertName());
}

void TfmMain::mniColorGradientClick() {
  if (!mniColorGradient->isEnabled()) return;
  const TEffectChoice choice = ReadEffectChoice(FSettings->FilePath());
  pnlEdit->Editor().ColorAsGradient(choice.Of(TEffectKind::Gradient).Palette);
  pnlEdit->setFocus(Qt::OtherFocusReason);
}

void TfmMain::InsertFrames(const std::vector<TCfg>& frames, const std::string& effectName) {
  if (frames.empty()) return;
  const int row = Grid->Commands().Bottom();
  FDoc->InsertEffect(row - 1, frames, effectName);
  Grid->ShowFrames(row - 1, static_cast<int>(frames.size()));
  FocusChangedFrames();
}

void TfmMain::FocusChangedFrames() { Grid->setFocus(Qt::OtherFocusReason); }

void TfmMain::mniCopyScriptClick() {
  const TFrameCommands& cmd = Grid->Commands();
  const TFrameList& cfgs = FDoc->Frames();
  if (cfgs.Empty()) return;
  TFrameList frames;
  if (cmd.CanGridAction())
    frames.InsertFrames(0, cfgs.CopyFrames(cmd.FirstSelectedFrame(), cmd.SelectedFrameCount()));
  else
    frames = cfgs;
  try {
    QGuiApplication::clipboard()->setText(BytesToText(ScriptLines(frames)));
  } catch (const TFileError& error) {
    ShowErrorBox(Prompts(), PathText(error.what()));
  }
}

void TfmMain::mniPasteScriptClick() {
  const int row = Grid->Commands().Bottom();
  const int count = FDoc->PasteScript(row - 1, TextToBytes(QGuiApplication::clipboard()->text()));
  if (count == 0) return;
  Grid->ShowFrames(row - 1, count);
  FocusChangedFrames();
}

void TfmMain::ShowPlayedFrame(int frame) {
  const TFrameList& cfgs = FDoc->Frames();
  const std::int64_t at = FPlayPosition.At(cfgs, frame);
  const QString number =
      QString::fromStdString(GroupedNumber(static_cast<std::uint64_t>(frame) + 1));
  const QString count =
      QString::fromStdString(GroupedNumber(static_cast<std::uint64_t>(cfgs.CfgCount())));
  const QString time = QString::fromStdString(DurationText(at));
  const int right = ClientWidth - 4;
  const int left = BandLeft(ColorPanels);
  lblPlayed->setText(FitText(lblPlayed->fontMetrics(),
                             {QStringLiteral("frame %1 of %2 at %3 ").arg(number, count, time),
                              QStringLiteral("%1 of %2 at %3 ").arg(number, count, time),
                              QStringLiteral("%1 at %2 ").arg(number, time)},
                             right - left));
  lblPlayed->setGeometry(left, 0, right - left, lblDuration->height());
  lblPlayed->show();
}

void TfmMain::mniUndoFramesClick() {
  if (mniUndoFrames->isEnabled()) FDoc->UndoStack().undo();
}

void TfmMain::mniRedoFramesClick() {
  if (mniRedoFrames->isEnabled()) FDoc->UndoStack().redo();
}

}  // namespace gq
