#include "ui/uMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "model/Constants.h"
#include "model/Names.h"
#include "render/ByteMapping.h"
#include "script/ScriptReader.h"
#include "script/ScriptWriter.h"
#include "ui/Document.h"
#include "ui/GameFont.h"
#include "ui/ScriptDrop.h"
#include "ui/WindowFont.h"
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
#include "ui/frames/DelayRules.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/settings/Settings.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/WindowPlacement.h"

namespace gq {

namespace {

constexpr int ClientWidth = 412;
constexpr int ClientHeight = 334;

void Place(QWidget* w, int x, int y, int width, int height) { w->setGeometry(x, y, width, height); }

// Labels size themselves to their text, as the window's labels do.
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->adjustSize();
  label->move(x, y);
  return label;
}

}  // namespace

TfmMain::TfmMain(const TMainOptions& options, QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromLatin1(ProductName));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(WindowFont());

  if (options.Prompts) {
    FPrompts = options.Prompts;
  } else {
    OwnPrompts = std::make_unique<TQtPrompts>(this);
    FPrompts = OwnPrompts.get();
  }
  Doc = new TDocument(*FPrompts, options.LoadScript, this);

  CreateComponents();
  CreateMenus();
  // Fixed size: the client area plus the menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  FormCreate(options);
}

TfmMain::~TfmMain() {
  if (AppMessage) qApp->removeEventFilter(AppMessage.get());
}

