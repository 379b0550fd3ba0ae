#pragma once

// What a program meets of its operating system outside files: its command line, its standard
// streams, and the user's folders. One implementation file per system.

#include <string>
#include <vector>

namespace gq::platform {

// Keeps the program from loading a library from the current folder or any folder it was not
// installed into: on Windows only its own folder and System32 serve (the current folder and PATH
// would come next); the ELF programs have that from their link-time search path. Called first
// thing in main, before anything loads a library.
void RestrictLibrarySearch();

// The folders Qt is to load its plugins from, or none where Qt's own list serves (the system's Qt
// on Linux, its plugins where the system put them). The Windows programs carry theirs beside them.
std::vector<std::string> PluginFolders();

// The program's arguments as the user gave them, as bytes: argv as it is on POSIX; on Windows
// the wide command line in UTF-8, since argv there holds only what the ANSI code page can spell.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Standard output and error carry bytes exactly as written (Windows would add a CR before
// every LF) and a console shows them as UTF-8.
void PrepareStandardStreams();

// The line end of a text file made new on this system: LF, or CR LF on Windows as its own INI
// files have.
const char* NewTextLineEnd();

// The folder under which per-user settings go: $XDG_CONFIG_HOME or ~/.config; %APPDATA% on
// Windows. Empty when the system names none.
std::string UserConfigFolder();

// The system's font folder, where a program drawing without a window system finds faces; empty
// where the window system's own font lookup serves (fontconfig).
std::string SystemFontFolder();

}  // namespace gq::platform
