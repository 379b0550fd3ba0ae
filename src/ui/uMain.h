#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Constants.h"
#include "model/FrameList.h"
#include "script/ScriptReader.h"
#include "ui/frames/Playback.h"
#include "ui/settings/Prompts.h"
#include "ui/settings/RecentFiles.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace gq {

class TAppMessage;
class TColorPanel;
class TConsoleBufferCommand;
class TDocument;
class TEditPanel;
class TfmSymbol;
class TGameFont;
class TSettingsFile;
class TFrameGrid;
class TGifExportCommand;
class TPreviewStrip;
class TSpinEdit;
class TfmDelay;
class TfmDuration;
class TfmFPS;

// How the window is set up. Tests give their own folder and answer the prompts; the program
// takes the defaults (its own folder, real dialogs).
struct TMainOptions {
  QString AppDir;               // empty: the folder of the executable
  QString SettingsPath;         // empty: SettingsFilePath(AppDir)
  IPrompts* Prompts = nullptr;  // not owned; null: real Qt dialogs
  // Reads a script file for Load; empty: LoadScript. Tests stand in for files that fail part way.
  std::function<TReadResult(const std::string& path, const TReadOptions& options)> LoadScript = {};
  QString PresetsPath = {};  // the effect presets file; empty: beside the settings file
};

