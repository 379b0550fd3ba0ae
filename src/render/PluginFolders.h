#pragma once

namespace gq {

// Points Qt at the plugin folders the platform layer names (the program's own on Windows), so
// that no plugin comes from a folder the program was not installed into; does nothing where Qt's
// own list serves. Called just before a GUI application starts, whose platform plugin is loaded
// as it starts, and again once it has started, since starting recomputes Qt's list.
void UseOwnPluginFolders();

}  // namespace gq
