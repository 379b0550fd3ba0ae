#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <array>

#include "support/WidgetParts.h"
#include "ui/editor/ColorPanel.h"
#include "ui/editor/EditPanel.h"
#include "ui/export/GifExportCommand.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/uMain.h"
#include "ui/widgets/SpinEdit.h"

namespace gq::test {

// The main window's components, each found by its object name.
struct TMainParts {
  TMainParts() = default;
  explicit TMainParts(const TfmMain& fm)
      : Client(Part<QWidget>(fm, "Client")),
        Label1(Part<QLabel>(fm, "Label1")),
        pnlEdit(Part<TEditPanel>(fm, "pnlEdit")),
        btnSymbol(Part<QPushButton>(fm, "btnSymbol")),
        Label2(Part<QLabel>(fm, "Label2")),
        speDelay(Part<TSpinEdit>(fm, "speDelay")),
        btnAdd(Part<QPushButton>(fm, "btnAdd")),
        lblDuration(Part<QLabel>(fm, "lblDuration")),
        Grid(Part<TFrameGrid>(fm, "Grid")),
        pnlAnim(Part<TPreviewStrip>(fm, "pnlAnim")),
        imgPreview(Part<TNamePreview>(fm, "imgPreview")),
        btnPlay(Part<QToolButton>(fm, "btnPlay")),
        btnStop(Part<QToolButton>(fm, "btnStop")),
        btnLoop(Part<QToolButton>(fm, "btnLoop")),
        tmrAnim(Part<QTimer>(fm, "tmrAnim")),
        popGrid(Part<QMenu>(fm, "popGrid")),
        mniCut(Part<QAction>(fm, "mniCut")),
        mniCopy(Part<QAction>(fm, "mniCopy")),
        mniPaste(Part<QAction>(fm, "mniPaste")),
        mniDelete(Part<QAction>(fm, "mniDelete")),
        mniDelay(Part<QAction>(fm, "mniDelay")),
        mniDuration(Part<QAction>(fm, "mniDuration")),
        mnuFile(Part<QMenu>(fm, "mnuFile")),
        mnuOptions(Part<QMenu>(fm, "mnuOptions")),
        mnuFrames(Part<QMenu>(fm, "mnuFrames")),
        mnuHelp(Part<QMenu>(fm, "mnuHelp")),
        mnuGifScale(Part<QMenu>(fm, "mnuGifScale")),
        mniNew(Part<QAction>(fm, "mniNew")),
        mniLoad(Part<QAction>(fm, "mniLoad")),
        mniSave(Part<QAction>(fm, "mniSave")),
        mniSaveAs(Part<QAction>(fm, "mniSaveAs")),
        mniExportGif(Part<QAction>(fm, "mniExportGif")),
        mniExit(Part<QAction>(fm, "mniExit")),
        mniGameFPS(Part<QAction>(fm, "mniGameFPS")),
        mniEffect(Part<QAction>(fm, "mniEffect")),
        mniAbout(Part<QAction>(fm, "mniAbout")),
        GifExport(Part<TGifExportCommand>(fm, "GifExport")) {
    for (int code = 0; code < 10; ++code)
      ColorPanels[code] =
          Part<TColorPanel>(fm, QStringLiteral("pnlColor%1").arg(code).toLatin1().constData());
  }

  QWidget* Client = nullptr;
  QLabel* Label1 = nullptr;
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
  QMenu* mnuOptions = nullptr;
  QMenu* mnuFrames = nullptr;
  QMenu* mnuHelp = nullptr;
  QMenu* mnuGifScale = nullptr;
  QAction* mniNew = nullptr;
  QAction* mniLoad = nullptr;
  QAction* mniSave = nullptr;
  QAction* mniSaveAs = nullptr;
  QAction* mniExportGif = nullptr;
  QAction* mniExit = nullptr;
  QAction* mniGameFPS = nullptr;
  QAction* mniEffect = nullptr;
  QAction* mniAbout = nullptr;
  TGifExportCommand* GifExport = nullptr;
};

}  // namespace gq::test
