#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gq {

// An INI text edited the way the system's profile-string functions edit it: a write changes only
// the line of its key (or adds the key at the end of its section, or the section at the end of
// the text); every other line, comment and line end stays as it was. Section and key names match
// without regard to ASCII letter case. A UTF-8 byte-order mark at the start is no part of the
// first line and is kept in the text. Plain C++: the caller reads and writes the file.
class TIniFile {
 public:
  TIniFile() = default;
  explicit TIniFile(std::string_view text);

  // The value of the first `key` in the first section `section`, trimmed of blanks and of one
  // pair of surrounding quotes; nothing when the key is absent.
  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // The names of the sections, each once, in the order they first appear.
  std::vector<std::string> Sections() const;
  // Takes out every section of that name, its header and all its lines.
  void EraseSection(std::string_view section);

  std::string Text() const;

 private:
  struct TLine {
    std::string Body;  // without its line end
    std::string Eol;   // "\r\n", "\n" or "" (a last line with no end)
  };

  // [first, last) of the lines of a section, the header excluded; nothing when absent.
  std::optional<std::pair<std::size_t, std::size_t>> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(std::size_t first, std::size_t last,
                                     std::string_view key) const;
  std::string NewEol() const;

  std::vector<TLine> Lines;
  bool ByteOrderMark = false;  // the text began with the UTF-8 byte-order mark
};

// A whole number as the settings file holds it: decimal with an optional sign, or hexadecimal
// after "0x"/"0X"; within 32 bits. Anything else gives nothing.
std::optional<int> ParseIniInt(std::string_view text);

}  // namespace gq
