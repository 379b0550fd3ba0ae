#include "settings/IniFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <unordered_map>

#include "platform/FileSystem.h"
#include "platform/System.h"
#include "script/FileAccess.h"
#include "script/ScriptError.h"

namespace gq {

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Names as the file matches them, without regard to ASCII letter case.
struct TNameHash {
  std::size_t operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037ull;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(Lower(c))) * 1099511628211ull;
    return hash;
  }
};
struct TNameEqual {
  bool operator()(std::string_view a, std::string_view b) const { return SameName(a, b); }
};
// Views into the lines, which stay put as long as the index that holds them.
template <typename T>
using TNameMap = std::unordered_map<std::string_view, T, TNameHash, TNameEqual>;

// The section name of a header line "[name]", or nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
  line = Trim(line);
  return !line.empty() && line.front() == ';';
}

// The key of a line "key=value", or nothing (a comment, a line with no '=').
std::optional<std::string_view> KeyName(std::string_view line) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos || IsComment(line)) return std::nullopt;
  return Trim(line.substr(0, eq));
}

}  // namespace

struct TIniFile::TSectionIndex {
  std::size_t First = 0, Last = 0;  // its lines in the file, the header excluded
  // The line of each key's first appearance, made when the section is first looked into.
  mutable std::unique_ptr<TNameMap<std::size_t>> Keys;
};

struct TIniFile::TIndex {
  // A section's first appearance is the one read and written.
  TNameMap<TSectionIndex> Sections;
  std::vector<std::string_view> Names;  // as first written, in order
};

TIniFile::TIniFile() = default;

TIniFile::TIniFile(std::string_view text) {
  // Editors that save UTF-8 may put the mark first; it would hide the first section's header.
  if (text.starts_with("\xEF\xBB\xBF")) {
    ByteOrderMark = true;
    text.remove_prefix(3);
  }
  while (!text.empty()) {
    const auto lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    std::string eol;
    if (lf != std::string_view::npos) {
      eol = "\n";
      if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
        eol = "\r\n";
      }
      text.remove_prefix(lf + 1);
    } else {
      text = {};
    }
    Lines.push_back({std::string(line), std::move(eol)});
  }
}

// The index points into the lines it was made of: a copy or a move makes its own when needed.
TIniFile::TIniFile(const TIniFile& other)
    : Lines(other.Lines), ByteOrderMark(other.ByteOrderMark) {}

TIniFile& TIniFile::operator=(const TIniFile& other) {
  if (this != &other) {
    Lines = other.Lines;
    ByteOrderMark = other.ByteOrderMark;
    FIndex.reset();
  }
  return *this;
}

TIniFile::TIniFile(TIniFile&& other) noexcept
    : Lines(std::move(other.Lines)), ByteOrderMark(other.ByteOrderMark) {
  other.FIndex.reset();
}

TIniFile& TIniFile::operator=(TIniFile&& other) noexcept {
  Lines = std::move(other.Lines);
  ByteOrderMark = other.ByteOrderMark;
  FIndex.reset();
  other.FIndex.reset();
  return *this;
}

TIniFile::~TIniFile() = default;

const TIniFile::TIndex& TIniFile::Index() const {
  if (FIndex) return *FIndex;
  auto index = std::make_unique<TIndex>();
  TSectionIndex* open = nullptr;  // the section whose lines are being passed, if read
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const auto name = SectionName(Lines[i].Body);
    if (!name) continue;
    if (open) open->Last = i;
    const auto [at, added] = index->Sections.try_emplace(*name);
    open = added ? &at->second : nullptr;
    if (!added) continue;
    at->second.First = i + 1;
    index->Names.push_back(*name);
  }
  if (open) open->Last = Lines.size();
  FIndex = std::move(index);
  return *FIndex;
}

const TIniFile::TSectionIndex* TIniFile::FindSection(std::string_view section) const {
  const TIndex& index = Index();
  const auto at = index.Sections.find(section);
  return at == index.Sections.end() ? nullptr : &at->second;
}

std::optional<std::size_t> TIniFile::FindKey(const TSectionIndex& section,
                                             std::string_view key) const {
  if (!section.Keys) {
    auto keys = std::make_unique<TNameMap<std::size_t>>();
    for (std::size_t i = section.First; i < section.Last; ++i)
      if (const auto name = KeyName(Lines[i].Body)) keys->try_emplace(*name, i);
    section.Keys = std::move(keys);
  }
  const auto at = section.Keys->find(key);
  if (at == section.Keys->end()) return std::nullopt;
  return at->second;
}

