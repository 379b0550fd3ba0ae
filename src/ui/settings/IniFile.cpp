/*
 * Holds an INI text as a list of lines, each with its own line end, so that an edit touches only
 * the lines it must. The constructor splits the text and Text() joins it again. Reading and
 * writing both go through FindSection, which gives a range of line indexes, and then FindKey,
 * which searches that range. Such indexes hold only until Lines grows or shrinks, so each public
 * call looks them up afresh. ParseIniInt stands apart and turns a value already read into a
 * number.
 */
#include "ui/settings/IniFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/System.h"

namespace gq {

namespace {

// Blanks are spaces and tabs only. The result is a view into the caller's text and lives no longer
// than that text does.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// Only A to Z are folded, so the match does not hang on the locale, and the bytes of UTF-8 letters
// must be equal.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The section name of a header line "[name]", or nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // For "[ Main ] x" the bracket closes at 7, so six characters are taken and trimmed to "Main";
  // whatever follows the bracket is ignored.
  return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
  line = Trim(line);
  return !line.empty() && line.front() == ';';
}

}  // namespace

TIniFile::TIniFile(std::string_view text) {
  // Editors that save UTF-8 may put the mark first; it would hide the first section's header.
  if (text.starts_with("\xEF\xBB\xBF")) {
    ByteOrderMark = true;
    text.remove_prefix(3);
  }
  while (!text.empty()) {
    // Without a line feed lf is npos, and substr takes all the rest. "a\r\nb" becomes "a" with
    // "\r\n" and "b" with no end; a text that ends in a line feed adds no empty line after it.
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

std::optional<std::pair<std::size_t, std::size_t>> TIniFile::FindSection(
    std::string_view section) const {
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const auto name = SectionName(Lines[i].Body);
    if (!name || !SameName(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < Lines.size() && !SectionName(Lines[end].Body)) ++end;
    return std::pair{i + 1, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> TIniFile::FindKey(std::size_t first, std::size_t last,
                                             std::string_view key) const {
  for (std::size_t i = first; i < last; ++i) {
    const std::string_view body = Lines[i].Body;
    const auto eq = body.find('=');
    // A commented-out setting such as ";Language=de" has an equals sign too and must not count as
    // the key.
    if (eq == std::string_view::npos || IsComment(body)) continue;
    if (SameName(Trim(body.substr(0, eq)), key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> TIniFile::ReadString(std::string_view section,
                                                std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const auto at = FindKey(range->first, range->second, key);
  if (!at) return std::nullopt;
  const std::string_view body = Lines[*at].Body;
  // Only the first equals sign divides, so "a=b=c" gives "b=c".
  std::string_view value = Trim(body.substr(body.find('=') + 1));
  // At least two characters, so that a lone quote is not taken for both ends. Quotes go after the
  // trimming, which keeps blanks inside them.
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
  const auto range = FindSection(section);
  if (!range) {
    // Without an end on the last line the new header would run on from it, as in "x=1[Main]", and
    // not be found again.
    if (!Lines.empty() && Lines.back().Eol.empty()) Lines.back().Eol = eol;
    Lines.push_back({"[" + std::string(section) + "]", eol});
    Lines.push_back({std::string(key) + "=" + std::string(value), eol});
    return;
  }
  if (const auto at = FindKey(range->first, range->second, key)) {
    std::string& body = Lines[*at].Body;
    // Copied out before body is assigned, since the view points into body. The file's spelling of
    // the key stays, but blanks and quotes go: "language = 'en'" set to "de" becomes
    // "language=de".
    const std::string name(Trim(std::string_view(body).substr(0, body.find('='))));
    body = name + "=" + std::string(value);
    return;
  }
  // After the section's last line that is not blank, so blank lines before the next section stay.
  std::size_t insertAt = range->first;
  // With the header at 0, "a=1" at 1, a blank at 2 and the next header at 3, insertAt ends as 2.
  // In a section with no such line it stays right under the header.
  for (std::size_t i = range->first; i < range->second; ++i)
    if (!Trim(Lines[i].Body).empty()) insertAt = i + 1;
  // insertAt is at least 1, because a section's range starts after its header.
  if (Lines[insertAt - 1].Eol.empty()) Lines[insertAt - 1].Eol = eol;
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
               {std::string(key) + "=" + std::string(value), eol});
}

std::vector<std::string> TIniFile::Sections() const {
  std::vector<std::string> names;
  for (const TLine& line : Lines) {
    const auto name = SectionName(line.Body);
    if (!name) continue;
    // "[Main]" and "[MAIN]" count as one section, listed as first spelled.
    if (std::none_of(names.begin(), names.end(),
                     [&](const std::string& known) { return SameName(known, *name); }))
      names.emplace_back(*name);
  }
  return names;
}

void TIniFile::EraseSection(std::string_view section) {
  // Searched again each round because erasing shifts the indexes. The header at first - 1 goes
  // too, so every round removes a line and the loop ends.
  while (const auto range = FindSection(section))
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(range->first - 1),
                Lines.begin() + static_cast<std::ptrdiff_t>(range->second));
}

std::string TIniFile::Text() const {
  std::string text = ByteOrderMark ? "\xEF\xBB\xBF" : "";
  for (const TLine& line : Lines) text += line.Body + line.Eol;
  return text;
}

std::optional<int> ParseIniInt(std::string_view text) {
  // A bare "0x" is too short for this branch and fails below as a decimal, where parsing stops at
  // the "x".
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const std::string_view digits = text.substr(2);
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops quietly at the first character that is no digit, so the end must be checked
    // as well as the error.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // Eight hex digits cover the whole 32 bits, so 0xFFFFFFFF is -1.
    return static_cast<int>(static_cast<std::int32_t>(value));
  }
  if (!text.empty() && text.front() == '+') {
    // from_chars takes a minus but no plus, so the plus is removed here; without the next check
    // "+-5" would pass as -5.
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace gq
