#pragma once

#include <string>

#include "model/FrameList.h"

namespace gq {

// Wait units (of 500 / AnimFPS ms) for a frame's delay, rounded half to even.
int WaitCount(int delay);

// The exact bytes of the config script for `frames`, ending with a frame rate of `gameFps`.
//
// A name is written between double quotes; the game's console has no escape inside them, so the
// bytes that would end the argument or the command line there (double quote, CR, LF) are left
// out of the written name, which is also kept to MaxTextLen characters (see ScriptName). A frame
// whose delay rounds to no wait gets no wait line. The frames themselves are not changed.
// A frame whose name shows nothing (ShowsNothing) would be written `name ""`: it is refused with
// TFileError, `Cannot write the script: the name of frame N shows nothing`.
std::string WriteScript(const TFrameList& frames, int gameFps);

// Writes the script to `path`, replacing any old file atomically: a failed save leaves the old
// file as it was. Throws TFileError with a message naming the file; a frame whose name shows
// nothing is refused so before the file is touched. Returns what the user must be told although
// the save went well (where a recovery copy is, see ReplaceFile), or nothing.
std::string SaveScript(const std::string& path, const TFrameList& frames, int gameFps);

// Copies `path` to `path` + ".bak", overwriting an older copy. Failure is not reported.
void BackupScript(const std::string& path);

}  // namespace gq
