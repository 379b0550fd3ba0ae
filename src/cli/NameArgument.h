#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gq::cli {

// A name (or a cursor) given on the command line, as the bytes of a name. Valid UTF-8 is read as
// characters and mapped through the byte mapping, as pasted text is ("é" is the byte 0xE9);
// anything else is taken as the bytes it is, so that every byte can still be given.
struct TNameArgument {
  std::string Bytes;
  // The first character the mapping has no byte for, in UTF-8; empty when there is none.
  std::string Lacking;
};
TNameArgument NameArgument(std::string_view arg);

// The usage error for an argument whose character `lacking` a name cannot hold.
std::string LackingCharacterError(std::string_view lacking);

}  // namespace gq::cli
