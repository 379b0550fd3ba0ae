#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include "ui/Document.h"
#include "ui/console/ConsoleBufferCommand.h"
#include "ui/editor/EditPanel.h"
#include "ui/export/GifExportCommand.h"
#include "ui/frames/FrameGrid.h"
#include "ui/settings/LanguageMenu.h"
#include "ui/settings/Settings.h"
#include "ui/uMain.h"

// The window's menus, made from one table of their commands.

namespace gq {

namespace {

constexpr int RecentPathChars = 60;

// The undo stack's own texts for its actions, given again in the program's translations, which
// are searched before Qt's: with their Alt keys, and in forms that read with the steps' names.
[[maybe_unused]] constexpr const char* UndoTexts[] = {
    QT_TRANSLATE_NOOP("QUndoStack", "Undo %1"),
    QT_TRANSLATE_NOOP("QUndoStack", "Undo"),
    QT_TRANSLATE_NOOP("QUndoStack", "Redo %1"),
    QT_TRANSLATE_NOOP("QUndoStack", "Redo"),
};

// The platform's keys for a standard command, or the program's own where it has none.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& own = {}) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  if (keys.isEmpty() && !own.isEmpty()) keys << own;
  return keys;
}

}  // namespace

QMenu* TfmMain::AddMenu(const char* name, const QString& caption) {
  QMenu* menu = menuBar()->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

void TfmMain::CreateMenus() {
  mnuFile = AddMenu("mnuFile", tr("File"));
  mnuEdit = AddMenu("mnuEdit", tr("Edit"));
  mnuOptions = AddMenu("mnuOptions", tr("Options"));
  mnuFrames = AddMenu("mnuFrames", tr("Frames"));
  mnuHelp = AddMenu("mnuHelp", tr("Help"));
  mnuRecent = new QMenu(tr("Recent files"), this);
  mnuRecent->setObjectName(QStringLiteral("mnuRecent"));
  GifExport = new TGifExportCommand(this);
  GifExport->setObjectName(QStringLiteral("GifExport"));
  const QUndoStack& stack = FDoc->UndoStack();
  // Made by the undo stack, which names the step they would take: "Undo Delete 2 frames", in
  // the words of UndoTexts.
  mniUndoFrames = stack.createUndoAction(this);
  mniRedoFrames = stack.createRedoAction(this);
  mniUndoFrames->setObjectName(QStringLiteral("mniUndoFrames"));
  mniRedoFrames->setObjectName(QStringLiteral("mniRedoFrames"));
  const auto playing = [this] { return !FControlsEnabled; };
  const auto hasFrames = [this] { return !FDoc->Frames().Empty(); };

  // Every command of the menus: where it goes, its caption, keys, handler and enabling rule. A
  // row without a caption puts in an action made elsewhere, or a separator when it has none.
  struct TRow {
    QMenu* Menu;
    QAction** Action;
    const char* Name = nullptr;
    const char* Caption = nullptr;
    QList<QKeySequence> Keys = {};
    std::function<void()> Run = {};
    std::function<bool()> Enabled = {};
  };
  QAction* recent = mnuRecent->menuAction();
  QAction* buffer = ConsoleBuffer->BufferMenu()->menuAction();
  QAction* language = MakeLanguageMenu(this, FAppDir, FSettings->FilePath())->menuAction();
  QAction* separator = nullptr;
  mniExportGif = GifExport->ExportAction();
  const TRow rows[] = {
      {mnuFile, &mniNew, "mniNew", QT_TR_NOOP("New"), StandardKeys(QKeySequence::New),
       [this] { mniNewClick(); }},
      {mnuFile, &mniLoad, "mniLoad", QT_TR_NOOP("Load"), StandardKeys(QKeySequence::Open),
       [this] { mniLoadClick(); }},
      {mnuFile, &recent},
      {mnuFile, &mniSave, "mniSave", QT_TR_NOOP("Save"), StandardKeys(QKeySequence::Save),
       [this] { mniSaveClick(); }, [this] { return FDoc->Modified(); }},
      {mnuFile, &mniSaveAs, "mniSaveAs", QT_TR_NOOP("Save as..."),
       StandardKeys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
       [this] { mniSaveAsClick(); }, hasFrames},
      {mnuFile,
       &mniExportGif,
       nullptr,
       nullptr,
       {},
       [this] { mniExportGifClick(); },
       [hasFrames, playing] { return hasFrames() && !playing(); }},
      {mnuFile, &separator},
      // Alt+F4 everywhere, as the system's window has it, and the platform's Quit besides.
      {mnuFile, &mniExit, "mniExit", QT_TR_NOOP("Exit"),
       QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_F4)} +
           QKeySequence::keyBindings(QKeySequence::Quit),
       [this] { mniExitClick(); }},
      // Undo and Redo keep the keys the README's table gives on every system: the platform's
      // Alt+Backspace belongs to the name editor.
      {mnuEdit,
       &mniUndoFrames,
       nullptr,
       nullptr,
       {QKeySequence(Qt::CTRL | Qt::Key_Z)},
       {},
       [playing, &stack] { return !playing() && stack.canUndo(); }},
      {mnuEdit,
       &mniRedoFrames,
       nullptr,
       nullptr,
       {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
       {},
       [playing, &stack] { return !playing() && stack.canRedo(); }},
      {mnuEdit, &separator},
      {mnuEdit,
       &mniCopyScript,
       "mniCopyScript",
       QT_TR_NOOP("Copy as script"),
       {},
       [this] { mniCopyScriptClick(); },
       hasFrames},
      {mnuEdit,
       &mniPasteScript,
       "mniPasteScript",
       QT_TR_NOOP("Paste script"),
       {},
       [this] { mniPasteScriptClick(); }},
      {mnuOptions,
       &mniGameFPS,
       "mniGameFPS",
       QT_TR_NOOP("Game FPS"),
       {},
       [this] { mniGameFPSClick(); }},
      {mnuOptions, &buffer},
      // The place is a folder's, and the document names its folder once it has a file.
      {mnuOptions,
       &mniGameFolder,
       "mniGameFolder",
       QT_TR_NOOP("Game folder..."),
       {},
       [this] { mniGameFolderClick(); },
       [this] { return !FDoc->NativePath().empty(); }},
      {mnuOptions, &language},
      // Also in the grid's popup menu, where their keys act: they rest while playing.
      {mnuFrames,
       &mniEffect,
       "mniEffect",
       QT_TR_NOOP("Effect..."),
       {QKeySequence(Qt::CTRL | Qt::Key_E)},
       [this] { mniEffectClick(); },
       [playing] { return !playing(); }},
      {mnuFrames,
       &mniColorGradient,
       "mniColorGradient",
       QT_TR_NOOP("Colour as gradient"),
       {},
       [this] { mniColorGradientClick(); },
       [this, playing] { return !playing() && HasCharacter(); }},
      {mnuHelp, &mniAbout, "mniAbout", QT_TR_NOOP("About..."), {}, [this] { mniAboutClick(); }},
  };
  for (const TRow& row : rows) {
    if (row.Caption) {
      *row.Action = new QAction(tr(row.Caption), this);
      (*row.Action)->setObjectName(QString::fromLatin1(row.Name));
    }
    if (!*row.Action) {
      row.Menu->addSeparator();
      continue;
    }
    QAction* action = *row.Action;
    row.Menu->addAction(action);
    if (!row.Keys.isEmpty()) action->setShortcuts(row.Keys);
    if (row.Run) connect(action, &QAction::triggered, this, row.Run);
    if (row.Enabled) FCommands.push_back({action, row.Enabled});
  }
  // The grid's own commands, with its keys and its enabled states; chosen here they act on the
  // frames wherever the focus was, and leave it on the grid.
  for (QAction* action : Grid->EditActions()) {
    mnuEdit->insertAction(mniCopyScript, action);
    connect(action, &QAction::triggered, this, [this] { Grid->setFocus(Qt::OtherFocusReason); });
  }
  mnuEdit->insertSeparator(mniCopyScript);
  // F10 opens the menus, as Alt alone does where the platform has it.
  auto* menusKey = new QAction(this);
  menusKey->setShortcut(Qt::Key_F10);
  addAction(menusKey);
  connect(menusKey, &QAction::triggered, this, [this] {
    if (FControlsEnabled) menuBar()->setActiveAction(mnuFile->menuAction());
  });
  pnlEdit->AddPopupAction(mniColorGradient);
  // At the top of the grid's popup, so that the frame commands keep their places from the bottom.
  Grid->InsertPopupActions({mniEffect});
  Grid->InsertPopupActions({mniUndoFrames, mniRedoFrames});
  UpdateActions();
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

}  // namespace gq
