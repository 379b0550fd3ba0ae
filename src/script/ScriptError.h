#pragma once

#include <stdexcept>
#include <string>

namespace gq {

// An operation on a file that cannot go on. The message is the one shown to the user, always of
// the form
//     Cannot <open|read|write> "<path>": <the system's message for the failure>
// for example `Cannot open "/home/p/anim.cfg": No such file or directory`. It names the file the
// user chose, never a temporary one. The command that started the operation catches it and shows
// the error box (which adds the full stop).
class TFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A save whose new file took the old one's place, but which could not make that durable: the file
// reads new, yet a crash may still take it back to what it was.
class TNotDurableError : public TFileError {
 public:
  using TFileError::TFileError;
};

}  // namespace gq