// The main window. It composes the components and shows the document (the frame list and the
// file state), and keeps the system's operation names as the entry points of its commands; the
// rules of the name editor, the grid and playback live in their own classes.
class TfmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfmMain(const TMainOptions& options = {}, QWidget* parent = nullptr);
  ~TfmMain() override;

  // The name being edited, internal encoding.
  const std::string& EditText() const;

  // The script being edited: its frames, file name and modified flag, and the file commands.
  TDocument& Document() { return *FDoc; }
  const TDocument& Document() const { return *FDoc; }
  IPrompts& Prompts() { return *FPrompts; }

  // --- Commands (menu items, buttons). The components carry the names of their object names, so
  // that tests and the window read alike: "btnAdd", "Grid", "mniSave", ... ---
  void mniNewClick();
  void mniLoadClick();
  // Load of a file named from outside (the command line, a drop on the window): the question
  // about unsaved changes, then the file read as Load reads the one chosen in its dialog.
  void OpenFile(const QString& path);
  // The same for a path in the system's bytes, as a command-line argument gives it.
  void OpenNativeFile(const std::string& path);
  // File > Recent files: one of the scripts loaded or saved last, loaded as Open loads it; one
  // that is no longer there is taken off the list, with a word.
  void OpenRecent(const QString& path);
  // Save and Save as report whether the script was written.
  bool mniSaveClick();
  bool mniSaveAsClick();
  void mniExitClick();
  // The frames that Play would play for the grid's selection, as an animated GIF.
  void mniExportGifClick();
  void mniGameFPSClick();
  void mniGameFolderClick();
  void mniAboutClick();
  void btnSymbolClick();
  void btnAddClick();
  // Double click, or Enter in the grid: the bottom selected frame goes back into the editor.
  void GridDblClick();
  void mniDelayClick();
  void mniDurationClick();
  // Frames > Effect...: the frames of an effect made from the editor's text go in as Add puts one.
  void mniEffectClick();
  // Puts an effect's frames in before the selection's bottom row and selects them.
  void InsertFrames(const std::vector<TCfg>& frames, const std::string& effectName);
  // "Colour as gradient" (Frames menu, the editor's popup): the last gradient palette of the
  // Effect box spread over the editor's name or its selection, undone by the editor's own undo.
  void mniColorGradientClick();
  // Edit > Undo and Redo: the last change of the frames, whichever control has the focus.
  void mniUndoFramesClick();
  void mniRedoFramesClick();
  // Edit > "Copy as script": the selected frames (all when none is) on the system clipboard as
  // the lines a script holds for them.
  void mniCopyScriptClick();
  // Edit > "Paste script": script text on the clipboard read as Load reads a file, its frames put
  // in above the selected row as one step and selected.
  void mniPasteScriptClick();
  // Everything but the preview strip, as Play and Stop set it.
  void EnableControls(bool enable);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // A command of the menus: made from one row of CreateMenus' table, with its rule.
  struct TCommand {
    QAction* Action;
    std::function<bool()> Enabled;
  };

  void CreateComponents();
  void CreateMenus();
  QMenu* AddMenu(const char* name, const QString& caption);
  void FormCreate(const TMainOptions& options);
  void FormShow();
  void FormResize();
  bool FormCloseQuery();
  void FormClose();
  void SetCaption(const QString& fileName);
  // A new frame list (New, Load): the editor emptied, the delay field and the grid reset.
  void DocumentReset();
  // The total and the size of the script in the band above the grid, at its right edge.
  void UpdateDuration();
  // The one place that enables the commands and the Add and Play buttons, from the frames, the
  // file, the name being typed and whether the preview plays.
  void UpdateActions();
  // The name being typed shows a character, which Add and the gradient need.
  bool HasCharacter() const;
  void UpdateRecentMenu();
  // A change of the frames made: they are selected in the grid, which takes the focus, so that
  // Ctrl+Z takes the change back.
  void FocusChangedFrames();
  // While playing, the band above the grid tells the frame shown and where it begins.
  void ShowPlayedFrame(int frame);
  void speDelayKeyDown(int key, Qt::KeyboardModifiers modifiers);

  // --- Components, named and placed as the window's layout gives them. ---
  QWidget* Client = nullptr;  // the client area below the menu bar, 412 x 334 at first
  QLabel* Label1 = nullptr;
  std::array<TColorPanel*, 10> ColorPanels{};
  TEditPanel* pnlEdit = nullptr;
  QPushButton* btnSymbol = nullptr;
  QLabel* Label2 = nullptr;
  TSpinEdit* speDelay = nullptr;
  QPushButton* btnAdd = nullptr;
  QLabel* lblDuration = nullptr;
  QLabel* lblPlayed = nullptr;  // the frame shown while playing, in place of the total
  TFrameGrid* Grid = nullptr;
  TPreviewStrip* pnlAnim = nullptr;
  QMenu* mnuFile = nullptr;
  QMenu* mnuEdit = nullptr;
  QMenu* mnuOptions = nullptr;
  QMenu* mnuFrames = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mniNew = nullptr;
  QAction* mniLoad = nullptr;
  QMenu* mnuRecent = nullptr;
  QAction* mniSave = nullptr;
  QAction* mniSaveAs = nullptr;
  QAction* mniExportGif = nullptr;
  QAction* mniExit = nullptr;
  QAction* mniUndoFrames = nullptr;  // also in the grid's popup menu
  QAction* mniRedoFrames = nullptr;  // also in the grid's popup menu
  QAction* mniCopyScript = nullptr;
  QAction* mniPasteScript = nullptr;
  QAction* mniGameFPS = nullptr;
  QAction* mniGameFolder = nullptr;
  QAction* mniEffect = nullptr;         // also in the grid's popup menu
  QAction* mniColorGradient = nullptr;  // also in the editor's popup menu
  QAction* mniAbout = nullptr;
  TGifExportCommand* GifExport = nullptr;  // File > "Export GIF..." and its box
  // Options > "Console buffer" and the size of the script beside the total.
  TConsoleBufferCommand* ConsoleBuffer = nullptr;

  std::vector<TCommand> FCommands;
  QString FAppDir;  // the program's folder, with a trailing separator
  QString FPresetsPath;
  QString FBaseCaption;  // the product name
  int FMinDelay = 0;
  std::unique_ptr<IPrompts> FOwnPrompts;
  IPrompts* FPrompts = nullptr;
  TDocument* FDoc = nullptr;
  std::unique_ptr<TGameFont> FGameFont;
  std::unique_ptr<TSettingsFile> FSettings;
  TRecentFiles FRecent;
  TPlayPosition FPlayPosition;
  TfmFPS* fmFPS = nullptr;        // created on first use, then kept hidden
  TfmSymbol* fmSymbol = nullptr;  // created on first use, then kept hidden
  // The editor's key handling, installed on the application for the window's life.
  std::unique_ptr<TAppMessage> FAppMessage;
  TfmDelay* fmDelay = nullptr;
  TfmDuration* fmDuration = nullptr;
  bool FControlsEnabled = true;
  // The window's place as the settings file had it, and as it was first shown and placed by the
  // window manager: it is written back only once the user has moved or sized the window.
  QByteArray FWindowPlace;
  QByteArray FShownPlace;
  QSize FShownSize;
  bool FPlaced = false;
  bool FShown = false;
  bool FClosed = false;
};

}  // namespace gq
