#pragma once

#include <cstddef>
#include <string_view>

#include "model/Constants.h"
#include "model/Names.h"

namespace gq {

// Most bytes a name can take in the caret-code normal form once its characters are limited to
// MaxTextLen: each character with a code of its own.
inline constexpr std::size_t MaxNameBytes = 3 * static_cast<std::size_t>(MaxTextLen);

struct TScriptName {
  std::size_t Size = 0;  // bytes written to the buffer; none for a name that shows nothing
  bool Cut = false;      // characters after the first MaxTextLen were dropped
  bool LeftOut = false;  // a byte of IsLineBreakingByte was left out
};

// Caret-code `text` in the normal form of ColToStr(StrToCol(text)), without the bytes of
// IsLineBreakingByte, kept to its first MaxTextLen characters (codes do not count) so that no
// name ever makes a console line the game would split. Whenever a byte that is left out (or a
// mark that colours nothing) would leave a "^" character directly before a digit, that "^" goes
// too: it would read back as a colour code. `out` has room for MaxNameBytes.
TScriptName ScriptName(std::string_view text, char* out);

// Whether ScriptName gives no byte for `text`: it holds nothing but colour codes, marks and the
// bytes that are left out. Looks no further than the first character that shows.
bool ShowsNothing(std::string_view text);

}  // namespace gq
