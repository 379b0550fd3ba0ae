#include "script/TokenReader.h"

#include <algorithm>
#include <cstring>

namespace gq {

TTokenReader::TTokenReader(std::string_view bytes, bool truncated)
    : Bytes(bytes), Truncated(truncated) {}

// Finds the first `c` at or after `from`, reusing the last answer while it is still ahead, so
// every byte is searched at most once for each of CR and LF whatever the line ends in use.
std::size_t TTokenReader::Find(char c, std::size_t from, std::size_t& cached) {
  if (cached != Npos && cached >= from) return cached;
  const void* hit = std::memchr(Bytes.data() + from, c, Bytes.size() - from);
  cached =
      hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - Bytes.data()) : Bytes.size();
  return cached;
}

void TTokenReader::ReadLine() {
  const std::size_t size = Bytes.size();
  if (Next >= size) {
    if (Truncated) throw TReadStop{};
    Line = {};
    return;
  }
  const std::size_t end = std::min(Find('\n', Next, NextLf), Find('\r', Next, NextCr));
  Line = Bytes.substr(Next, end - Next);
  ++LineNo;
  if (end < size) {
    Next = end + 1;
    if (Bytes[end] == '\r' && Next < size && Bytes[Next] == '\n') ++Next;
  } else {
    // A last line without its line end: in a truncated read it was cut off by the error.
    if (Truncated) throw TReadStop{};
    Next = size;
  }
}

std::string_view TTokenReader::ReadToken() {
  for (;;) {
    if (Line.empty()) ReadLine();
    const std::size_t size = Line.size();
    std::size_t i = 0;
    while (i < size && (Line[i] == ' ' || Line[i] == ';')) ++i;
    if (i == size || (Line[i] == '/' && i + 1 < size && Line[i + 1] == '/')) {
      Line = {};
      if (AtEnd()) return {};
      continue;
    }

    const bool quoted = Line[i] == '"';
    if (quoted) ++i;
    const std::size_t start = i;
    if (quoted) {
      while (i < size && Line[i] != '"') ++i;
    } else {
      while (i < size && Line[i] != ' ' && Line[i] != ';') ++i;
    }
    const std::string_view token = Line.substr(start, i - start);
    // Drop the space or closing quote that ended the token; a semicolon stays to end a command.
    Line.remove_prefix(i);
    if (!Line.empty() && Line.front() != ';') Line.remove_prefix(1);
    return token;
  }
}

void TTokenReader::SkipCommand() {
  bool inQuotes = false;
  for (std::size_t i = 0; i < Line.size(); ++i) {
    const char c = Line[i];
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (!inQuotes) {
      if (c == ';') {
        Line.remove_prefix(i + 1);
        return;
      }
      if (c == '/' && i + 1 < Line.size() && Line[i + 1] == '/') break;
    }
  }
  Line = {};
}

}  // namespace gq