void TfmMain::CreateComponents() {
  Client = new QWidget(this);
  Client->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(Client);

  Label1 = MakeLabel(Client, QStringLiteral("Name:"), 6, 16);

  ColorPanels = CreateColorPanels(Client);

  pnlEdit = new TEditPanel(Client);
  Place(pnlEdit, 6, 32, 273, 21);

  btnSymbol = new QPushButton(QStringLiteral("\u00B6"), Client);
  btnSymbol->setObjectName(QStringLiteral("btnSymbol"));
  Place(btnSymbol, 285, 32, 20, 20);
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(13);
  btnSymbol->setFont(arial);
  btnSymbol->setToolTip(QStringLiteral("Add Symbol..."));
  connect(btnSymbol, &QPushButton::clicked, this, &TfmMain::btnSymbolClick);

  Label2 = MakeLabel(Client, QStringLiteral("Delay (ms):"), 310, 14);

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
  connect(pnlEdit, &TEditPanel::SymbolRequested, this, &TfmMain::mniSymbolClick);

  // The total sits at the top right corner of the band above the grid and grows leftward.
  lblDuration = new QLabel(QStringLiteral("0 ms "), Client);
  lblDuration->setObjectName(QStringLiteral("lblDuration"));
  Place(lblDuration, ClientWidth - 104, 0, 100, 14);
  lblDuration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Grid = new TFrameGrid(*Doc, Client);
  Grid->setObjectName(QStringLiteral("Grid"));
  Place(Grid, 0, 60, ClientWidth, 252);
  popGrid = Grid->popGrid;
  mniCut = Grid->mniCut;
  mniCopy = Grid->mniCopy;
  mniPaste = Grid->mniPaste;
  mniDelete = Grid->mniDelete;
  mniDelay = Grid->mniDelay;
  mniDuration = Grid->mniDuration;

  pnlAnim = new TPreviewStrip(*Grid, Client);
  pnlAnim->setObjectName(QStringLiteral("pnlAnim"));
  Place(pnlAnim, 0, 312, ClientWidth, 22);
  imgPreview = pnlAnim->imgPreview;
  btnPlay = pnlAnim->btnPlay;
  btnStop = pnlAnim->btnStop;
  btnLoop = pnlAnim->btnLoop;
  tmrAnim = pnlAnim->tmrAnim;

  connect(btnAdd, &QPushButton::clicked, this, [this] {
    // A click leaves the focus on the button; the next name is typed into the editor.
    pnlEdit->setFocus(Qt::OtherFocusReason);
    btnAddClick();
  });
  connect(speDelay, &TSpinEdit::KeyDown, this, &TfmMain::speDelayKeyDown);
  // The views follow the document whatever command changed it.
  connect(Doc, &TDocument::Reset, this, &TfmMain::DocumentReset);
  for (auto signal :
       {&TDocument::FramesInserted, &TDocument::FramesRemoved, &TDocument::FramesChanged}) {
    connect(Doc, signal, Grid, &TFrameGrid::FramesReset);
    connect(Doc, signal, this, &TfmMain::UpdateDuration);
  }
  connect(Doc, &TDocument::ModifiedChanged, this, &TfmMain::EnableMenu);
  connect(Doc, &TDocument::FileNameChanged, this, &TfmMain::SetCaption);
  connect(Grid, &TFrameGrid::TakeBackRequested, this, &TfmMain::GridDblClick);
  connect(mniDelay, &QAction::triggered, this, &TfmMain::mniDelayClick);
  connect(mniDuration, &QAction::triggered, this, &TfmMain::mniDurationClick);
  connect(pnlAnim, &TPreviewStrip::PlayStarted, this, [this] { EnableControls(false); });
  connect(pnlAnim, &TPreviewStrip::PlayStopped, this, [this] {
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
  mniNew = item(mnuFile, "mniNew", QStringLiteral("New"), QKeySequence(QStringLiteral("Ctrl+N")),
                &TfmMain::mniNewClick);
  mniLoad = item(mnuFile, "mniLoad", QStringLiteral("Load"), QKeySequence(QStringLiteral("Ctrl+O")),
                 &TfmMain::mniLoadClick);
  mniSave = itemReturningBool(mnuFile, "mniSave", QStringLiteral("Save"),
                              QKeySequence(QStringLiteral("Ctrl+S")), &TfmMain::mniSaveClick);
  mniSaveAs =
      itemReturningBool(mnuFile, "mniSaveAs", QStringLiteral("Save as..."),
                        QKeySequence(QStringLiteral("Ctrl+Shift+S")), &TfmMain::mniSaveAsClick);
  GifExport = new TGifExportCommand(this);
  mniExportGif = GifExport->mniExportGif;
  mnuFile->addAction(mniExportGif);
  connect(mniExportGif, &QAction::triggered, this, &TfmMain::mniExportGifClick);
  mnuFile->addSeparator();
  mniExit = item(mnuFile, "mniExit", QStringLiteral("Exit"), QKeySequence(QStringLiteral("Alt+F4")),
                 &TfmMain::mniExitClick);
  mniSave->setEnabled(false);
  mniSaveAs->setEnabled(false);

  mnuOptions = menuBar()->addMenu(QStringLiteral("Options"));
  mniGameFPS =
      item(mnuOptions, "mniGameFPS", QStringLiteral("Game FPS"), {}, &TfmMain::mniGameFPSClick);
  mnuOptions->addMenu(GifExport->mnuGifScale);
  mnuFrames = menuBar()->addMenu(QStringLiteral("Frames"));
  mniEffect = item(mnuFrames, "mniEffect", QStringLiteral("Effect..."),
                   QKeySequence(QStringLiteral("Ctrl+E")), &TfmMain::mniEffectClick);
  // At the top of the grid's popup, so that the frame commands keep their places from the bottom.
  QAction* firstGridItem = popGrid->actions().value(0);
  popGrid->insertAction(firstGridItem, mniEffect);
  popGrid->insertSeparator(firstGridItem);
  mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
  mniAbout = item(mnuHelp, "mniAbout", QStringLiteral("About..."), {}, &TfmMain::mniAboutClick);
}

void TfmMain::FormCreate(const TMainOptions& options) {
  AppDir = options.AppDir.isEmpty() ? QCoreApplication::applicationDirPath() : options.AppDir;
  if (!AppDir.endsWith(QLatin1Char('/'))) AppDir += QLatin1Char('/');

  GameFont = std::make_unique<TGameFont>(TGameFont::SearchFolders(AppDir));
  BaseCaption = windowTitle();

  Settings = std::make_unique<TSettingsFile>(
      options.SettingsPath.isEmpty() ? SettingsFilePath(AppDir) : options.SettingsPath,
      PortableSettingsPath(AppDir));
  const TSettings settings = Settings->Read();
  Doc->SetGameFPS(settings.GameFPS);
  btnLoop->setChecked(settings.Loop);
  Doc->SetDialogDirs(settings.LoadPath, settings.SavePath);
  GifExport->ExportDir = settings.ExportPath;
  GifExport->SetScale(settings.ExportScale);

  MinDelay = ComputeMinDelay(AnimFPS);
  Doc->SetMinDelay(MinDelay);
  speDelay->SetMinValue(MinDelay);
  speDelay->SetValue(MinDelay);

  AppMessage = std::make_unique<TAppMessage>(pnlEdit);
  qApp->installEventFilter(AppMessage.get());
  setAcceptDrops(true);
}

const QString& TfmMain::SettingsPath() const { return Settings->FilePath(); }

void TfmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (Shown) return;
  Shown = true;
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
  if (Closed) return event->accept();
  if (!FormCloseQuery()) return event->ignore();
  FormClose();
  event->accept();
}

bool TfmMain::FormCloseQuery() { return FileModified() != IDCANCEL; }

void TfmMain::FormClose() {
  Closed = true;
  const TSettings settings{Doc->GameFPS(),       btnLoop->isChecked(), Doc->OpenDialogDir(),
                           Doc->SaveDialogDir(), GifExport->ExportDir, GifExport->Scale()};
  if (!Settings->Write(settings))
    ShowErrorBox(Prompts(), QStringLiteral("Unable to write to %1").arg(Settings->FilePath()));
  GameFont.reset();
}

// --- Enabling rules ---

void TfmMain::EnableAdd() {
  bool hasCharacter = false;
  for (unsigned char b : EditText()) hasCharacter = hasCharacter || !IsMark(b);
  btnAdd->setEnabled(hasCharacter);
}

void TfmMain::EnableMenu() {
  mniSave->setEnabled(Doc->Modified());
  mniSaveAs->setEnabled(!Doc->Frames().Empty());
  mniExportGif->setEnabled(!Doc->Frames().Empty() && !pnlAnim->Playing());
}

void TfmMain::EnableControls(bool enable) {
  for (QMenu* menu : {mnuFile, mnuOptions, mnuFrames, mnuHelp})
    menu->menuAction()->setEnabled(enable);
  mniEffect->setEnabled(enable);
  for (QWidget* child : Client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != pnlAnim) child->setEnabled(enable);
  mniExportGif->setEnabled(enable && !Doc->Frames().Empty());
}

void TfmMain::UpdateDuration() {
  lblDuration->setText(QString::number(Doc->Frames().TotalDuration()) + QStringLiteral(" ms "));
  EnableMenu();
  btnPlay->setEnabled(!Doc->Frames().Empty());
}

void TfmMain::ResetGrid() {
  Grid->FramesReset();
  Grid->SelectRows(1, 1);
  Grid->ScrollToTop();
}

const std::string& TfmMain::EditText() const { return pnlEdit->Editor().EditText(); }

void TfmMain::ClearEditor() { pnlEdit->Editor().Clear(); }

void TfmMain::btnSymbolClick() {
  if (!fmSymbol) {
    fmSymbol = new TfmSymbol(this);
    // A symbol is typed through the editor's character path: the length limit, undo and the
    // replacement of a selection apply.
    fmSymbol->OnSymbol = [this](unsigned char code) { pnlEdit->Editor().Char(code); };
    AppMessage->SetSymbolPicker(fmSymbol, fmSymbol);
  }
  pnlEdit->setFocus();
  fmSymbol->exec();
  pnlEdit->setFocus();
}

// --- File commands ---

void TfmMain::SetCaption(const QString& fileName) {
  setWindowTitle(fileName.isEmpty()
                     ? BaseCaption
                     : BaseCaption + QStringLiteral(" - ") + QFileInfo(fileName).fileName());
}

int TfmMain::FileModified() { return Doc->FileModified(); }

void TfmMain::DocumentReset() {
  ClearEditor();
  speDelay->SetValue(MinDelay);
  ResetGrid();
  UpdateDuration();
  pnlEdit->setFocus();
  EnableAdd();
}

void TfmMain::mniNewClick() { Doc->New(); }

bool TfmMain::mniSaveClick() { return Doc->Save(); }

bool TfmMain::mniSaveAsClick() { return Doc->SaveAs(); }

void TfmMain::mniLoadClick() { Doc->Load(); }

void TfmMain::OpenFile(const QString& path) { Doc->Open(path); }

void TfmMain::LoadFromPath(const QString& path) { Doc->LoadFromPath(path); }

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
  const TFrameList& cfgs = Doc->Frames();
  if (cfgs.Empty() || pnlAnim->Playing()) return;
  const TFrameCommands& cmd = Grid->Commands();
  const TFrameRange range = PlayedFrames(cmd.Top(), cmd.Bottom(), cfgs.CfgCount());
  const QString& fileName = Doc->FileName();
  const QString name = fileName.isEmpty()
                           ? QString()
                           : QFileInfo(fileName).completeBaseName() + QStringLiteral(".gif");
  GifExport->Export(Prompts(), cfgs.CopyFrames(range.First, range.Count), name);
}

