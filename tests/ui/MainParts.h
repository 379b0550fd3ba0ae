/*
 * Gives tests typed access to the parts of a main window without the window having to expose them.
 * Constructing TMainParts from a TfmMain looks every part up once by object name, so renaming an
 * object in the window breaks the lookup here. The pointers are borrowed: the window's parts go
 * with it, and a test that builds another window must build a new TMainParts from it.
 */
#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <array>

#include "support/Child.h"
#include "ui/editor/ColorPanel.h"
#include "ui/editor/EditPanel.h"
#include "ui/export/GifExportCommand.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/uMain.h"
#include "ui/widgets/SpinEdit.h"

namespace gq {

// The title as the window shows it: the "[*]" mark as a "*" while there are unsaved changes, else
// nothing.
inline QString ShownTitle(const QWidget& window) {
  // Changes a copy, so the window keeps its placeholder: "a.cfg[*]" reads "a.cfg*" while modified
  // and "a.cfg" otherwise.
  return QString(window.windowTitle())
      .replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}

// The main window's components, each found by its object name.
struct TMainParts {
  // Leaves every pointer null, so that a fixture can hold the struct as a member before its window
  // exists and assign the real one later.
  TMainParts() = default;
  // The initializers follow the order in which the fields are declared, which is the order they
  // run in. A part added to one list belongs at the same place in the other.
  explicit TMainParts(const TfmMain& fm)
      : Client(Child<QWidget>(fm, "Client")),
        Label1(Child<QLabel>(fm, "Label1")),
        pnlEdit(Child<TEditPanel>(fm, "pnlEdit")),
        btnSymbol(Child<QPushButton>(fm, "btnSymbol")),
        Label2(Child<QLabel>(fm, "Label2")),
        speDelay(Child<TSpinEdit>(fm, "speDelay")),
        btnAdd(Child<QPushButton>(fm, "btnAdd")),
        lblDuration(Child<QLabel>(fm, "lblDuration")),
        Grid(Child<TFrameGrid>(fm, "Grid")),
        pnlAnim(Child<TPreviewStrip>(fm, "pnlAnim")),
        imgPreview(Child<TNamePreview>(fm, "imgPreview")),
        btnPlay(Child<QToolButton>(fm, "btnPlay")),
        btnStop(Child<QToolButton>(fm, "btnStop")),
        btnLoop(Child<QToolButton>(fm, "btnLoop")),
        tmrAnim(Child<QTimer>(fm, "tmrAnim")),
        popGrid(Child<QMenu>(fm, "popGrid")),
        mniCut(Child<QAction>(fm, "mniCut")),
        mniCopy(Child<QAction>(fm, "mniCopy")),
        mniPaste(Child<QAction>(fm, "mniPaste")),
        mniDelete(Child<QAction>(fm, "mniDelete")),
        mniDelay(Child<QAction>(fm, "mniDelay")),
        mniDuration(Child<QAction>(fm, "mniDuration")),
        mnuFile(Child<QMenu>(fm, "mnuFile")),
        mnuEdit(Child<QMenu>(fm, "mnuEdit")),
        mnuOptions(Child<QMenu>(fm, "mnuOptions")),
        mnuFrames(Child<QMenu>(fm, "mnuFrames")),
        mnuHelp(Child<QMenu>(fm, "mnuHelp")),
        mniNew(Child<QAction>(fm, "mniNew")),
        mniLoad(Child<QAction>(fm, "mniLoad")),
        mniSave(Child<QAction>(fm, "mniSave")),
        mniSaveAs(Child<QAction>(fm, "mniSaveAs")),
        mniExportGif(Child<QAction>(fm, "mniExportGif")),
        mniExit(Child<QAction>(fm, "mniExit")),
        mniUndoFrames(Child<QAction>(fm, "mniUndoFrames")),
        mniRedoFrames(Child<QAction>(fm, "mniRedoFrames")),
        mniGameFPS(Child<QAction>(fm, "mniGameFPS")),
        mniEffect(Child<QAction>(fm, "mniEffect")),
        mniAbout(Child<QAction>(fm, "mniAbout")),
        GifExport(Child<TGifExportCommand>(fm, "GifExport")) {
    // ColorPanels is missing from the list above because its names are computed: pnlColor0 to
    // pnlColor9. The temporary byte array lives until the end of the full expression, so constData
    // stays valid during the Child call.
    for (int code = 0; code < 10; ++code)
      ColorPanels[code] =
          Child<TColorPanel>(fm, QStringLiteral("pnlColor%1").arg(code).toLatin1().constData());
  }

  QWidget* Client = nullptr;
  QLabel* Label1 = nullptr;
  // The index is the digit in the object name: ColorPanels[9] is pnlColor9. The empty braces make
  // all ten null until the constructor's loop fills them.
  std::array<TColorPanel*, 10> ColorPanels{};
  TEditPanel* pnlEdit = nullptr;
  QPushButton* btnSymbol = nullptr;
  QLabel* Label2 = nullptr;
  TSpinEdit* speDelay = nullptr;
  QPushButton* btnAdd = nullptr;
  QLabel* lblDuration = nullptr;
  TFrameGrid* Grid = nullptr;
  TPreviewStrip* pnlAnim = nullptr;
  TNamePreview* imgPreview = nullptr;
  QToolButton* btnPlay = nullptr;
  QToolButton* btnStop = nullptr;
  QToolButton* btnLoop = nullptr;
  QTimer* tmrAnim = nullptr;
  QMenu* popGrid = nullptr;
  QAction* mniCut = nullptr;
  QAction* mniCopy = nullptr;
  QAction* mniPaste = nullptr;
  QAction* mniDelete = nullptr;
  QAction* mniDelay = nullptr;
  QAction* mniDuration = nullptr;
  QMenu* mnuFile = nullptr;
  QMenu* mnuEdit = nullptr;
  QMenu* mnuOptions = nullptr;
  QMenu* mnuFrames = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mniNew = nullptr;
  QAction* mniLoad = nullptr;
  QAction* mniSave = nullptr;
  QAction* mniSaveAs = nullptr;
  QAction* mniExportGif = nullptr;
  QAction* mniExit = nullptr;
  QAction* mniUndoFrames = nullptr;
  QAction* mniRedoFrames = nullptr;
  QAction* mniGameFPS = nullptr;
  QAction* mniEffect = nullptr;
  QAction* mniAbout = nullptr;
  TGifExportCommand* GifExport = nullptr;
};

}  // namespace gq