std::optional<std::string> TIniFile::ReadString(std::string_view section,
                                                std::string_view key) const {
  const TSectionIndex* range = FindSection(section);
  if (!range) return std::nullopt;
  const auto at = FindKey(*range, key);
  if (!at) return std::nullopt;
  const std::string_view body = Lines[*at].Body;
  std::string_view value = Trim(body.substr(body.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

std::string TIniFile::NewEol() const {
  for (const TLine& line : Lines)
    if (!line.Eol.empty()) return line.Eol;
  // A file made new has the line ends of the system's own INI files.
  return platform::NewTextLineEnd();
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string eol = NewEol();
  const TSectionIndex* range = FindSection(section);
  if (!range) {
    FIndex.reset();
    if (!Lines.empty() && Lines.back().Eol.empty()) Lines.back().Eol = eol;
    Lines.push_back({"[" + std::string(section) + "]", eol});
    Lines.push_back({std::string(key) + "=" + std::string(value), eol});
    return;
  }
  const std::size_t first = range->First, last = range->Last;
  if (const auto at = FindKey(*range, key)) {
    FIndex.reset();
    std::string& body = Lines[*at].Body;
    const std::string name(Trim(std::string_view(body).substr(0, body.find('='))));
    body = name + "=" + std::string(value);
    return;
  }
  FIndex.reset();
  // After the section's last line that is not blank, so blank lines before the next section stay.
  std::size_t insertAt = first;
  for (std::size_t i = first; i < last; ++i)
    if (!Trim(Lines[i].Body).empty()) insertAt = i + 1;
  if (Lines[insertAt - 1].Eol.empty()) Lines[insertAt - 1].Eol = eol;
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
               {std::string(key) + "=" + std::string(value), eol});
}

std::vector<std::string> TIniFile::Sections() const {
  const TIndex& index = Index();
  return {index.Names.begin(), index.Names.end()};
}

void TIniFile::EraseSection(std::string_view section) {
  FIndex.reset();
  // One pass over the lines, however many times the section appears.
  bool erasing = false;
  std::erase_if(Lines, [&](const TLine& line) {
    if (const auto name = SectionName(line.Body)) erasing = SameName(*name, section);
    return erasing;
  });
}

std::string TIniFile::Text() const {
  std::size_t size = ByteOrderMark ? 3 : 0;
  for (const TLine& line : Lines) size += line.Body.size() + line.Eol.size();
  std::string text;
  text.reserve(size);
  if (ByteOrderMark) text = "\xEF\xBB\xBF";
  for (const TLine& line : Lines) {
    text += line.Body;
    text += line.Eol;
  }
  return text;
}

std::optional<TIniFile> ReadIniFile(const std::string& path) {
  platform::TFile file;
  if (const platform::TError error = platform::OpenForReading(path, file)) {
    if (error == ENOENT) return std::nullopt;
    throw TFileError(FileErrorMessage("open", path, error));
  }
  std::uint64_t size = 0;
  if (const platform::TError error = platform::RegularFileSize(file, size))
    throw TFileError(FileErrorMessage("read", path, error));
  const auto tooLarge = [&] {
    return TFileError(FileErrorMessage("read", path,
                                       "the file is larger than " +
                                           std::to_string(MaxIniFileSize >> 20) +
                                           " MiB, the most a settings file may take"));
  };
  if (size > MaxIniFileSize) throw tooLarge();
  // One byte more than the size, so that the end shows; a file that grows meanwhile is read on
  // up to one byte past the limit.
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::size_t read = 0;
  for (;;) {
    if (read == text.size()) {
      if (read > MaxIniFileSize) throw tooLarge();
      text.resize(std::min<std::size_t>(text.size() * 2, MaxIniFileSize + 1));
    }
    std::size_t count = 0;
    if (const platform::TError error =
            platform::ReadSome(file, text.data() + read, text.size() - read, count))
      throw TFileError(FileErrorMessage("read", path, error));
    if (count == 0) break;
    read += count;
  }
  text.resize(read);
  return TIniFile(text);
}

bool WriteIniFile(const std::string& path, std::string_view text) {
  const std::string folder = path.substr(0, platform::FileNameStart(path));
  if (!folder.empty()) {
    // UTF-8 bytes, which a path made from a plain string would read in the ANSI code page.
    std::error_code ignored;
    std::filesystem::create_directories(std::u8string(folder.begin(), folder.end()), ignored);
  }
  try {
    ReplaceFile(path, text);
  } catch (const TFileError&) {
    return false;
  }
  return true;
}

std::optional<int> ParseIniInt(std::string_view text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const std::string_view digits = text.substr(2);
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // Eight hex digits cover the whole 32 bits, so 0xFFFFFFFF is -1.
    return static_cast<int>(static_cast<std::int32_t>(value));
  }
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace gq
