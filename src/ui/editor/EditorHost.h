#pragma once

// What the name editor's logic needs from its surroundings. The Qt view implements both
// interfaces with real font metrics, timers and the system clipboard; tests use fixed widths and
// record what was asked.

#include <string>
#include <string_view>

namespace gq {

class IGlyphWidths {
 public:
  virtual ~IGlyphWidths() = default;
  // Advance of one character byte (10..255) in the name font.
  virtual int CharWidth(unsigned char b) const = 0;
  // Width of a run of character bytes measured as one string.
  virtual int TextWidth(std::string_view chars) const {
    int w = 0;
    for (unsigned char b : chars) w += CharWidth(b);
    return w;
  }
};

class IEditorHost {
 public:
  virtual ~IEditorHost() = default;

  // Width in pixels of the drawing surface (imgEdit).
  virtual int ViewWidth() const = 0;

  // Redraw the view from the state without the caret, or draw the caret over it.
  virtual void DrawEdit() {}
  virtual void DrawCaret() {}

  virtual void StartBlink() {}
  virtual void StopBlink() {}
  virtual void StartSelectTimer() {}
  virtual void StopSelectTimer() {}

  // The editor panel has the keyboard focus / takes it.
  virtual bool EditorFocused() const { return true; }
  virtual void FocusEditor() {}
  // The main window is active and the editor is its active control: the gate for the
  // operations that other commands run on the editor's behalf (popup Delete, select-all after Add).
  virtual bool EditorActive() const { return true; }

  // The pressed colour panel changed.
  virtual void PanelPressed(int /*code*/) {}

  // The Add button: follow the text, tell whether it is enabled, add a frame.
  virtual void EnableAdd() {}
  virtual bool AddEnabled() const { return false; }
  virtual void AddFrame() {}

  // The system clipboard as bytes (caret-code text).
  virtual std::string ClipboardText() const { return {}; }
  virtual void SetClipboardText(const std::string& /*bytes*/) {}
};

}  // namespace gq
