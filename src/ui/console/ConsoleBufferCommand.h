#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "script/ScriptSize.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QWidget;

namespace gq {

class TDocument;

// The buffer chosen, kept as its bytes under "ConsoleBuffer" in the section "Main" of the
// settings file (0 for no limit). A missing or other value is the classic buffer. Until a file
// exists at `path`, the one at `seedPath` (shipped beside the program) is read.
std::uint64_t ReadConsoleBuffer(const QString& path, const QString& seedPath = {});
// Writes that key alone. False when the file cannot be written.
bool WriteConsoleBuffer(const QString& path, std::uint64_t buffer);

// Options > "Console buffer" and the size of the script as Save will write it, shown beside the
// total duration: red, with a tool tip that says why, when the console would not run it. The size
// follows each change of the document's frames from its announcements, so that it costs only the
// frames changed, whatever the length of the list.
class TConsoleBufferCommand : public QObject {
  Q_OBJECT

 public:
  // The label goes on `client`, to the left of `total`; the menu belongs to `window`.
  TConsoleBufferCommand(TDocument& doc, QWidget* client, QLabel* total, QWidget* window);

  // Options > "Console buffer": Classic, Modern, No limit; one checked.
  QMenu* BufferMenu() const { return mnuConsoleBuffer; }
  QLabel* SizeLabel() const { return lblScriptSize; }

  std::uint64_t Buffer() const { return FBuffer; }
  // Shows `buffer` checked (the classic buffer when it is none of the menu's) and gives it to the
  // document, whose saves follow it.
  void SetBuffer(std::uint64_t buffer);
  // A choice in the menu is written to this settings file at once.
  void SetSettingsPath(const QString& path) { FSettingsPath = path; }
  // The label keeps right of `x` (the colour panels' edge): a size too long for the room left
  // is shown in short, "3.9 MB", with the exact bytes in its tool tip.
  void SetLeftBound(int x) { FLeftBound = x; }

  // Shows the size again, beside the total where it stands now; after a change of the game frame
  // rate, which the last line of the script holds.
  void Refresh();

 private:
  TDocument& Doc;
  QLabel* Total;
  QLabel* lblScriptSize;
  QMenu* mnuConsoleBuffer;
  QActionGroup* FBufferGroup;
  TScriptSize FSize;
  std::uint64_t FBuffer = 0;
  QString FSettingsPath;
  int FLeftBound = 0;
};

}  // namespace gq
