#pragma once

#include <cstddef>
#include <string_view>

namespace gq {

// Cuts a script's bytes into lines and tokens the way Load reads them.
//
// Lines end at CR LF, a lone CR or a lone LF. Tokens are separated by spaces and semicolons; a
// token that starts with a double quote runs to the next double quote or the end of the line;
// "//" where a token would start comments out the rest of the line. Tokens never span lines.
// Every step moves forward through the bytes, so reading is linear in their size whatever the
// line lengths.
class TTokenReader {
 public:
  // `bytes` must outlive the reader; tokens are views into it. With `truncated`, the bytes are
  // the part of a file read before an error: asking for a line past them throws TReadStop.
  explicit TTokenReader(std::string_view bytes, bool truncated = false);

  struct TReadStop {};

  // The next token; empty at the end of the file, and for an empty pair of quotes.
  std::string_view ReadToken();

  // Drops the rest of an unknown command from the current line: through the next semicolon
  // outside double quotes, or to the end of the line (also at "//" outside quotes).
  void SkipCommand();

  // Where in the bytes the reading stands: nothing before it is looked at again, though the
  // last token returned lies there.
  std::size_t Consumed() const {
    return Line.empty() ? Next : static_cast<std::size_t>(Line.data() - Bytes.data());
  }

  // The line the last token came from, counted from 1.
  int LineNumber() const { return LineNo; }

 private:
  bool AtEnd() const { return !Truncated && Next >= Bytes.size(); }
  void ReadLine();
  static constexpr std::size_t Npos = static_cast<std::size_t>(-1);
  std::size_t Find(char c, std::size_t from, std::size_t& cached);

  std::string_view Bytes;
  std::size_t Next = 0;                      // where the next line starts
  std::string_view Line;                     // what is left of the current line
  std::size_t NextLf = Npos, NextCr = Npos;  // where the next LF and CR were last found
  int LineNo = 0;
  bool Truncated;
};

}  // namespace gq
