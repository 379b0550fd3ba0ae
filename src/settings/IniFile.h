#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gq {

// An INI text edited the way the system's profile-string functions edit it: a write changes only
// the line of its key (or adds the key at the end of its section, or the section at the end of
// the text); every other line, comment and line end stays as it was. Section and key names match
// without regard to ASCII letter case. A UTF-8 byte-order mark at the start is no part of the
// first line and is kept in the text. Looking a section or a key up takes the same time however
// many sections and keys there are, so reading a whole file is linear in its size. Plain C++:
// ReadIniFile reads a file, the caller writes it.
class TIniFile {
 public:
  TIniFile();
  explicit TIniFile(std::string_view text);
  TIniFile(const TIniFile& other);
  TIniFile& operator=(const TIniFile& other);
  TIniFile(TIniFile&& other) noexcept;
  TIniFile& operator=(TIniFile&& other) noexcept;
  ~TIniFile();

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

  struct TIndex;
  struct TSectionIndex;

  // Where the sections and their keys are, made when first needed and dropped by every change.
  const TIndex& Index() const;
  const TSectionIndex* FindSection(std::string_view section) const;
  // The line of the first `key` of the section, or nothing.
  std::optional<std::size_t> FindKey(const TSectionIndex& section, std::string_view key) const;
  std::string NewEol() const;

  std::vector<TLine> Lines;
  bool ByteOrderMark = false;  // the text began with the UTF-8 byte-order mark
  mutable std::unique_ptr<TIndex> FIndex;
};

// The most an INI file of the program may hold. Settings and presets take kilobytes; the limit
// keeps a file that is no such thing (a disk image, a log) from being read whole.
inline constexpr std::uint64_t MaxIniFileSize = 2 << 20;

// Reads the INI file at `path` as scripts are read: never waiting on it (a FIFO), and only a
// regular file of at most MaxIniFileSize bytes. Nothing when there is no file at `path`; throws
// TFileError, with a message that names the file and says why, when it cannot be read whole.
std::optional<TIniFile> ReadIniFile(const std::string& path);

// Replaces the INI file at `path` with `text` as a save replaces a script (ReplaceFile), making
// its folder first when there is none. False when it cannot be written; it is then left as it was.
bool WriteIniFile(const std::string& path, std::string_view text);

// A whole number as the settings file holds it: decimal with an optional sign, or hexadecimal
// after "0x"/"0X"; within 32 bits. Anything else gives nothing.
std::optional<int> ParseIniInt(std::string_view text);

}  // namespace gq