// --- Options and Help ---

void TfmMain::mniGameFPSClick() {
  if (!fmFPS) fmFPS = new TfmFPS(this);
  fmFPS->SetGameFPS(Doc->GameFPS());
  if (Prompts().ExecDialog(*fmFPS) == IDOK) Doc->SetGameFPS(fmFPS->GameFPS());
}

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

bool TfmMain::CanGridAction() const { return Grid->Commands().CanGridAction(); }
void TfmMain::GridCopy() { Grid->GridCopy(); }
void TfmMain::GridCut() { Grid->GridCut(); }
void TfmMain::GridPaste() { Grid->GridPaste(); }
void TfmMain::GridDelete() { Grid->GridDelete(); }

void TfmMain::mniDelayClick() {
  const TFrameCommands& cmd = Grid->Commands();
  if (!cmd.CanGridAction()) return;
  if (!fmDelay)
    fmDelay = new TfmDelay(speDelay->MinValue(), speDelay->MaxValue(), speDelay->Value(), this);
  const int result = Prompts().ExecDialog(*fmDelay);
  if (result < DelayPlus || result > DelayEqual) return;
  const int first = cmd.FirstSelectedFrame();
  const int count = cmd.SelectedFrameCount();
  Doc->EditFrames(first, count, [&](TFrameList& cfgs) {
    ModifyDelays(cfgs, first, count, static_cast<TDelayResult>(result), fmDelay->Inputs(),
                 speDelay->MinValue(), speDelay->MaxValue());
    return true;
  });
}

