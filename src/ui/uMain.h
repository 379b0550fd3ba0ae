#pragma once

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
#include "ui/settings/Prompts.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace gq {

class TAppMessage;
class TColorPanel;
class TDocument;
class TEditPanel;
class TfmSymbol;
class TGameFont;
class TSettingsFile;
class TFrameGrid;
class TGifExportCommand;
class TNamePreview;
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
};

// The main window. It composes the components, owns the document (the frame list and the file
// state) and keeps the system's operation names as the entry points of its commands; the rules
// of the name editor, the grid and playback live in their own classes.
class TfmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfmMain(const TMainOptions& options = {}, QWidget* parent = nullptr);
  ~TfmMain() override;

  // --- Components, named and placed as the window's layout gives them. ---
  QWidget* Client = nullptr;  // the 412 x 334 client area below the menu bar
  QLabel* Label1 = nullptr;
  std::array<TColorPanel*, 10> ColorPanels{};
  // The name editor; its state and operations are pnlEdit->Editor() (EditText, CursorPos, ...,
  // LoadName for a frame taken back, SelectAllAfterAdd after Add).
  TEditPanel* pnlEdit = nullptr;
  QPushButton* btnSymbol = nullptr;
  QLabel* Label2 = nullptr;
  TSpinEdit* speDelay = nullptr;
  QPushButton* btnAdd = nullptr;
  QLabel* lblDuration = nullptr;
  TFrameGrid* Grid = nullptr;
  // The grid's popup menu and its items (they belong to the grid).
  QMenu* popGrid = nullptr;
  QAction* mniCut = nullptr;
  QAction* mniCopy = nullptr;
  QAction* mniPaste = nullptr;
  QAction* mniDelete = nullptr;
  QAction* mniDelay = nullptr;
  QAction* mniDuration = nullptr;
  // The preview strip with its image, its buttons and the playback timer.
  TPreviewStrip* pnlAnim = nullptr;
  TNamePreview* imgPreview = nullptr;
  QToolButton* btnPlay = nullptr;
  QToolButton* btnStop = nullptr;
  QToolButton* btnLoop = nullptr;
  QTimer* tmrAnim = nullptr;

  QMenu* mnuFile = nullptr;
  QMenu* mnuOptions = nullptr;
  QMenu* mnuFrames = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mniEffect = nullptr;  // also in the grid's popup menu
  QAction* mniNew = nullptr;
  QAction* mniLoad = nullptr;
  QAction* mniSave = nullptr;
  QAction* mniSaveAs = nullptr;
  QAction* mniExit = nullptr;
  TGifExportCommand* GifExport = nullptr;  // File > "Export GIF...", Options > "GIF scale"
  QAction* mniExportGif = nullptr;
  QAction* mniGameFPS = nullptr;
  QAction* mniAbout = nullptr;

  // --- Shell state. ---
  QString AppDir;       // the program's folder, with a trailing separator
  QString BaseCaption;  // "Glimmerquill"
  int MinDelay = 0;
  // The name being edited, internal encoding.
  const std::string& EditText() const;

  // The script being edited: its frames, file name and modified flag, and the file commands.
  TDocument& Document() { return *Doc; }
  const TDocument& Document() const { return *Doc; }
  IPrompts& Prompts() { return *FPrompts; }
  const QString& SettingsPath() const;

  // --- Commands (menu items, buttons) and the rules other parts call. ---
  void mniNewClick();
  void mniLoadClick();
  // Load of a file named from outside (the command line, a drop on the window): the question
  // about unsaved changes, then the file read as Load reads the one chosen in its dialog.
  void OpenFile(const QString& path);
  // The part of Load after the file is chosen: nothing is asked about unsaved changes.
  void LoadFromPath(const QString& path);
  // Save and Save as report whether the script was written.
  bool mniSaveClick();
  bool mniSaveAsClick();
  void mniExitClick();
  // The frames that Play would play for the grid's selection, as an animated GIF.
  void mniExportGifClick();
  void mniGameFPSClick();
  void mniAboutClick();
  void btnSymbolClick();
  void mniSymbolClick() { btnSymbolClick(); }

  // Asks about unsaved changes: 0 when there are none, else IDYES, IDNO or IDCANCEL. A Yes whose
  // save did not happen (dialog cancelled, warning declined, error) counts as IDCANCEL, so the
  // caller stops and nothing is lost.
  int FileModified();
  // The total, the Play button and the Save items follow the frames and the modified flag.
  void UpdateDuration();
  void EnableAdd();
  void EnableMenu();
  void EnableControls(bool enable);

  // The grid follows a new frame list: row 1 selected, scrolled to the top.
  void ResetGrid();

  // --- Frames: adding, taking back, the frame clipboard, delays, playback. ---
  void btnAddClick();
  void speDelayKeyDown(int key, Qt::KeyboardModifiers modifiers);
  // Double click, or Enter in the grid: the bottom selected frame goes back into the editor.
  void GridDblClick();
  bool CanGridAction() const;
  void GridCopy();
  void GridCut();
  void GridPaste();
  void GridDelete();
  void mniDelayClick();
  void mniDurationClick();
  // Frames > Effect...: the frames of an effect made from the editor's text go in as Add puts one.
  void mniEffectClick();
  // Puts frames in before the selection's bottom row and selects them.
  void InsertFrames(const std::vector<TCfg>& frames);
  void btnPlayClick();
  void tmrAnimTimer();
  void btnStopClick();
  // Empties the name editor and redraws it; its undo ring survives.
  void ClearEditor();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateComponents();
  void CreateMenus();
  void FormCreate(const TMainOptions& options);
  void FormShow();
  void FormResize();
  bool FormCloseQuery();
  void FormClose();
  void SetCaption(const QString& fileName);
  // A new frame list (New, Load): the editor emptied, the delay field and the grid reset.
  void DocumentReset();

  std::unique_ptr<IPrompts> OwnPrompts;
  IPrompts* FPrompts = nullptr;
  TDocument* Doc = nullptr;
  std::unique_ptr<TGameFont> GameFont;
  std::unique_ptr<TSettingsFile> Settings;
  TfmFPS* fmFPS = nullptr;        // created on first use, then kept hidden
  TfmSymbol* fmSymbol = nullptr;  // created on first use, then kept hidden
  // The editor's key handling, installed on the application for the window's life.
  std::unique_ptr<TAppMessage> AppMessage;
  TfmDelay* fmDelay = nullptr;
  TfmDuration* fmDuration = nullptr;
  bool Shown = false;
  bool Closed = false;
};

}  // namespace gq
