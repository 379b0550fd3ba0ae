#pragma once

#include <cstddef>
#include <string_view>

#include "model/Constants.h"

namespace gq {

// The bytes that would end a name's quoted argument or its console line; a written name leaves
// them out.
inline constexpr bool IsLineBreakingByte(char c) { return c == '"' || c == '\r' || c == '\n'; }

// Most bytes a name can take in the caret-code normal form once its characters are limited to
// MaxTextLen: each character with a code of its own.
inline constexpr std::size_t MaxNameBytes = 3 * static_cast<std::size_t>(MaxTextLen);

struct TScriptName {
  std::size_t Size = 0;  // bytes written to the buffer
  bool Cut = false;      // characters after the first MaxTextLen were dropped
  bool Visible = false;  // it holds a character that a written script keeps
};

// Caret-code `text` in the normal form of ColToStr(StrToCol(text)), kept to its first MaxTextLen
// characters (codes do not count) so that no name ever makes a console line the game would split.
// With `leaveOutLineBreaking`, the bytes of IsLineBreakingByte are left out as well. Whenever a
// byte that is left out (or a mark that colours nothing) would leave a "^" character directly
// before a digit, that "^" goes too: it would read back as a colour code. `out` has room for
// MaxNameBytes.
TScriptName ScriptName(std::string_view text, bool leaveOutLineBreaking, char* out);

}  // namespace gq