void TfmMain::mniDurationClick() {
  const TFrameCommands& cmd = Grid->Commands();
  if (!cmd.CanGridAction()) return;
  if (!fmDuration) fmDuration = new TfmDuration(this);
  const int first = cmd.FirstSelectedFrame();
  const int count = cmd.SelectedFrameCount();
  const TDurationField field = DurationField(Doc->Frames(), first, count, MinDelay);
  fmDuration->SetField(field.MinValue, field.MaxValue, field.Value);
  if (Prompts().ExecDialog(*fmDuration) != IDOK) return;
  std::optional<std::string> error;
  Doc->EditFrames(first, count, [&](TFrameList& cfgs) {
    error = ScaleDelays(cfgs, first, count, fmDuration->Duration(), MinDelay);
    return !error;
  });
  if (error) ShowErrorBox(Prompts(), QString::fromStdString(*error));
}

void TfmMain::mniEffectClick() {
  if (pnlAnim->Playing()) return;
  TfmEffect fmEffect(MinDelay, this);
  fmEffect.SetChoice(ReadEffectChoice(SettingsPath()));
  fmEffect.SetSource(EditText());
  if (Prompts().ExecDialog(fmEffect) != IDOK) return;
  // Remembering the choice is a convenience: a settings file that cannot be written is told of
  // when the window closes.
  WriteEffectChoice(SettingsPath(), fmEffect.Choice());
  InsertFrames(fmEffect.Frames());
}

void TfmMain::InsertFrames(const std::vector<TCfg>& frames) {
  if (frames.empty()) return;
  const int row = Grid->Commands().Bottom();
  Doc->InsertFrames(row - 1, frames);
  Grid->SelectRows(row, row + static_cast<int>(frames.size()) - 1);
}

void TfmMain::btnPlayClick() { pnlAnim->btnPlayClick(); }
void TfmMain::tmrAnimTimer() { pnlAnim->tmrAnimTimer(); }
void TfmMain::btnStopClick() { pnlAnim->btnStopClick(); }

}  // namespace gq
