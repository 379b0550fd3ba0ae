#pragma once

#include <stdexcept>
#include <string>

namespace gq {

// An operation on a file that cannot go on. The message is the one shown to the user, naming the
// file; the command that started the operation catches it and shows the error box.
class TFileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace gq
